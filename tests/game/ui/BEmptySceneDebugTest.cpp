#include "game/ui/BEmptySceneDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SceneNames.h"
#include "game/util/BAudioManager.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using engine::SceneManager;
namespace Scenes = game::SceneNames;

std::shared_ptr<const engine::AudioClip> Song() {
    return std::make_shared<const engine::AudioClip>("song", std::vector<std::int16_t>(4000), 1000, 1);
}

class BEmptySceneDebug : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        for (std::string_view name : {Scenes::Title, Scenes::Gameplay, Scenes::Upgrade, Scenes::Credits})
            SceneManager::Register(std::string(name), [name](engine::World& _world) {
                _world.CreateObject(std::string(name) + " Marker");
            });
        loaded = engine::ScopedConnection(SceneManager::SceneLoaded(), [this](const std::string& _name) {
            scenes.push_back(_name);
            if (_name != Scenes::Intermediate) return;
            secondsToIntermediate = frames / 60.0;
            const auto* loader = world->FindObjectOfType<game::BEmptySceneDebug>();
            labelShown = loader->regular->transform().GetChild(0)->GetChild(1)->gameObject().ActiveSelf();
        });
    }

    void StepUntilScene(std::string_view _scene) {
        for (frames = 0; SceneManager::ActiveSceneName() != _scene && frames < 300; ++frames) StepFrames(1);
    }

    engine::ScopedConnection loaded;
    std::vector<std::string> scenes;
    int frames = 0;
    double secondsToIntermediate = 0.0;
    bool labelShown = false;
};

TEST_F(BEmptySceneDebug, SceneChangeFadesPassesTheIntermediateSceneAndClearsTheOldScene) {
    const struct {
        std::string_view from, to;
        bool stopMusic;
        double fadeSeconds;
        bool label;
    } cases[] = {
        {Scenes::Gameplay, Scenes::Title, true, 0.5 + 0.2, true},
        {Scenes::Title, Scenes::Gameplay, false, 1.5, false},
        {Scenes::Title, Scenes::Upgrade, true, 1.5 + 0.2, true},
        {Scenes::Upgrade, Scenes::Credits, false, 0.5 + 0.2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + std::string(c.to));
        ASSERT_TRUE(SceneManager::LoadSceneNow(c.from));
        scenes.clear();
        const engine::Ref<engine::GameObject> leftover(world->CreateObject("Leftover"));
        game::BAudioManager* audio = game::BAudioManager::Instance();
        audio->PlayMusic(Song(), nullptr, 0.0f, 0.7f);

        game::BEmptySceneDebug::GoToScene(c.to, c.stopMusic);
        StepUntilScene(c.to);

        EXPECT_EQ(scenes, (std::vector<std::string>{std::string(Scenes::Intermediate), std::string(c.to)}));
        EXPECT_NEAR(secondsToIntermediate, c.fadeSeconds, 2.5 / 60.0);
        EXPECT_EQ(labelShown, c.label);
        EXPECT_TRUE(game::BEmptySceneDebug::nextScene.empty());
        EXPECT_FALSE(leftover);
        EXPECT_NE(world->Find(std::string(c.to) + " Marker"), nullptr);
        EXPECT_EQ(game::BAudioManager::Instance(), audio) << "the persistent manager outlives the change";
        EXPECT_EQ(audio->MusicSource(0) == nullptr, c.stopMusic);
        audio->StopMusic(0.0f);
        StepFrames(1);
    }
}

TEST_F(BEmptySceneDebug, IntermediateSceneWithNowhereToGoMovesOnToTheTitle) {
    for (const std::string next : {"", "NoSuchScene"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(SceneManager::LoadSceneNow(Scenes::Upgrade));
        game::BEmptySceneDebug::nextScene = next;
        ASSERT_TRUE(SceneManager::LoadSceneNow(Scenes::Intermediate));
        StepUntilScene(Scenes::Title);
        EXPECT_LE(frames, 2);
        EXPECT_EQ(SceneManager::ActiveSceneName(), Scenes::Title);
    }
}

}  // namespace
