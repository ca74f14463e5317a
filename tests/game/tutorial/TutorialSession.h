#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Paths.h"
#include "engine/ui/PointerRouter.h"
#include "game/app/GameStatics.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/AutoPlayer.h"
#include "game/tutorial/BTutorialManager.h"
#include "tests/support/HeadlessGame.h"

namespace testing_support {

// The gameplay scene booted headless on an in-memory save, as a new player meets it: the
// scripted first play and the lessons run, the texts are the real tables, and the autoplayer
// (when launched) follows the hints.
class TutorialSession : public ::testing::Test, public HeadlessGame {
protected:
    using Manager = game::BTutorialManager;

    TutorialSession() {
        engine::Localization& texts = engine::Localization::Current();
        if (texts.Languages().empty()) texts.LoadDirectory(engine::Paths::ContentDirectory() / "text");
        texts.SetCurrentLanguage("en");
    }

    // Loads the gameplay scene on the current save; with _bot the autoplayer plays it.
    void Boot(bool _bot = true) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Gameplay"));
        if (_bot) bot = &game::AutoPlayer::Launch();
    }

    // A new process on the same save: a new world, every static as at start, the save read again.
    void Restart(bool _bot = true) {
        world.reset();
        game::GameStatics::ResetAll();
        engine::Input::Reset();
        world = std::make_unique<engine::World>();
        world->System<engine::PointerRouter>();
        Boot(_bot);
    }

    // Steps frames until _done holds (checked before each frame); false after _seconds without.
    bool StepUntil(const std::function<bool()>& _done, double _seconds = 120.0) {
        for (int frame = 0; frame < static_cast<int>(_seconds * 60.0); ++frame) {
            if (_done()) return true;
            StepFrame();
        }
        return _done();
    }

    // The save the next start would read.
    game::SaveLoadManager Stored() const {
        const engine::Expected<game::SaveLoadManager> stored = game::SaveLoadManager::ReadStored(store);
        EXPECT_TRUE(stored) << stored.Error().message;
        return stored ? *stored : game::SaveLoadManager();
    }

    static Manager* Tutorial() { return Manager::Instance(); }
    static Manager::Stage StageNow() { return Tutorial() ? Tutorial()->CurrentStage() : Manager::Stage::NotStarted; }
};

}  // namespace testing_support
