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


def chime(notes, note_seconds, seed):
    # Rising notes one after the other: the key and the confetti.
    samples = []
    for n, hz in enumerate(notes):
        samples += tone(note_seconds, hz, hz * 1.01, noise=0.02, volume=0.5, seed=seed + n)
    return samples


def creak(seconds, seed):
    # A slow wooden groan: a low tone wobbling in pitch, with grit.
    rng = random.Random(seed)
    count = int(seconds * RATE)
    phase = 0.0
    samples = []
    for i in range(count):
        hz = 110 + 35 * math.sin(2 * math.pi * 3.0 * i / RATE)
        phase += 2 * math.pi * hz / RATE
        value = 0.7 * math.copysign(abs(math.sin(phase)) ** 0.5, math.sin(phase)) + 0.3 * rng.uniform(-1, 1)
        samples.append(0.45 * math.sin(math.pi * i / count) * value)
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
    "enemy/Damage.wav": lambda: tone(0.22, 260, 140, noise=0.35, seed=41),
    "enemy/Death.wav": lambda: tone(0.7, 200, 50, noise=0.4, seed=42),
    "enemy/Weee.wav": lambda: tone(0.6, 400, 1100, noise=0.1, seed=43),
    "level/KeyPickup.wav": lambda: chime([880, 1175, 1568], 0.12, 51),
    "level/Door.wav": lambda: creak(0.9, 52),
    "level/Confetti.wav": lambda: chime([523, 659, 784, 1047], 0.1, 53) + whoosh(0.3, 54),
    "props/ArmorLand1.wav": lambda: tone(0.25, 700, 350, noise=0.55, seed=61),
    "props/ArmorLand2.wav": lambda: tone(0.28, 620, 300, noise=0.55, seed=62),
    "props/GlassBreak1.wav": lambda: tone(0.5, 3200, 1800, noise=0.7, seed=63),
    "props/GlassBreak2.wav": lambda: tone(0.55, 2900, 1500, noise=0.7, seed=64),
    "props/GlassShard1.wav": lambda: tone(0.12, 4200, 3600, noise=0.3, volume=0.3, seed=65),
    "props/GlassShard2.wav": lambda: tone(0.12, 3900, 3300, noise=0.3, volume=0.3, seed=66),
    "props/BrickKnock.wav": lambda: tone(0.18, 160, 90, noise=0.5, seed=67),
    "props/BoxHit1.wav": lambda: tone(0.2, 240, 130, noise=0.6, seed=68),
    "props/BoxHit2.wav": lambda: tone(0.22, 210, 110, noise=0.6, seed=69),
    "props/Explosion.wav": lambda: tone(0.9, 110, 35, noise=0.85, volume=0.8, seed=70),
}

if __name__ == "__main__":
    for name, make in SOUNDS.items():
        write(name, make())
        print("wrote", os.path.normpath(os.path.join(ROOT, name)))
