#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A cycle shorter than this would spin the emission loop; it is treated as this long.
constexpr float ShortestCycle = 0.01f;
}  // namespace

void ParticleEmitter::Awake() {
    random.Seed(Random::Stream().NextU64());
    particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
}

void ParticleEmitter::OnEnable() { autoPlayPending = true; }

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
    wasAlive = false;
}

void ParticleEmitter::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleEmitter::Play() {
    autoPlayPending = false;
    if (emitting) return;
    emitting = true;
    wasAlive = true;
    cycleTime = 0.0f;
    rateCarry = 0.0f;
}

void ParticleEmitter::Stop() {
    autoPlayPending = false;
    emitting = false;
}

void ParticleEmitter::Clear() { particles.clear(); }

void ParticleEmitter::Emit(int _count) {
    const std::size_t limit = static_cast<std::size_t>(std::max(maxParticles, 0));
    // Only a raised limit allocates; a steady emitter reuses its pool.
    if (particles.capacity() < limit) particles.reserve(limit);
    if (_count <= 0 || particles.size() >= limit) return;
    const Affine2 localToWorld = transform().LocalToWorld();
    const std::size_t count = std::min(static_cast<std::size_t>(_count), limit - particles.size());
    for (std::size_t i = 0; i < count; ++i) Spawn(localToWorld);
    wasAlive = true;
}

void ParticleEmitter::Spawn(const Affine2& _localToWorld) {
    // Every draw is taken in the same order whatever the settings, so the stream stays in step.
    const float angle = direction + random.Range(-spread * 0.5f, spread * 0.5f);
    const float speed = random.Range(startSpeed.min, startSpeed.max);
    const float radius = spawnRadius * std::sqrt(random.Value());
    const float bearing = random.Range(0.0f, 360.0f);
    Particle particle;
    particle.lifetime = random.Range(startLifetime.min, startLifetime.max);
    particle.size = random.Range(startSize.min, startSize.max);
    particle.color = startColor;
    particle.position = Vec2{radius, 0.0f}.Rotated(bearing);
    particle.velocity = Vec2{speed, 0.0f}.Rotated(angle);
    if (simulationSpace == SimulationSpace::World) {
        particle.position = _localToWorld.Apply(particle.position);
        particle.velocity = _localToWorld.ApplyVector(particle.velocity);
        particle.size *= std::sqrt(std::fabs(_localToWorld.a * _localToWorld.d - _localToWorld.b * _localToWorld.c));
    }
    particles.push_back(particle);
}

void ParticleEmitter::EmitDuring(float _seconds) {
    const float length = std::max(duration, ShortestCycle);
    float remaining = _seconds;
    while (emitting && remaining > 0.0f) {
        const float from = cycleTime;
        const float step = std::min(remaining, length - from);
        const float to = from + step;
        for (const ParticleBurst& burst : bursts)
            if (burst.time >= from && burst.time < to) Emit(burst.count);
        rateCarry += std::max(rateOverTime, 0.0f) * step;
        const float whole = std::floor(rateCarry);
        rateCarry -= whole;
        Emit(static_cast<int>(whole));
        cycleTime = to;
        remaining -= step;
        if (cycleTime >= length) {
            if (loop) cycleTime = 0.0f;
            else emitting = false;
        }
    }
}

void ParticleEmitter::Simulate(float _seconds) {
    if (autoPlayPending) {
        autoPlayPending = false;
        if (playOnAwake) Play();
    }
    if (_seconds > 0.0f) {
        Vec2 pull = gravity;
        if (simulationSpace == SimulationSpace::Local)
            pull = transform().LocalToWorld().Inverse().ApplyVector(gravity);
        for (std::size_t i = 0; i < particles.size();) {
            Particle& p = particles[i];
            p.age += _seconds;
            if (p.age >= p.lifetime) {
                p = particles.back();
                particles.pop_back();
                continue;
            }
            p.velocity += pull * _seconds;
            p.position += p.velocity * _seconds;
            ++i;
        }
        EmitDuring(_seconds);
    }
    const bool alive = IsAlive();
    if (wasAlive && !alive) {
        wasAlive = false;
        Finished.Invoke();
    }
}

float ParticleEmitter::SizeOf(const Particle& _particle) const {
    return _particle.size * sizeOverLife.Evaluate(_particle.Life(), 1.0f);
}

Color ParticleEmitter::ColorOf(const Particle& _particle) const {
    return _particle.color * colorOverLife.Evaluate(_particle.Life(), Color::White());
}

}  // namespace engine
