/*
 * Feeds PopupPlacement::Choose a table of wanted positions, bars and numbers already showing. The
 * returned path is checked against three expected flags, then against rules that hold in every
 * row: no contact, enough rise, and nothing past the screen's left, right or top edge. A second
 * test checks the larger box a turned number needs.
 */
#include "game/battle/PopupPlacement.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderMath.h"

namespace {

using engine::Rect;
using engine::Vec2;
using game::PopupPlacement;

const Rect Screen{-1024.0f, -576.0f, 2048.0f, 1152.0f};
const Vec2 Size{120.0f, 64.0f};
constexpr float Rise = 140.0f;

// Strict comparisons let edges meet: a number resting exactly on top of a bar does not count as
// touching it.
bool Touches(const Rect& _a, const Rect& _b) {
    return _a.x < _b.Max().x && _b.x < _a.Max().x && _a.y < _b.Max().y && _b.y < _a.Max().y;
}

TEST(PopupPlacement, ANumberRisesClearOfEveryKeepOutAndOfTheNumbersShowing) {
    const Rect enemyBar{400.0f, 180.0f, 240.0f, 30.0f};
    const Rect hudBar{-960.0f, 330.0f, 520.0f, 60.0f};
    // Positions are the number's centre: wanted at (0, 100), it sweeps y 68 to 272, its height of
    // 64 plus the rise of 140. Under the bar at 330, a start at 180 has its top at 212 and can
    // rise 118, while a start at 280 could rise only 18 and has to move aside.
    const struct {
        const char* name;
        Vec2 wanted;
        std::vector<Rect> keepOuts, shown;
        // Expected: the start lifted over the bar, the number moved aside, the whole rise kept.
        bool lifted, aside, fullRise;
    } cases[] = {
        {"free air", {0.0f, 100.0f}, {}, {}, false, false, true},
        {"on its own bar: starts over it", {520.0f, 190.0f}, {enemyBar}, {}, true, false, true},
        {"under a bar with room to rise part of the way", {-700.0f, 180.0f}, {hudBar}, {}, false, false, false},
        {"right under a bar: moves aside", {-700.0f, 280.0f}, {hudBar}, {}, false, true, true},
        {"beside the number still rising", {0.0f, 100.0f}, {}, {Rect{-60.0f, 68.0f, 120.0f, 204.0f}}, false, true, true},
        {"at the screen's right edge: aside to the left", {1000.0f, 100.0f}, {}, {}, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PopupPlacement::Path path = PopupPlacement::Choose(c.wanted, Size, Rise, c.keepOuts, c.shown, Screen);
        EXPECT_EQ(path.from.y > c.wanted.y, c.lifted);
        EXPECT_EQ(path.from.x != c.wanted.x, c.aside);
        EXPECT_EQ(path.to.y - path.from.y >= Rise - 1e-3f, c.fullRise);
        EXPECT_GE(path.to.y - path.from.y, PopupPlacement::MinimumRiseShare * Rise - 1e-3f);
        for (const Rect& other : c.keepOuts) EXPECT_FALSE(Touches(path.swept, other));
        for (const Rect& other : c.shown) EXPECT_FALSE(Touches(path.swept, other));
        EXPECT_GE(path.swept.x, Screen.x);
        EXPECT_LE(path.swept.Max().x, Screen.Max().x);
        EXPECT_LE(path.swept.Max().y, Screen.Max().y);
    }
}

TEST(PopupPlacement, ACriticalNumberKeepsRoomForItsShake) {
    const Vec2 turned = PopupPlacement::TurnedSize(Size, 50.0f);
    EXPECT_GT(turned.x, Size.x);
    EXPECT_GT(turned.y, Size.y);
    EXPECT_EQ(PopupPlacement::TurnedSize(Size, 0.0f).x, Size.x);
}

}  // namespace
