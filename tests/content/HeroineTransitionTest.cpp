#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/characters/CharacterContent.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIText.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::Color;
using engine::SkeletalAnimation;

constexpr Color Backdrop = Color::Hex(0x00ff00);

// The transition over a bright green world, drawn small in software so a test can look at it.
class HeroineTransition : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        content::RegisterCharacters();
        engine::Screen::SetSize(Width, Height);
        std::string error;
        fonts = platform::SdlFonts::Open(platform::FontFiles{}, error);
        ASSERT_TRUE(fonts) << error;
        platform::SdlFonts::InstallTextMeasure(fonts);
        canvas = platform::SoftwareCanvas::Create(Width, Height, fonts, error);
        ASSERT_TRUE(canvas) << error;
        world->CreateObject("Camera")->AddComponent<engine::Camera2D>()->background = Backdrop;
        engine::GameObject* root = engine::Templates::Instantiate(content::CharacterPaths::HeroineTransition);
        ASSERT_NE(root, nullptr);
        rig = root->GetComponent<SkeletalAnimation>();
        ASSERT_NE(rig, nullptr);
        StepFrames(1);
    }
    void TearDown() override { engine::Screen::SetSize(2048, 1152); }

    void PlayAt(std::string_view _clip, float _fraction) {
        auto entry = rig->SetAnimation(0, _clip, false);
        ASSERT_NE(entry, nullptr);
        entry->SetTrackTime(entry->Duration() * _fraction);
        rig->ApplyPose();
    }

    // How much of a grid over the screen shows the world behind the transition.
    float WorldShowing() {
        engine::DrawList list;
        engine::FrameRenderer::Build(*world, list);
        canvas->Draw(list);
        int showing = 0, total = 0;
        for (int y = 2; y < Height; y += 8)
            for (int x = 2; x < Width; x += 8, ++total) {
                const Color c = canvas->ReadPixel(x, y);
                if (c.g > 0.95f && c.r < 0.05f && c.b < 0.05f) ++showing;
            }
        return static_cast<float>(showing) / static_cast<float>(total);
    }

    bool Shown(std::string_view _path) const { return rig->transform().Find(_path)->gameObject().ActiveInHierarchy(); }

    static constexpr int Width = 256;
    static constexpr int Height = 144;
    std::shared_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SoftwareCanvas> canvas;
    SkeletalAnimation* rig = nullptr;
};

TEST_F(HeroineTransition, IdlesEmptyShowingNothing) {
    ASSERT_NE(rig->GetCurrent(0), nullptr);
    EXPECT_EQ(rig->GetCurrent(0)->AnimationName(), "Empty");
    EXPECT_TRUE(rig->GetCurrent(0)->Loop());
    EXPECT_FLOAT_EQ(WorldShowing(), 1.0f);
}

TEST_F(HeroineTransition, EachFlashCoversTheScreenAtHalfTimeWithItsOwnName) {
    struct Case {
        std::string_view clip, label;
    };
    const Case cases[] = {{"FlashCinderjack", "NameCinderjack"},
                          {"FlashZipstreak", "NameZipstreak"},
                          {"FlashVoltcrag", "NameVoltcrag"},
                          {"Flash", "HeroineName"}};
    const std::vector<std::string_view> labels{"NameCinderjack", "NameZipstreak", "NameVoltcrag", "HeroineName"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        PlayAt(c.clip, 0.0f);
        EXPECT_GT(WorldShowing(), 0.95f) << "the band starts off screen";
        PlayAt(c.clip, 0.5f);
        EXPECT_FLOAT_EQ(WorldShowing(), 0.0f) << "covered while the heroine is swapped";
        for (std::string_view label : labels) EXPECT_EQ(Shown("Name/NameSlide/" + std::string(label)), label == c.label) << label;
        PlayAt(c.clip, 1.0f);
        EXPECT_GT(WorldShowing(), 0.95f) << "gone again at the end";
    }
}

TEST_F(HeroineTransition, GenericFlashShowsTheNameTheCallerSets) {
    auto* label = rig->transform().Find("Name/NameSlide/HeroineName")->gameObject().GetComponent<engine::UIText>();
    ASSERT_NE(label, nullptr);
    label->text = "Corabel";
    PlayAt("Flash", 0.5f);
    EXPECT_TRUE(label->gameObject().ActiveInHierarchy());
    EXPECT_EQ(label->text, "Corabel");
}

TEST_F(HeroineTransition, FlashTovinCoversAtHalfTimeThenRevealsWhatLiesBeneath) {
    PlayAt("FlashTovin", 0.5f);
    EXPECT_FLOAT_EQ(WorldShowing(), 0.0f);
    for (std::string_view label : {"NameCinderjack", "NameZipstreak", "NameVoltcrag", "HeroineName"})
        EXPECT_FALSE(Shown("Name/NameSlide/" + std::string(label))) << label;
    PlayAt("FlashTovin", 1.0f);
    EXPECT_GT(WorldShowing(), 0.95f);
}

TEST_F(HeroineTransition, CompletesAndFallsBackToEmptyWhenQueued) {
    auto flash = rig->SetAnimation(0, "FlashZipstreak", false);
    rig->AddAnimation(0, "Empty", true, 0.0f);
    bool completed = false;
    flash->Complete.Add([&](engine::TrackEntry&) { completed = true; });
    StepSeconds(flash->Duration() + 0.1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(rig->GetCurrent(0)->AnimationName(), "Empty");
    EXPECT_FLOAT_EQ(WorldShowing(), 1.0f);
}

}  // namespace
