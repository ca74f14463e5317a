/*
 * Checks which reminders are scheduled when the app goes to the background, and with what delays.
 * The tests put the game in a state through the free gift's claim time or the idle earnings cache,
 * trigger the scheduling, and read the result from a fake notification service. Delays are exact
 * because the clock is fixed and moves only when a test advances it.
 */
#include "game/app/GameNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/l10n/Localization.h"
#include "engine/services/NotificationService.h"
#include "engine/time/Clock.h"
#include "game/core/GiftSpawner.h"
#include "game/core/PlayerManager.h"
#include "game/mods/BIdleEarnMod.h"
#include "tests/support/SaveCountingStore.h"
#include "tests/support/ShippedTexts.h"

namespace {

using namespace std::chrono;
using game::GameNotifications;
using Scheduled = engine::FakeNotificationService::Scheduled;

constexpr seconds Day = hours(24);

// The free gift's wait of tier _tier, started _ago: what is left of it is what the reminders wait.
void FreeGiftClaimed(int _tier, seconds _ago) {
    game::GiftSpawner& gifts = game::GiftSpawner::Instance();
    gifts.FreeGiftWaitTier = _tier;
    // The claim is dated back from the engine's clock, so the fake clock has to be set first. With
    // a 15 minute tier and a claim 5 minutes ago, 10 minutes are left.
    gifts.TimeSinceLastFreeGift = engine::nrbf::DateTime::FromTimePoint(engine::Clock::UtcNow() - _ago);
}

class GameNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFake(sys_days(year{2027} / 6 / 1));
        engine::Notifications::Install(fake);
        // Tier 0, claimed just now, adds no reminder of its own, which lets the idle earnings test
        // expect its three entries alone.
        FreeGiftClaimed(0, seconds(0));
    }
    void TearDown() override {
        engine::Notifications::Install(nullptr);
        engine::Clock::SetFake(std::nullopt);
    }

    // The delays and texts scheduled, in order.
    std::vector<std::pair<seconds, std::string>> Schedule() const {
        std::vector<std::pair<seconds, std::string>> out;
        for (const Scheduled& s : fake->scheduled) {
            // The title is checked here for each entry, so the tests compare delays and texts
            // alone.
            EXPECT_EQ(s.title, "Skerry");
            out.emplace_back(s.delay, s.text);
        }
        return out;
    }

    testing_support::SaveCountingStore store;
    testing_support::ShippedTexts texts;
    std::shared_ptr<engine::FakeNotificationService> fake = std::make_shared<engine::FakeNotificationService>();
};

TEST_F(GameNotificationsTest, GoingToTheBackgroundRemindsOfTheFreeGiftAndComingBackClearsIt) {
    // Tier 2 waits 15 minutes; 5 have gone by.
    FreeGiftClaimed(2, minutes(5));
    GameNotifications::OnAppBackground();
    const seconds left = minutes(10);
    const std::vector<std::pair<seconds, std::string>> expected{
        {left, "Your free gift is ready. Come and open it!"},
        {left + Day, "Your free gift is still waiting for you."},
        {left + 3 * Day, "Who doesn't like treasure? A free gift is waiting on the island."}};
    EXPECT_EQ(Schedule(), expected);

    GameNotifications::OnAppForeground();
    EXPECT_TRUE(fake->scheduled.empty());
    // A minute later in the background again: scheduled anew from the gift's state now, once.
    engine::Clock::AdvanceFake(minutes(1));
    GameNotifications::OnAppBackground();
    ASSERT_EQ(fake->scheduled.size(), 3u);
    // Six of the 15 minutes have now gone by, so 9 are left. The count of three above shows that
    // the earlier set was not added to.
    EXPECT_EQ(fake->scheduled.front().delay, minutes(9));
}

// The limit lies at one minute: with 60 s left nothing is scheduled, with 61 s left all three
// reminders are. Either switch, the player's or the system's, is enough to stop them.
TEST_F(GameNotificationsTest, NothingIsScheduledWhenNotAllowedOrTheGiftIsAboutReady) {
    struct Case {
        const char* name;
        bool allowed;
        bool systemAllows;
        seconds claimedAgo;
        std::size_t expected;
    };
    // Tier 1 waits 5 minutes.
    const Case cases[] = {
        {"allowed", true, true, minutes(1), 3},
        {"turned off in the options", false, true, minutes(1), 0},
        {"turned off by the system", true, false, minutes(1), 0},
        {"ready in a minute", true, true, minutes(4), 0},
        {"ready in 61 s", true, true, minutes(4) - seconds(1), 3},
        {"ready already", true, true, minutes(6), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Something from an earlier trip is still scheduled: leaving the app always cancels it.
        fake->scheduled = {{seconds(1), "old", "old"}};
        GameNotifications::AllowNotifications = c.allowed;
        fake->enabled = c.systemAllows;
        FreeGiftClaimed(1, c.claimedAgo);
        GameNotifications::CreateNotifications();
        EXPECT_EQ(fake->scheduled.size(), c.expected);
        // An entry count of 3 alone could hide a leftover, so the texts are checked as well.
        for (const Scheduled& s : fake->scheduled) EXPECT_NE(s.text, "old");
    }
}

TEST_F(GameNotificationsTest, IdleEarningsAreDueWhenTheModsCapIsReached) {
    // The mod is unlocked and then put in a slot, so that it is in use when the reminders are
    // worked out.
    game::PlayerManager::UnlockMod(game::ModType::IdleEarn);
    game::PlayerManager::EquipModSlot1(game::ModType::IdleEarn);
    struct Case {
        std::int32_t cached;
        minutes due;
    };
    // Level 0 earns 1 gold a minute up to 500.
    for (const Case& c : {Case{0, minutes(500)}, Case{120, minutes(380)}, Case{500, minutes(0)}, Case{900, minutes(0)}}) {
        SCOPED_TRACE(c.cached);
        // The delay is the gold still missing from the cap at 1 a minute: 500 - 120 = 380 minutes.
        // A cache at the cap or beyond it, such as 900, gives 0 and not a negative delay.
        game::BIdleEarnMod::GearCache = c.cached;
        GameNotifications::CreateNotifications();
        const std::vector<std::pair<seconds, std::string>> expected{
            {c.due, "You've earned gold while you were away. Come and collect it!"},
            {c.due + hours(24), "Your gold is really piling up."},
            {c.due + hours(48), "Your idle earnings are full: collect them before they go to waste."}};
        // The whole schedule is compared, so the three entries of the pass before must have been
        // cancelled by this one.
        EXPECT_EQ(Schedule(), expected);
    }
}

}  // namespace
