#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Network.h"
#include "engine/services/RewardedAdService.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/PointerRouter.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/AutoPlayer.h"
#include "game/tutorial/BTutorialManager.h"

namespace bench_support {

// The game booted headless as `skerry --headless --bot --skip-tutorial --offline` boots it: an
// in-memory save with the tutorial done, silent audio, no adverts, the seeded bot in "Gameplay".
class GameplayHarness {
public:
    static constexpr double Frame = 1.0 / 60.0;

    explicit GameplayHarness(std::uint64_t _seed) {
        engine::Log::SetQuiet(true);
        engine::Random::Seed(_seed);
        engine::Network::Install(std::make_unique<engine::FixedNetwork>(false));
        engine::RewardedAds::Install(std::make_shared<engine::NoAdvertService>());
        engine::Audio::InstallBackend(nullptr);
        game::SaveLoadManager::InstallHooks();
        game::SaveLoadManager::Load();
        game::BTutorialManager::InTutorial = false;
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        world = std::make_unique<engine::World>();
        world->System<engine::PointerRouter>();
        content::RegisterAll();
        engine::SceneManager::LoadSceneNow("Gameplay");
        bot = &game::AutoPlayer::Launch();
    }

    void Step() { world->Step(Frame); }

    engine::MemoryStore store;
    engine::ScopedCurrentStore current{store};
    std::unique_ptr<engine::World> world;
    engine::Ref<game::AutoPlayer> bot;
};

}  // namespace bench_support
