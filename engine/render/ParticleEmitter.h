#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Keyframes.h"

namespace engine {

// Where live particles are kept: relative to the emitter, so they follow it, or in the world,
// so they stay where they were born when the emitter moves.
enum class SimulationSpace { Local, World };

// A number drawn uniformly between two ends for each new particle.
struct ValueRange {
    float min = 0.0f;
    float max = 0.0f;
};

// A number of particles released at once, at a time within the emission cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 1;
};

struct Particle {
    // In the simulation space, world units.
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;

    // 0 at birth, 1 at death.
    float Life() const { return lifetime > 0.0f ? std::min(age / lifetime, 1.0f) : 1.0f; }
};

// A simple particle system: bursts and a steady rate over an emission cycle, start values drawn
// per particle, gravity, size and colour over each particle's life. Particles live in a pool of
// maxParticles made up front, so a running effect allocates nothing. Its random draws come from
// its own stream, seeded from the game's generator when the emitter is made, so a seeded run
// repeats exactly. Drawn by a ParticleRenderer on the same object.
class ParticleEmitter : public Component {
public:
    // Length of one emission cycle in seconds.
    float duration = 1.0f;
    // Starts a new cycle when one ends instead of stopping.
    bool loop = false;
    // Plays when the emitter is created and every time it is enabled again. Read at the first step
    // after that, so settings made right after AddComponent count.
    bool playOnAwake = true;
    // Particles per second while emitting.
    float rateOverTime = 0.0f;
    // Released when the cycle passes their time; times outside [0, duration) never fire.
    std::vector<ParticleBurst> bursts;
    // Emission beyond this many live particles is dropped.
    int maxParticles = 100;

    ValueRange startLifetime{1.0f, 1.0f};
    // World units per second along the emission direction.
    ValueRange startSpeed{100.0f, 100.0f};
    // Width of a particle in world units.
    ValueRange startSize{16.0f, 16.0f};
    Color startColor = Color::White();
    // Degrees counter-clockwise from the emitter's +x; particles leave within ±spread/2 of it.
    float direction = 90.0f;
    float spread = 0.0f;
    // Particles are born within this distance of the emitter.
    float spawnRadius = 0.0f;
    // World units per second², along the world's axes whichever the simulation space.
    Vec2 gravity;
    // Multipliers over a particle's life (time 0 to 1); no keys leaves the start value as it is.
    Keyframes<float> sizeOverLife;
    Keyframes<Color> colorOverLife;

    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Advance by real frame time instead of game time (effects that keep moving during a hit-stop).
    bool useUnscaledTime = false;

    // Fires once when a played emitter has stopped emitting and its last particle has died.
    Event<> Finished;

    // Starts a new emission cycle; does nothing while already emitting.
    void Play();
    // Stops emitting; live particles play out.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    // Releases particles now, as many as the pool has room for.
    void Emit(int _count);
    // Advances the simulation by _seconds (Update calls it every frame).
    void Simulate(float _seconds);

    // Emitting, or about to start on its own.
    bool IsEmitting() const { return emitting || (autoPlayPending && playOnAwake); }
    // Emitting, or with particles still alive.
    bool IsAlive() const { return IsEmitting() || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // A particle's width and colour now, with the over-life multipliers applied.
    float SizeOf(const Particle& _particle) const;
    Color ColorOf(const Particle& _particle) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitDuring(float _seconds);
    void Spawn(const Affine2& _localToWorld);

    RandomStream random;
    std::vector<Particle> particles;
    float cycleTime = 0.0f;
    float rateCarry = 0.0f;
    bool emitting = false;
    bool wasAlive = false;
    // Enabled since the last step and not told to play or stop since.
    bool autoPlayPending = false;
};

}  // namespace engine
