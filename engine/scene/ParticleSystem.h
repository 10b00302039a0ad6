#pragma once
// Simple particle effect simulated on game time in Update, in world space. Each emission
// cycle of `duration` seconds starts with a burst and emits `rate` particles per second;
// a looping system starts the next cycle, otherwise emission ends. Particles leave along
// the object's +z within `spreadAngle` degrees. With destroyWhenDone the effect's object
// destroys itself (at the end of that frame) once emission has ended and every particle died.
// A particle that meets a collider on one of `collisionLayers` stops on its surface and
// lies there for the rest of its life; `drag` slows particles as air slows paper.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/assets/ComponentRegistry.h"

namespace hf {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color startColor;
    Color color;  // what is drawn: the start colour, times the gradient when that is on
    bool resting = false;  // landed: it stays where it came down
};

class ParticleSystem : public Component {
public:
    static void DescribeFields(Binder<ParticleSystem>& binder);
    bool playOnAwake = true;  // plays whenever it becomes enabled and active
    bool looping = false;
    float duration = 1;
    int burstCount = 10;
    float rate = 0;
    int maxParticles = 1000;
    float lifetime = 1;
    float speed = 5;
    float size = 0.1f;
    float gravity = 0;  // multiple of 9.81 m/s² downward
    float drag = 0;     // per second: speed falls by e^(-drag) each second
    int collisionLayers = 0;  // layer mask of what particles land on; 0: they fall through everything
    float spreadAngle = 25;
    Color startColor;
    bool colorOverLifetime = false;
    Color gradientStart;
    Color gradientEnd{1, 1, 1, 0};
    bool destroyWhenDone = false;

    void Play();
    // Ends emission; living particles play out.
    void Stop();
    void Clear() { _particles.clear(); }
    bool IsEmitting() const { return _emitting; }
    // From Play until emission has ended and the last particle died, or until Stop.
    bool IsPlaying() const { return _playing; }

    const std::vector<Particle>& Particles() const { return _particles; }

    void OnEnable() override;
    void Update() override;

private:
    void Simulate(float seconds);
    // Lays the particle to rest where it first meets a surface on its way to `next`;
    // false when nothing is in its way.
    bool Land(Particle& particle, const Vec3& next) const;
    void Emit(float seconds);
    void Spawn(int count);
    Vec3 RandomDirection();
    Color ColorAt(const Particle& particle) const;

    std::vector<Particle> _particles;
    float _cycleSeconds = 0;
    float _rateCarry = 0;
    bool _emitting = false;
    bool _playing = false;
    bool _played = false;
};

} // namespace hf
