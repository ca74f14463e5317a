#include "game/ui/BBaseUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using UI = game::BBaseUI;

class BBaseUI : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        canvas = MakeCanvas("Menu");
    }
    engine::Button* AddButton(const std::string& _name) {
        return Add<engine::UIImage>(canvas, _name, {0, 0}, {100, 100})->gameObject().AddComponent<engine::Button>();
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(BBaseUI, ButtonSoundsPlayTheirClipAsOneShotEffects) {
    const struct {
        std::string_view path;
        void (*play)();
        float volume;
    } cases[] = {
        {UI::ButtonForwardPath, UI::PlayButtonForwardSound, 0.5f},
        {UI::ButtonBackwardPath, UI::PlayButtonBackwardSound, 0.5f},
        {UI::ButtonBigPath, UI::PlayButtonBigSound, 1.0f},
        {UI::MenuInPath, UI::PlayMenuInSound, 1.0f},
        {UI::MenuOutPath, UI::PlayMenuOutSound, 1.0f},
    };
    for (const auto& c : cases) {
        const std::string name(c.path);
        const std::vector<std::int16_t> silence(100);
        engine::AudioClips::Register(name, std::make_shared<const engine::AudioClip>(name, silence, 1000, 1));
    }
    world->CreateObject("Menu Widget")->AddComponent<UI>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        c.play();
        const std::vector<engine::AudioSource*> sources = world->FindObjectsOfType<engine::AudioSource>();
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0]->clip->Name(), c.path);
        EXPECT_EQ(sources[0]->volume, c.volume);
        EXPECT_FALSE(sources[0]->loop);
        EXPECT_EQ(sources[0]->gameObject().name, "Sfx Audio Object");
        StepSeconds(0.2);  // the clip has played and its object is gone
    }
}

TEST_F(BBaseUI, DisableAllButtonsRestoresEveryFlagEvenWhenNested) {
    engine::Button* plain = AddButton("Plain");
    engine::Button* off = AddButton("Off");
    off->SetEnabled(false);
    engine::Button* hidden = AddButton("Hidden");
    hidden->gameObject().SetActive(false);
    engine::Button* doomed = AddButton("Doomed");

    UI::DisableAllButtons();
    UI::DisableAllButtons();
    for (engine::Button* b : {plain, off, doomed}) EXPECT_FALSE(b->IsEnabled()) << b->gameObject().name;
    EXPECT_TRUE(hidden->IsEnabled()) << "only active buttons are switched off";

    world->Destroy(&doomed->gameObject());
    StepFrames(1);
    UI::EnableAllButtons();
    EXPECT_TRUE(plain->IsEnabled());
    EXPECT_FALSE(off->IsEnabled()) << "a button that was off before stays off";
    EXPECT_TRUE(UI::allButtons.empty());
    EXPECT_TRUE(UI::states.empty());

    plain->SetEnabled(false);
    UI::EnableAllButtons();
    EXPECT_FALSE(plain->IsEnabled()) << "without a snapshot nothing changes";
}

TEST_F(BBaseUI, OnUnSelectBlackensLabelsOrHidesABackingWithout) {
    engine::GameObject* labelled = world->CreateObject("Item With Labels", &canvas->transform());
    engine::UIText* first = labelled->AddComponent<engine::UIText>();
    engine::UIText* nested = world->CreateObject("Nested", &labelled->transform())->AddComponent<engine::UIText>();
    first->color = nested->color = engine::Color::White();
    engine::GameObject* bare = &Add<engine::UIImage>(canvas, "Bare Item", {0, 0}, {100, 100})->gameObject();

    UI::OnUnSelect(*labelled);
    UI::OnUnSelect(*bare);
    EXPECT_EQ(first->color, engine::Color::Black());
    EXPECT_EQ(nested->color, engine::Color::Black());
    EXPECT_TRUE(labelled->ActiveSelf());
    EXPECT_FALSE(bare->ActiveSelf());
}

}  // namespace
