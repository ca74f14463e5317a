#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using render_testing::ExpectNear;

namespace {

class ParticleEmitterTest : public render_testing::RenderFixture {
protected:
    // A still emitter that sends particles with no speed, living long enough for every check.
    ParticleEmitter* MakeEmitter(Vec2 _position = {}) {
        auto* emitter = Make("fx", _position)->AddComponent<ParticleEmitter>();
        emitter->startSpeed = {0, 0};
        emitter->startLifetime = {100, 100};
        return emitter;
    }
    // Everything a particle holds, as bytes, for exact comparison of two runs.
    static std::vector<unsigned char> Snapshot(const ParticleEmitter& _emitter) {
        std::vector<unsigned char> bytes(_emitter.Particles().size() * sizeof(Particle));
        if (!bytes.empty()) std::memcpy(bytes.data(), _emitter.Particles().data(), bytes.size());
        return bytes;
    }
    std::vector<unsigned char> SeededRun(std::uint64_t _seed) {
        Random::Seed(_seed);
        auto* emitter = MakeEmitter();
        emitter->loop = true;
        emitter->rateOverTime = 40;
        emitter->bursts = {{0.0f, 10}};
        emitter->startSpeed = {50, 150};
        emitter->startLifetime = {0.5f, 1.5f};
        emitter->startSize = {4, 12};
        emitter->spread = 90;
        emitter->spawnRadius = 20;
        emitter->gravity = {0, -300};
        StepFrames(90);
        std::vector<unsigned char> snapshot = Snapshot(*emitter);
        world->Destroy(&emitter->gameObject());
        StepFrames(1);
        return snapshot;
    }
};

TEST_F(ParticleEmitterTest, SameSeedRepeatsTheRunExactly) {
    const std::vector<unsigned char> first = SeededRun(1234);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(SeededRun(1234), first);
    EXPECT_NE(SeededRun(4321), first);
}

TEST_F(ParticleEmitterTest, NeverHoldsMoreThanMaxParticlesAndReusesItsPool) {
    auto* emitter = MakeEmitter();
    emitter->loop = true;
    emitter->rateOverTime = 1000;
    emitter->bursts = {{0.0f, 500}};
    emitter->maxParticles = 50;
    StepFrames(1);
    EXPECT_EQ(emitter->ParticleCount(), 50);
    const Particle* pool = emitter->Particles().data();
    for (int i = 0; i < 120; ++i) {
        StepFrames(1);
        ASSERT_LE(emitter->ParticleCount(), 50);
    }
    EXPECT_EQ(emitter->ParticleCount(), 50);
    EXPECT_EQ(emitter->Particles().data(), pool) << "the pool was reallocated while running";
    emitter->Emit(10);
    EXPECT_EQ(emitter->ParticleCount(), 50);
}

TEST_F(ParticleEmitterTest, EmitsBurstsAndRateOverItsCycle) {
    struct Case {
        const char* name;
        float duration;
        bool loop;
        float rate;
        std::vector<ParticleBurst> bursts;
        double seconds;
        int expected;
    };
    const Case cases[] = {
        {"one burst at the start", 1.0f, false, 0, {{0.0f, 7}}, 0.5, 7},
        {"burst later in the cycle waits for its time", 1.0f, false, 0, {{0.5f, 4}}, 0.4, 0},
        {"burst later in the cycle fires on time", 1.0f, false, 0, {{0.5f, 4}}, 0.6, 4},
        {"burst past the end never fires", 1.0f, false, 0, {{1.5f, 4}}, 2.0, 0},
        {"looping burst repeats each cycle", 0.5f, true, 0, {{0.0f, 3}}, 1.2, 9},
        {"rate over time", 2.0f, false, 10, {}, 1.05, 10},
        {"rate stops with a one-shot cycle", 0.55f, false, 10, {}, 2.0, 5},
        {"rate carries on while looping", 0.5f, true, 10, {}, 2.05, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* emitter = MakeEmitter();
        emitter->duration = c.duration;
        emitter->loop = c.loop;
        emitter->rateOverTime = c.rate;
        emitter->bursts = c.bursts;
        emitter->maxParticles = 1000;
        StepSeconds(c.seconds);
        EXPECT_EQ(emitter->ParticleCount(), c.expected);
        world->Destroy(&emitter->gameObject());
        StepFrames(1);
    }
}

TEST_F(ParticleEmitterTest, FinishedFiresOnceWhenTheLastParticleDies) {
    auto* emitter = MakeEmitter();
    emitter->duration = 0.2f;
    emitter->bursts = {{0.0f, 5}};
    emitter->startLifetime = {0.5f, 0.5f};
    int finished = 0;
    emitter->Finished.Add([&] { ++finished; });
    StepSeconds(0.4);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_TRUE(emitter->IsAlive());
    EXPECT_EQ(finished, 0);
    StepSeconds(0.2);
    EXPECT_FALSE(emitter->IsAlive());
    EXPECT_EQ(finished, 1);
    StepSeconds(1.0);
    EXPECT_EQ(finished, 1);

    // Played again, it finishes again; a looping one only after Stop.
    emitter->loop = true;
    emitter->Play();
    StepSeconds(2.0);
    EXPECT_EQ(finished, 1);
    emitter->Stop();
    StepSeconds(0.6);
    EXPECT_EQ(finished, 2);
}

TEST_F(ParticleEmitterTest, DisablingClearsWithoutFinishedAndEnablingPlaysAgain) {
    auto* emitter = MakeEmitter();
    emitter->bursts = {{0.0f, 5}};
    int finished = 0;
    emitter->Finished.Add([&] { ++finished; });
    StepFrames(2);
    ASSERT_EQ(emitter->ParticleCount(), 5);
    emitter->gameObject().SetActive(false);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    StepFrames(2);
    EXPECT_EQ(finished, 0);
    emitter->gameObject().SetActive(true);
    StepFrames(2);
    EXPECT_EQ(emitter->ParticleCount(), 5);
}

TEST_F(ParticleEmitterTest, PlayOnAwakeSetRightAfterCreationDecides) {
    struct Case {
        const char* name;
        bool playOnAwake;
        bool playCalled;
        int expected;
    };
    const Case cases[] = {
        {"plays by itself", true, false, 3},
        {"switched off after AddComponent", false, false, 0},
        {"switched off but played by hand", false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* emitter = MakeEmitter();
        emitter->bursts = {{0.0f, 3}};
        emitter->playOnAwake = c.playOnAwake;
        if (c.playCalled) emitter->Play();
        EXPECT_EQ(emitter->IsAlive(), c.expected > 0);
        StepFrames(2);
        EXPECT_EQ(emitter->ParticleCount(), c.expected);
        world->Destroy(&emitter->gameObject());
        StepFrames(1);
    }
}

TEST_F(ParticleEmitterTest, WorldParticlesStayBehindWhileLocalOnesFollowTheEmitter) {
    for (const SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        const bool inWorld = space == SimulationSpace::World;
        SCOPED_TRACE(inWorld ? "world" : "local");
        auto* emitter = MakeEmitter({100, 0});
        emitter->simulationSpace = space;
        emitter->bursts = {{0.0f, 1}};
        StepFrames(1);
        emitter->transform().localPosition = {300, 50};
        StepFrames(1);
        ASSERT_EQ(emitter->ParticleCount(), 1);
        const Vec2 stored = emitter->Particles()[0].position;
        const Vec2 worldPosition = inWorld ? stored : emitter->transform().TransformPoint(stored);
        ExpectNear(worldPosition, inWorld ? Vec2{100, 0} : Vec2{300, 50});
        world->Destroy(&emitter->gameObject());
        StepFrames(1);
    }
}

TEST_F(ParticleEmitterTest, GravityPullsDownTheWorldWhicheverWayTheEmitterTurns) {
    for (const SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        SCOPED_TRACE(space == SimulationSpace::World ? "world" : "local");
        auto* emitter = MakeEmitter();
        emitter->simulationSpace = space;
        emitter->transform().localRotation = 90;
        emitter->transform().localScale = {2, 2};
        emitter->gravity = {0, -120};
        emitter->bursts = {{0.0f, 1}};
        StepFrames(1);  // born
        StepFrames(60);
        ASSERT_EQ(emitter->ParticleCount(), 1);
        const Particle& p = emitter->Particles()[0];
        const bool local = space == SimulationSpace::Local;
        const Vec2 worldPosition = local ? emitter->transform().TransformPoint(p.position) : p.position;
        const Vec2 worldVelocity = local ? emitter->transform().LocalToWorld().ApplyVector(p.velocity) : p.velocity;
        ExpectNear(worldVelocity, {0, -120}, 1e-2f);
        EXPECT_NEAR(worldPosition.x, 0.0f, 1e-2f);
        EXPECT_LT(worldPosition.y, -55.0f);  // about ½·g·t² = 60 after one second
        EXPECT_GT(worldPosition.y, -65.0f);
        world->Destroy(&emitter->gameObject());
        StepFrames(1);
    }
}

TEST_F(ParticleEmitterTest, LaunchesWithinTheConeTurnedWithTheEmitter) {
    Random::Seed(99);
    auto* emitter = MakeEmitter();
    emitter->simulationSpace = SimulationSpace::World;
    emitter->transform().localRotation = 180;  // the cone around +y now points down
    emitter->direction = 90;
    emitter->spread = 60;
    emitter->startSpeed = {10, 20};
    emitter->bursts = {{0.0f, 200}};
    emitter->maxParticles = 200;
    StepFrames(1);
    ASSERT_EQ(emitter->ParticleCount(), 200);
    float lowestSpeed = 1e9f, highestSpeed = 0.0f;
    for (const Particle& p : emitter->Particles()) {
        const float angle = std::atan2(p.velocity.y, p.velocity.x) / Deg2Rad;
        EXPECT_NEAR(angle, -90.0f, 30.0f + 1e-3f);
        lowestSpeed = std::min(lowestSpeed, p.velocity.Length());
        highestSpeed = std::max(highestSpeed, p.velocity.Length());
    }
    EXPECT_GE(lowestSpeed, 10.0f - 1e-3f);
    EXPECT_LE(highestSpeed, 20.0f + 1e-3f);
    EXPECT_GT(highestSpeed - lowestSpeed, 5.0f);  // the range is used, not one value
}

TEST_F(ParticleEmitterTest, FrozenGameClockStopsItUnlessItRunsOnRealTime) {
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "real time" : "game time");
        auto* emitter = MakeEmitter();
        emitter->useUnscaledTime = unscaled;
        emitter->bursts = {{0.0f, 1}};
        emitter->startSpeed = {60, 60};
        StepFrames(1);
        ASSERT_EQ(emitter->ParticleCount(), 1);
        Time::SetTimeScale(0.0f);
        const float before = emitter->Particles()[0].age;
        StepFrames(30);
        EXPECT_NEAR(emitter->Particles()[0].age - before, unscaled ? 0.5f : 0.0f, 1e-4f);
        Time::SetTimeScale(1.0f);
        world->Destroy(&emitter->gameObject());
        StepFrames(1);
    }
}

}  // namespace
