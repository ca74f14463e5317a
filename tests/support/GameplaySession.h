#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Network.h"
#include "engine/services/RewardedAdService.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/PointerRouter.h"
#include "game/debug/AutoPlayer.h"
#include "game/core/SaveLoadManager.h"

namespace testing_support {

// The whole game on an in-memory save, set up the way the app boots it (offline, no adverts,
// silent audio, a 1280×720 screen), with the autoplayer driving the gameplay scene.
class GameplaySession : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        engine::RewardedAds::Install(std::make_shared<engine::NoAdvertService>());
        engine::Audio::InstallBackend(nullptr);
        game::SaveLoadManager::InstallHooks();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        world = std::make_unique<engine::World>();
        world->System<engine::PointerRouter>();
        content::RegisterAll();
    }

    // Loads "Gameplay" with the autoplayer on and runs _seconds of 1/60 s frames.
    game::AutoPlayer& Play(double _seconds) {
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("Gameplay"));
        game::AutoPlayer& bot = game::AutoPlayer::Launch();
        Step(_seconds);
        return bot;
    }
    void Step(double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) world->Step(1.0 / 60.0);
    }

    engine::MemoryStore store;
    engine::ScopedCurrentStore current{store};
    std::unique_ptr<engine::World> world;
};

}  // namespace testing_support
