/*
 * Checks that a particle emitter with the ignorer component ages its particles in real time while
 * a hit stop holds the time scale near zero, and at normal speed afterwards. Two emitters, alike
 * but for that component, share one world, so the plain one serves as the control. The age of each
 * emitter's front particle is compared across the sleep.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/Time.h"
#include "game/battle/BParticleTimeScaleIgnorer.h"
#include "game/core/BGameplaySleep.h"
#include "tests/support/WorldFixture.h"

namespace {

class BParticleTimeScaleIgnorerTest : public testing_support::WorldFixture {
protected:
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    engine::ParticleEmitter* MakeEmitter(const char* _name, bool _ignoreTimeScale) {
        engine::GameObject* object = world->CreateObject(_name);
        auto* emitter = object->AddComponent<engine::ParticleEmitter>();
        // The ten-second lifetime outlasts the roughly 1.3 seconds stepped, so no particle expires
        // between the age readings.
        emitter->bursts = {{0.0f, 5}};
        emitter->startLifetime = {10.0f, 10.0f};
        emitter->startSpeed = {100.0f, 100.0f};
        if (_ignoreTimeScale) object->AddComponent<game::BParticleTimeScaleIgnorer>();
        return emitter;
    }
};

TEST_F(BParticleTimeScaleIgnorerTest, ParticlesKeepMovingDuringAHitStop) {
    engine::ParticleEmitter* kept = MakeEmitter("Kept", true);
    engine::ParticleEmitter* frozen = MakeEmitter("Frozen", false);
    StepFrames(2);
    ASSERT_GT(kept->ParticleCount(), 0);
    ASSERT_GT(frozen->ParticleCount(), 0);
    const float keptAge = kept->Particles().front().age;
    const float frozenAge = frozen->Particles().front().age;

    // A heavy hit freezes the game for half a second of real time.
    game::BGameplaySleep::Sleep(0.5f, 0.0f);
    // Starting ages are read after this frame, once the scale has dropped, so earlier ageing stays
    // out of the comparison.
    StepFrames(1);
    ASSERT_LT(engine::Time::TimeScale(), 0.01f);
    const float keptFrozenFrom = kept->Particles().front().age;
    const float frozenFrom = frozen->Particles().front().age;
    StepSeconds(0.3);
    ASSERT_LT(engine::Time::TimeScale(), 0.01f) << "still asleep";
    EXPECT_NEAR(kept->Particles().front().age, keptFrozenFrom + 0.3f, 0.02f);
    EXPECT_FLOAT_EQ(frozen->Particles().front().age, frozenFrom);
    EXPECT_GE(frozenFrom, frozenAge);
    EXPECT_GE(keptFrozenFrom, keptAge);
    // With the 0.3 s and the single frame already stepped, this passes the end of the 0.5 s sleep.
    StepSeconds(0.4);
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "awake again";

    // Once the game runs again the emitter moves on its own, not twice as fast.
    const float before = kept->Particles().front().age;
    StepSeconds(0.5);
    EXPECT_NEAR(kept->Particles().front().age, before + 0.5f, 0.02f);
}

}  // namespace
