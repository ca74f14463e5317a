#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "game/core/PlayerManager.h"
#include "tests/support/SaveCountingStore.h"

namespace progress_testing {

// Fresh progress and run values per test, on a store that counts the saves.
class ProgressFixture : public ::testing::Test {
protected:
    using Progress = game::PlayerManager;

    void SetUp() override {
        store.reset();
        store = std::make_unique<testing_support::SaveCountingStore>();
        engine::Random::Seed(7);
    }
    void TearDown() override { store.reset(); }

    int Saves() const { return store->saves; }

    // Puts the record at a level and promotion the way play gets there.
    static void Reach(int _level, int _promotion) {
        for (int p = 0; p < _promotion; ++p) {
            Progress::SetPowerLevel(Progress::GetLevelCap());
            Progress::Promote();
        }
        Progress::SetPowerLevel(_level);
    }

    std::unique_ptr<testing_support::SaveCountingStore> store;
};

}  // namespace progress_testing
