/*
 * Checks the gold earned while the app is away, first as plain arithmetic and then through the
 * banner of the gameplay scene. A scene notes the time when it is paused or destroyed, and the
 * next resume or opening turns the minutes since then into cached gold, which the banner shows and
 * pays out. The cache, the noted time and the bring-in flag are static, so they outlive a world
 * and the tests have to set them themselves. A fake clock makes the time away exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/mods/ModHuds.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/mods/BIdleEarnMod.h"
#include "tests/game/mods/ModFixture.h"
#include "tests/support/SaveCountingStore.h"

namespace mod_tests {
namespace {

using namespace std::chrono_literals;
using engine::Clock;
using game::BIdleEarnMod;

// A fixed moment, 55 years of 365 days and twelve hours after the clock's zero point, so that
// results do not depend on when the tests run.
const Clock::TimePoint Noon = Clock::TimePoint{} + std::chrono::hours{24 * 365 * 55} + 12h;

TEST(BIdleEarnModEarnings, OneEarningPerWholeMinuteAwayUpToTheCap) {
    struct Case {
        const char* name;
        int level;
        std::int32_t cache;
        Clock::TimePoint pausedAt;
        // The whole cache afterwards, not just the gain: 100 cached and 10 minutes at one a minute
        // give 110.
        std::int32_t earned;
    };
    const Case cases[] = {
        {"10 minutes, first level", 0, 0, Noon - 10min, 10},
        {"10 minutes, last level", 4, 0, Noon - 10min, 50},
        {"125 minutes at level 2", 2, 0, Noon - 125min, 375},
        {"600 minutes at level 2: the cap", 2, 0, Noon - 600min, 500},
        {"the top level's cap", 5, 0, Noon - 600min, 1000},
        {"on top of what is cached", 0, 100, Noon - 10min, 110},
        {"a cache above the cap is cut", 0, 900, Noon - 10min, 500},
        {"the same minute", 4, 7, Noon - 59s, 7},
        {"the clock was set back", 4, 7, Noon + 3h, 7},
        {"a negative cache from a bad save", 0, -50, Noon - 10min, 10},
        {"the clock jumped far ahead", 4, 0, Noon - std::chrono::hours{24 * 365 * 200}, 500},
        {"the earliest time the clock knows", 5, 0, Clock::TimePoint::min(), 1000},
    };
    // The result is the cache plus minutes times the level's rate, cut at the cap. At level 2 the
    // rate is 3, so 125 minutes give 375, and 600 minutes would give 1800 but stop at 500. With
    // the earliest time point, a plain subtraction from Noon would overflow the clock's signed
    // count, yet the case still expects the cap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BIdleEarnMod::EarningsAfter(c.cache, c.pausedAt, Noon, c.level), c.earned);
    }
}

// The gameplay scene's earnings banner, on a save store that counts its saves.
class BIdleEarnModTest : public ModFixture {
protected:
    void SetUp() override {
        ModFixture::SetUp();
        store = std::make_unique<testing_support::SaveCountingStore>();
        Clock::SetFake(Noon);
    }
    void TearDown() override {
        // The world goes before the store because a scene that is destroyed still saves its pause
        // time, and that save has to find the store in place.
        world.reset();
        store.reset();
        ModFixture::TearDown();
    }

    // A new world with the banner at _level of the equipped (or not) idle-earnings mod.
    BIdleEarnMod& OpenScene(int _level, bool _equipped = true) {
        FreshWorld();
        world->System<engine::PointerRouter>();
        // Both branches start from a new PlayerManager, so neither a mod nor gold carries over
        // from the previous scene. The static cache and pause time are left alone, which the
        // restart test relies on.
        if (_equipped) Equip({ModType::IdleEarn}, _level);
        else game::PlayerManager::ReplaceInstance(game::PlayerManager{});
        BIdleEarnMod* mod = engine::Templates::Instantiate(content::IdleEarnBannerPath)->GetComponent<BIdleEarnMod>();
        // The mod pays for the time away during its first frame, so the cache can be read as soon
        // as this method returns.
        StepFrames(1);
        return *mod;
    }
    // The app goes to the background for _away, by the clock.
    void Background(std::chrono::system_clock::duration _away) {
        // Each pushed event needs a frame of its own to reach the mod, and the clock has to move
        // between the two: the first frame notes the time, the second measures from it.
        engine::Input::PushAppPause(true);
        StepFrames(1);
        Clock::AdvanceFake(_away);
        engine::Input::PushAppPause(false);
        StepFrames(1);
    }
    static float BannerX(const BIdleEarnMod& _mod) { return _mod.parentContainer->anchoredPosition.x; }

    std::unique_ptr<testing_support::SaveCountingStore> store;
};

TEST_F(BIdleEarnModTest, TheAppAwayPaysForItsWholeMinutesAndSaves) {
    struct Case {
        const char* name;
        int level;
        bool equipped;
        std::chrono::system_clock::duration away;
        std::int32_t earned;
    };
    const Case cases[] = {
        {"10 minutes", 0, true, 10min, 10},
        {"longer than the cap allows", 0, true, 12h, 500},
        {"the clock set back", 4, true, -2h, 0},
        {"not equipped", 4, false, 10min, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cache is static and would otherwise carry the previous case's gold into this one.
        BIdleEarnMod::GearCache = 0;
        OpenScene(c.level, c.equipped);
        // Counted after the scene has opened, so that only the saves made by the trip to the
        // background are compared.
        const int saves = store->saves;
        Background(c.away);
        EXPECT_EQ(BIdleEarnMod::GearCache, c.earned);
        EXPECT_EQ(BIdleEarnMod::AppPauseTime.ticks, 0) << "paid for once";
        EXPECT_EQ(store->saves, saves + 2) << "going away and coming back both save";
        // Setting the clock right again pays nothing more.
        Clock::SetFake(Noon);
        Background(0s);
        EXPECT_EQ(BIdleEarnMod::GearCache, c.earned);
    }
}

TEST_F(BIdleEarnModTest, EarningsSurviveARestartAndTheBannerCollectsThem) {
    // The scene goes away (the app closes): the time is kept with the progress.
    OpenScene(2);
    world.reset();
    ASSERT_EQ(BIdleEarnMod::AppPauseTime, engine::nrbf::DateTime::FromTimePoint(Noon));
    // Wiping the time in memory makes sure that the value compared after Load comes from the saved
    // progress.
    BIdleEarnMod::AppPauseTime = {};
    game::SaveLoadManager::Load();
    ASSERT_EQ(BIdleEarnMod::AppPauseTime, engine::nrbf::DateTime::FromTimePoint(Noon));

    // 125 minutes later the banner comes in with the gold, and its button collects it.
    Clock::AdvanceFake(125min);
    BIdleEarnMod& mod = OpenScene(2);
    EXPECT_EQ(BIdleEarnMod::GearCache, 375);
    // Zero is the banner's resting place; it waits at a negative x, to the left of it.
    const float shown = 0.0f;
    EXPECT_LT(BannerX(mod), shown) << "out of view at first";
    StepSeconds(1.1);
    EXPECT_TRUE(mod.IsBannerShown());
    EXPECT_FLOAT_EQ(BannerX(mod), shown);
    EXPECT_EQ(mod.countText->text, "375");

    const std::uint32_t gold = game::PlayerManager::GoldCount();
    mod.CollectCachedGold();
    EXPECT_EQ(game::PlayerManager::GoldCount(), gold + 375);
    EXPECT_EQ(BIdleEarnMod::GearCache, 0);
    StepSeconds(0.6);
    EXPECT_FALSE(mod.IsBannerShown());
    EXPECT_LT(BannerX(mod), shown);
    // The first call emptied the cache, so this one has nothing left to add.
    mod.CollectCachedGold();
    EXPECT_EQ(game::PlayerManager::GoldCount(), gold + 375) << "nothing is paid twice";
}

TEST_F(BIdleEarnModTest, NoBannerWithoutGoldAndNoneWhileTheHeroineIsBroughtIn) {
    BIdleEarnMod& empty = OpenScene(0);
    StepSeconds(1.5);
    EXPECT_FALSE(empty.IsBannerShown());

    // (The old scene going away clears the flag.)
    world.reset();
    // The static values are set only after the old world is gone, since its end would clear the
    // flag, and before the new scene opens, so that the banner finds gold but must wait.
    BIdleEarnMod::GearCache = 20;
    BIdleEarnMod::WaitForBringIn = true;
    BIdleEarnMod& waiting = OpenScene(0);
    StepSeconds(1.5);
    EXPECT_FALSE(waiting.IsBannerShown());
    // The scene is not reopened: the flag only holds the banner back, and the same banner comes in
    // once it falls.
    BIdleEarnMod::WaitForBringIn = false;
    StepSeconds(1.5);
    EXPECT_TRUE(waiting.IsBannerShown());
}

}  // namespace
}  // namespace mod_tests
