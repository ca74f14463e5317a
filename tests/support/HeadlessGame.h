#pragma once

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
#include "engine/store/PendingFlushRetry.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PointerRouter.h"
#include "game/app/GameStatics.h"
#include "game/debug/AutoPlayer.h"

namespace testing_support {

// The whole game on an in-memory save, set up the way the app boots it headless (offline, no
// adverts, silent audio, a 1280×720 screen), stepped with fixed 1/60 s frames. The test
// fixtures and the benchmarks both start from it.
class HeadlessGame {
public:
    static constexpr double Frame = 1.0 / 60.0;

    HeadlessGame() {
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        engine::RewardedAds::Install(std::make_shared<engine::NoAdvertService>());
        engine::Audio::InstallBackend(nullptr);
        game::GameStatics::ResetAll();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        world = std::make_unique<engine::World>();
        world->System<engine::PointerRouter>();
        world->System<engine::FocusNavigator>();
        world->System<engine::PendingFlushRetry>();
        content::RegisterAll();
    }

    // Loads "Gameplay" and puts the autoplayer on; false when the scene could not be loaded.
    bool StartGameplay() {
        const bool loaded = engine::SceneManager::LoadSceneNow("Gameplay");
        bot = &game::AutoPlayer::Launch();
        return loaded;
    }
    void StepFrame() { world->Step(Frame); }
    void Step(double _seconds) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) StepFrame();
    }

    engine::MemoryStore store;
    engine::ScopedCurrentStore current{store};
    std::unique_ptr<engine::World> world;
    engine::Ref<game::AutoPlayer> bot;
};

}  // namespace testing_support
