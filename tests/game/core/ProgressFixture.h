#pragma once

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/BattleHooks.h"
#include "game/core/PlayerManager.h"
#include "game/core/ProgressHooks.h"
#include "game/util/SaveHook.h"

namespace progress_testing {

// Fresh progress, run values and hooks per test; counts the saves asked for.
class ProgressFixture : public ::testing::Test {
protected:
    using Progress = game::PlayerManager;

    void SetUp() override {
        engine::Random::Seed(7);
        game::ProgressHooks::ResetAll();
        game::BattleHooks::ResetAll();
        Progress::ReplaceInstance(Progress{});
        Progress::ResetStreakScore();
        Progress::CinderjackHealth = Progress::ZipstreakHealth = Progress::VoltcragHealth = 0.0f;
        game::SaveHook::Install([this] { ++saves; });
    }
    void TearDown() override {
        game::SaveHook::Install({});
        game::ProgressHooks::ResetAll();
        game::BattleHooks::ResetAll();
    }

    // Puts the record at a level and promotion the way play gets there.
    static void Reach(int _level, int _promotion) {
        for (int p = 0; p < _promotion; ++p) {
            Progress::SetPowerLevel(Progress::GetLevelCap());
            Progress::Promote();
        }
        Progress::SetPowerLevel(_level);
    }

    int saves = 0;
};

}  // namespace progress_testing
