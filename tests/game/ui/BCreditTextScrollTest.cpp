#include "game/ui/BCreditTextScroll.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/game/ui/OverlayScene.h"

namespace {

using Scroll = game::BCreditTextScroll;
using Kind = Scroll::CreditItem;

TEST(BCreditTextScroll, ParsesKindKeyTabTextAndSkipsBrokenLinesWithALogLine) {
    const engine::LogCapture log;
    const std::vector<Scroll::Line> lines = Scroll::Parse(
        "logo_image_game\t\r\n"
        "team_h1\tCredits/Title\n"
        "\n"
        "no tab on this line\n"
        "role_h2\tArt\n"
        "logo_image_moon\tnot a logo\n"
        "whatever\tMara Quill\n"
        "team_dev_image\t\n"
        "broadcaster_image_qv\tignored");
    const std::vector<std::pair<Kind, std::string>> expected{{Kind::GameImage, ""},    {Kind::Heading1, "Credits/Title"},
                                                             {Kind::Heading2, "Art"},  {Kind::Normal, "Mara Quill"},
                                                             {Kind::DevImage, ""},     {Kind::QVImage, "ignored"}};
    ASSERT_EQ(lines.size(), expected.size()) << log.Text();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].kind, expected[i].first);
        EXPECT_EQ(lines[i].text, expected[i].second);
    }
    EXPECT_NE(log.Text().find("line 4 has no tab"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("'logo_image_moon' names no logo"), std::string::npos) << log.Text();
}

TEST(BCreditTextScroll, SpacingFollowsTheKindAboveAndBelow) {
    struct Case {
        Kind above, below;
        float spacing;
    };
    for (const Case& c : {Case{Kind::Heading1, Kind::DevImage, 50}, Case{Kind::Heading1, Kind::Normal, 100},
                          Case{Kind::Heading2, Kind::Normal, 30}, Case{Kind::Normal, Kind::Heading1, 150},
                          Case{Kind::Normal, Kind::Heading2, 70}, Case{Kind::Normal, Kind::Normal, 20},
                          Case{Kind::GameImage, Kind::Normal, 500}, Case{Kind::DevImage, Kind::Heading1, 400},
                          Case{Kind::QVImage, Kind::Normal, 300}, Case{Kind::None, Kind::Heading1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.above) * 10 + static_cast<int>(c.below));
        EXPECT_EQ(Scroll::Spacing(c.above, c.below), c.spacing);
    }
}

class BCreditTextScrollScene : public testing_support::OverlayScene {
protected:
    Scroll* MakeScroller(std::vector<Scroll::Line> _lines, float _speed) {
        engine::Templates::Register("Test/CreditLine", [](engine::World& _world) {
            engine::GameObject* item = _world.CreateObject("Line");
            item->AddComponent<engine::RectTransform>()->sizeDelta = {400, 60};
            item->AddComponent<engine::UIText>()->fontSize = 40;
            return item;
        });
        auto* canvas = MakeCanvas("Credits");
        auto* scroll = Add<Scroll>(canvas, "Scroller", {}, {2048, 1152});
        scroll->normalTextPrefab = scroll->header1Prefab = scroll->header2Prefab = "Test/CreditLine";
        scroll->scrollSpeed = _speed;
        scroll->SetLines(std::move(_lines));
        return scroll;
    }
};

TEST_F(BCreditTextScrollScene, FirstItemStartsBelowTheScreenScrollsInAndTheCreditsStartOver) {
    Scroll* scroll = MakeScroller({{Kind::Heading1, "Credits"}, {Kind::Normal, "Mara Quill"}}, 712.0f);
    StepFrames(1);
    EXPECT_TRUE(scroll->Items().empty()) << "nothing moves before the scene lets it";
    scroll->AllowScrolling = true;
    StepFrames(1);
    ASSERT_EQ(scroll->Items().size(), 1u);
    const engine::RectTransform* first = scroll->Items()[0].Get();
    const float half = first->sizeDelta.y / 2.0f;
    // Built just under the bottom edge, then moved up by one frame's step (speed × screen height / 712).
    const float step = 712.0f * (1152.0f / 712.0f) / 60.0f;
    EXPECT_NEAR(first->anchoredPosition.y, -(half + Scroll::HalfScreenHeight) + step, 0.5f);
    // The second line waits until the first is in view, then hangs under it.
    StepFrames(3);
    ASSERT_EQ(scroll->Items().size(), 2u);
    const engine::RectTransform* second = scroll->Items()[1].Get();
    EXPECT_NEAR(first->anchoredPosition.y - second->anchoredPosition.y,
                half + Scroll::Spacing(Kind::Heading1, Kind::Normal) + second->sizeDelta.y / 2.0f, 0.5f);
    // Both leave at the top; the credits begin again from the first line.
    StepFrames(120);
    ASSERT_FALSE(scroll->Items().empty());
    EXPECT_LT(scroll->Items().size(), 3u);
    EXPECT_EQ(scroll->Items()[0]->gameObject().GetComponent<engine::UIText>()->text, "Credits");
}

TEST_F(BCreditTextScrollScene, ScrollSpeedScalesWithTheScreenHeight) {
    for (const int height : {712, 1424}) {
        SCOPED_TRACE(height);
        engine::Screen::SetSize(height * 16 / 9, height);
        Scroll* scroll = MakeScroller({{Kind::Normal, "A line"}}, 100.0f);
        scroll->AllowScrolling = true;
        StepFrames(1);
        const float start = scroll->Items()[0]->anchoredPosition.y;
        StepFrames(60);
        EXPECT_NEAR(scroll->Items()[0]->anchoredPosition.y - start, 100.0f * height / 712.0f, 2.0f);
        world->Destroy(&scroll->gameObject());
        StepFrames(1);
    }
}

TEST_F(BCreditTextScrollScene, BackKeyGoesToTheTitle) {
    MakeScroller({}, 100.0f);
    StepFrames(1);
    PressBack();
    EXPECT_EQ(game::BEmptySceneDebug::nextScene, "Title");
}

}  // namespace
