/*
 * Ages, moves and spawns particles in each Update. Living ones are simulated before Emit runs, so
 * a particle emitted there first moves in the next Update. Emit turns elapsed time into whole
 * particles and either wraps the cycle or ends emission; once emission is over and the list is
 * empty, the effect is done. Positions are in world space, so moving the object affects later
 * spawns only.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace hf {

void ParticleSystem::DescribeFields(Binder<ParticleSystem>& binder) {
    binder.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("rate", &ParticleSystem::rate)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("collisionLayers", &ParticleSystem::collisionLayers)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("gradientStart", &ParticleSystem::gradientStart)
        .Field("gradientEnd", &ParticleSystem::gradientEnd)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
}

namespace {

constexpr float StandardGravity = 9.81f;
// Frame deltas summed in floats fall a hair short of whole particles.
constexpr float RateRounding = 1e-4f;

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

// Restarts the timers but keeps living particles, which still count against maxParticles. The
// first burst is fired here because Emit fires one only when a cycle wraps.
void ParticleSystem::Play() {
    _cycleSeconds = 0;
    _rateCarry = 0;
    _emitting = _playing = _played = true;
    Spawn(burstCount);
}

void ParticleSystem::Stop() { _emitting = _playing = false; }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    const float seconds = GetTime().deltaTime;
    Simulate(seconds);
    if (_emitting) Emit(seconds);
    if (!_emitting && _particles.empty()) {
        _playing = false;
        // _played protects an effect that has not run yet: with playOnAwake off it is idle and
        // empty from its first Update.
        if (destroyWhenDone && _played && !GetObject().IsDestroyed()) GetWorld().Destroy(GetObject());
    }
}

void ParticleSystem::Simulate(float seconds) {
    const Vec3 fall(0, -gravity * StandardGravity, 0);
    // Exponential, so the loss does not depend on the frame rate: drag 2 over 0.5 s leaves e^-1,
    // about 0.37, of the speed. Negative drag counts as 0.
    const float slowing = std::exp(-std::max(drag, 0.0f) * seconds);
    // Only an effect that lands asks the physics, and only a world with physics.
    const bool landing = collisionLayers != 0 && GetWorld().FindSystem<PhysicsWorld>();
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.color = ColorAt(particle);
        // Checked after ageing and colouring, so a landed particle still fades and dies on time.
        if (particle.resting) continue;
        particle.velocity = (particle.velocity + fall * seconds) * slowing;
        const Vec3 next = particle.position + particle.velocity * seconds;
        if (!landing || !Land(particle, next)) particle.position = next;
    }
    // Removed after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

bool ParticleSystem::Land(Particle& particle, const Vec3& next) const {
    SphereCastHit hit;
    // Sweeps a sphere of the particle's radius along the whole step, so a thin collider between
    // the two positions is noticed too.
    if (!Physics::SphereCast(GetWorld(), particle.position, next, particle.size * 0.5f,
                             static_cast<std::uint32_t>(collisionLayers), hit))
        return false;
    particle.position = hit.centre;
    particle.velocity = Vec3(0);
    particle.resting = true;
    return true;
}

void ParticleSystem::Emit(float seconds) {
    // The floor keeps fmod below from dividing by zero when duration is 0.
    const float cycle = std::max(duration, 1e-3f);
    // Only time inside the current cycle emits: 0.95 s into a 1 s cycle, a 0.1 s frame counts for
    // 0.05 s.
    const float emitting = std::min(seconds, std::max(cycle - _cycleSeconds, 0.0f));
    _rateCarry += rate * emitting;
    const int count = static_cast<int>(_rateCarry + RateRounding);
    // The fraction waits for later frames: rate 10 over 0.25 s gives 2.5, so two spawn and 0.5 is
    // carried. RateRounding can leave the carry a hair below zero.
    _rateCarry -= static_cast<float>(count);
    Spawn(count);
    _cycleSeconds += seconds;
    if (_cycleSeconds < cycle) return;
    if (!looping) {
        _emitting = false;
        return;
    }
    // Keeps the overshoot so cycles stay on time: 1.05 s becomes 0.05 s into the next one. A frame
    // spanning several cycles still fires one burst.
    _cycleSeconds = std::fmod(_cycleSeconds, cycle);
    Spawn(burstCount);
}

void ParticleSystem::Spawn(int count) {
    const Vec3 origin = GetTransform().Position();
    // Goes negative if maxParticles was lowered below the living count; the loop then spawns
    // nothing.
    count = std::min(count, maxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity = RandomDirection() * speed;
        particle.lifetime = lifetime;
        particle.size = size;
        particle.startColor = startColor;
        // Set at once, as the particle can be drawn before Simulate first reaches it.
        particle.color = ColorAt(particle);
        _particles.push_back(particle);
    }
}

// Uniform over the cap of the cone around the object's forward axis.
Vec3 ParticleSystem::RandomDirection() {
    Random& random = GetRandom();
    const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
    // Equal steps in z cover equal areas of a sphere, whereas a uniform angle would crowd the
    // axis. Spread 0 gives z 1, straight ahead; 180 gives -1 to 1, the whole sphere.
    const float z = random.Range(cosSpread, 1.0f);
    const float around = random.Range(0.0f, glm::two_pi<float>());
    const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
    return GetTransform().Rotation() * Vec3(radius * std::cos(around), radius * std::sin(around), z);
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    if (!colorOverLifetime) return particle.startColor;
    // A zero lifetime counts as fully aged instead of dividing by zero.
    const float progress = particle.lifetime > 0 ? math::Clamp01(particle.age / particle.lifetime) : 1.0f;
    return Multiply(particle.startColor, Mix(gradientStart, gradientEnd, progress));
}

} // namespace hf
