#!/usr/bin/env python3
"""Writes the game's synthesised sound effects as 16-bit mono WAV files under content/sounds/.

Run from anywhere: python3 scripts/make-sounds.py. Deterministic (fixed noise seed).
"""
import math
import os
import random
import struct
import wave

RATE = 22050
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sounds")


def envelope(i, count, attack=0.01):
    t = i / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    return rise * (1.0 - i / count) ** 2


def tone(seconds, start_hz, end_hz, noise=0.0, volume=0.6, seed=1):
    rng = random.Random(seed)
    count = int(seconds * RATE)
    phase = 0.0
    samples = []
    for i in range(count):
        hz = start_hz + (end_hz - start_hz) * i / count
        phase += 2 * math.pi * hz / RATE
        value = (1 - noise) * math.sin(phase) + noise * rng.uniform(-1, 1)
        samples.append(volume * envelope(i, count) * value)
    return samples


def whoosh(seconds, seed):
    # Noise through a one-pole low-pass whose cutoff sweeps up and down.
    rng = random.Random(seed)
    count = int(seconds * RATE)
    state = 0.0
    samples = []
    for i in range(count):
        sweep = math.sin(math.pi * i / count)
        alpha = 0.02 + 0.25 * sweep
        state += alpha * (rng.uniform(-1, 1) - state)
        samples.append(1.8 * sweep * state)
    return samples


def write(name, samples):
    path = os.path.join(ROOT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in clipped))


SOUNDS = {
    "player/Hurt1.wav": lambda: tone(0.25, 320, 180, noise=0.25, seed=11),
    "player/Hurt2.wav": lambda: tone(0.3, 280, 150, noise=0.3, seed=12),
    "player/Death.wav": lambda: tone(0.8, 220, 60, noise=0.35, seed=13),
    "sword/Stick.wav": lambda: tone(0.2, 900, 400, noise=0.6, seed=21),
    "sword/Whoosh.wav": lambda: whoosh(0.35, 22),
    "weapons/SwordHit1.wav": lambda: tone(0.18, 1400, 700, noise=0.5, seed=31),
    "weapons/SwordHit2.wav": lambda: tone(0.2, 1200, 600, noise=0.5, seed=32),
    "weapons/AxeHit.wav": lambda: tone(0.25, 300, 120, noise=0.6, seed=33),
    "weapons/SaberHit.wav": lambda: tone(0.3, 120, 90, noise=0.1, seed=34),
    "weapons/ChainsawHit.wav": lambda: tone(0.35, 90, 110, noise=0.7, seed=35),
    "weapons/BoosterPickup.wav": lambda: tone(0.4, 500, 1500, noise=0.05, seed=36),
}

if __name__ == "__main__":
    for name, make in SOUNDS.items():
        write(name, make())
        print("wrote", os.path.normpath(os.path.join(ROOT, name)))
