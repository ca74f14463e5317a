#include "game/ui/BBaseOverlay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/UIImage.h"
#include "game/ui/BScreenFade.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using engine::SceneManager;

class BBaseOverlay : public testing_support::OverlayScene {
protected:
    // A plain overlay as a scene would author it: a half-dark background and a panel at 0.8 scale.
    game::BBaseOverlay* MakeOverlay(const std::string& _name) {
        engine::Canvas* canvas = MakeCanvas(_name);
        canvas->gameObject().SetActive(false);
        engine::UIImage* background = Add<engine::UIImage>(canvas, "Background", {0, 0}, {2048, 1152});
        background->color = {0.0f, 0.0f, 0.2f, 0.6f};
        engine::GameObject& panel = Add<engine::UIImage>(canvas, "Panel", {0, 0}, {800, 400})->gameObject();
        panel.transform().localScale = {0.8f, 0.8f};
        auto* overlay = canvas->gameObject().AddComponent<game::BBaseOverlay>();
        overlay->bg = background;
        overlay->container = &panel;
        canvas->gameObject().SetActive(true);
        return overlay;
    }
};

TEST_F(BBaseOverlay, CapturesItsAuthoredLookAndAnimatesOnRealTime) {
    game::BBaseOverlay* overlay = MakeOverlay("Shop");
    EXPECT_EQ(overlay->bgColor, (engine::Color{0.0f, 0.0f, 0.2f, 0.6f}));
    EXPECT_EQ(overlay->localScale, (engine::Vec2{0.8f, 0.8f}));
    EXPECT_TRUE(overlay->allowedToClick);
    engine::Transform& panel = overlay->container->transform();
    engine::Time::SetTimeScale(0.0f);

    overlay->animateInScale();
    EXPECT_EQ(panel.localScale, (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(overlay->bg->color.a, 0.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel.localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(overlay->bg->color.a, 0.6f);

    int closed = 0;
    overlay->animateOutScale().OnComplete([&closed] { ++closed; });
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(panel.localScale.x, 0.0f) << "the panel is gone after 0.3 s";
    EXPECT_GT(overlay->bg->color.a, 0.0f) << "the background follows 0.15 s behind";
    EXPECT_EQ(closed, 0);
    StepSeconds(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(overlay->bg->color.a, 0.0f);

    overlay->animateInScale();
    StepSeconds(0.3);
    overlay->animateOutScaleInstant();
    EXPECT_EQ(panel.localScale, (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(overlay->bg->color.a, 0.0f);
}

TEST_F(BBaseOverlay, WithoutItsOwnBackKeyAnswerItReportsTheOmission) {
    game::BBaseOverlay* overlay = MakeOverlay("Shop");
    try {
        overlay->onEscape();
        ADD_FAILURE() << "the base answer raises";
    } catch (const engine::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "Shop needs to implement OnEscape()");
    }
    StepFrames(1);
    engine::LogCapture log;
    PressBack();
    EXPECT_TRUE(log.Contains("Shop needs to implement OnEscape()")) << log.Text();
    EXPECT_FALSE(overlay->canCallEscape);
    StepFrames(1);
}

TEST_F(BBaseOverlay, SceneChangeButtonsTakeOnlyTheFirstTap) {
    for (const char* scene : {"Title", "Upgrade"})
        SceneManager::Register(scene, [scene](engine::World& _world) {
            _world.CreateObject(std::string(scene) + " Marker");
        });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Title"));
    game::BBaseOverlay* overlay = MakeOverlay("Menu");
    StepFrames(1);

    overlay->GoToUpgrade();
    EXPECT_FALSE(overlay->allowedToClick);
    StepSeconds(0.5);
    const float alpha = game::BScreenFade::Instance()->sp->color.a;
    overlay->GoToTitle();
    StepFrames(1);
    EXPECT_GT(game::BScreenFade::Instance()->sp->color.a, alpha) << "the fade goes on undisturbed";

    for (int i = 0; i < 180 && SceneManager::ActiveSceneName() != "Upgrade"; ++i) StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Upgrade");
    StepSeconds(1.0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Upgrade");
}

}  // namespace
