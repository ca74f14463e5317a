/*
 * Checks the mod that gives stamina back for a well-timed tap after a combo. The fixture leaves
 * the heroine at 10 stamina and opens a tap window, and the tests move game time to before, inside
 * or past the success arc and compare stamina, window and HUD. The HUD has to be in the scene
 * before the window is started, since without one no window opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/mods/ModHuds.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIText.h"
#include "game/mods/BARTimerHUD.h"
#include "game/mods/BActiveRefreshMod.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

using game::BARTimerHUD;

// The stamina the combo is said to have cost. At the first level the share is 0.6, so a good tap
// returns 3.6.
constexpr float Spent = 6.0f;

class BActiveRefreshModTest : public ModFixture {
protected:
    // The heroine at 10 stamina with the tap HUD in the scene; the window opens for a combo that
    // spent 6.
    game::BActiveRefreshMod& OpenWindow(int _level) {
        Build({ModType::ActiveRefresh}, _level);
        hud = engine::Templates::Instantiate(content::ActiveRefreshHudPath)->GetComponent<BARTimerHUD>();
        StepFrames(1);
        // Takes away everything above 10, so that the refill starts from a known value: from 50 it
        // would take 40.
        heroine->decreaseStaminaByValue(heroine->Stamina - 10.0f);
        game::BActiveRefreshMod& refresh = *Worn<game::BActiveRefreshMod>();
        refresh.StartTapWindow(Spent);
        return refresh;
    }
    // The player taps the ring; the refill (if any) lands the frame after. Stamina does not refill
    // on its own meanwhile.
    void Tap() {
        heroine->decreaseStaminaByValue(0.0f);
        hud->OnClick();
        StepFrames(1);
    }

    // Set anew by each OpenWindow and null before the first one, so Tap must come after it.
    BARTimerHUD* hud = nullptr;
};

TEST_F(BActiveRefreshModTest, ATapInsideTheSuccessArcGivesBackTheLevelsShareOfTheCombosStamina) {
    struct Case {
        const char* name;
        int level;
        float window;
        // Where the tap comes: -1 before the arc, 0 inside it, 1 never.
        int tap;
        float refill;
    };
    const Case cases[] = {
        {"first level, inside", 0, 0.75f, 0, 0.6f * Spent},
        {"last level, inside", 4, 0.75f, 0, 1.0f * Spent},
        {"top level, inside", 5, 1.0f, 0, 1.0f * Spent},
        {"first level, too early", 0, 0.75f, -1, 0.0f},
        {"first level, no tap", 0, 0.75f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::BActiveRefreshMod& refresh = OpenWindow(c.level);
        const double opened = GameTime();
        ASSERT_TRUE(refresh.IsWindowOpen());
        EXPECT_TRUE(hud->IsShowing());
        // The cases with no refill all run at the first level, where the window still offers 0.6 *
        // 6 = 3.6; it is just never collected.
        EXPECT_FLOAT_EQ(refresh.StaminaToGain(), c.refill == 0.0f ? 0.6f * Spent : c.refill);
        // The arc lies in the second half of the window.
        EXPECT_GE(refresh.SuccessStart(), 0.5f * c.window - 1e-4f);
        EXPECT_LE(refresh.SuccessEnd(), c.window + 1e-4f);
        const float middle = 0.5f * (refresh.SuccessStart() + refresh.SuccessEnd());
        if (c.tap == 0) {
            // Time already gone since the window opened is taken off. An arc from 0.4 to 0.6 would
            // put the tap at 0.5 seconds after opening.
            StepGameSeconds(middle - (GameTime() - opened));
            EXPECT_TRUE(hud->InWindow());
            EXPECT_EQ(hud->tapText->text, "TAP");
            Tap();
            EXPECT_NEAR(heroine->Stamina, 10.0f + c.refill, 1e-4f);
            EXPECT_TRUE(hud->IsPlayingSuccess());
        } else if (c.tap < 0) {
            // The arc starts no earlier than half the window, 0.375 of 0.75 seconds, so a tap at
            // 0.2 is always too early.
            StepGameSeconds(0.2);
            EXPECT_FALSE(hud->InWindow());
            EXPECT_EQ(hud->tapText->text, "");
            Tap();
            EXPECT_NEAR(heroine->Stamina, 10.0f, 1e-4f);
        } else {
            StepGameSeconds(c.window + 0.1);
            EXPECT_FALSE(refresh.IsWindowOpen()) << "the window ran out";
        }
        // Gives the HUD a second to fade, whichever way the window ended.
        StepGameSeconds(1.0);
        EXPECT_FALSE(refresh.IsWindowOpen());
        EXPECT_FALSE(hud->IsShowing()) << "the HUD faded out";
    }
}

// A second combo of 12 stamina arrives while the window is open. It must neither move the arc nor
// raise the offer from 3.6 to 7.2.
TEST_F(BActiveRefreshModTest, OneWindowAtATime) {
    game::BActiveRefreshMod& refresh = OpenWindow(0);
    const float start = refresh.SuccessStart();
    refresh.StartTapWindow(2.0f * Spent);
    EXPECT_FLOAT_EQ(refresh.StaminaToGain(), 0.6f * Spent);
    EXPECT_FLOAT_EQ(refresh.SuccessStart(), start);
}

TEST_F(BActiveRefreshModTest, WithoutATapHudNoWindowOpens) {
    Build({ModType::ActiveRefresh}, 0);
    game::BActiveRefreshMod& refresh = *Worn<game::BActiveRefreshMod>();
    refresh.StartTapWindow(Spent);
    EXPECT_FALSE(refresh.IsWindowOpen());
}

}  // namespace
}  // namespace mod_tests
