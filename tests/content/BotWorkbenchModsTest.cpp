#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/core/PlayerManager.h"
#include "game/core/SaveLoadManager.h"
#include "game/debug/AutoPlayer.h"
#include "tests/support/HeadlessGame.h"

namespace {

using game::ModType;
using game::PlayerManager;

// Between runs, with the heroine's next upgrades waiting for power level 2, the bot spends its
// gold on mods: the first goes into the free slot, the second stays in the list, and it plays on.
TEST(BotWorkbenchMods, TheBotBuysModsWhenTheHeroineHasNothingLeftToBuy) {
    testing_support::HeadlessGame game;
    PlayerManager::UnlockGirl(game::Alien::Cinderjack);
    PlayerManager::SetActiveGirl(game::Alien::Cinderjack);
    for (int i = 0; i < 3; ++i) PlayerManager::Instance().GetAcquiredStatForGirl(game::Alien::Cinderjack).IncrementStat(game::StatType::Health);
    PlayerManager::IncrementGear(450);
    game::SaveLoadManager::Save();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Upgrade"));
    game.bot = &game::AutoPlayer::Launch();
    for (int frame = 0; frame < 60 * 30 && engine::SceneManager::ActiveSceneName() == "Upgrade"; ++frame) game.StepFrame();
    EXPECT_TRUE(PlayerManager::IsModUnlocked(ModType::Crit));
    EXPECT_TRUE(PlayerManager::IsModInSlot1(ModType::Crit));
    EXPECT_TRUE(PlayerManager::IsModUnlocked(ModType::Heal));
    EXPECT_FALSE(PlayerManager::IsModEquipped(ModType::Heal));
    EXPECT_EQ(PlayerManager::GoldCount(), 50u);
    EXPECT_EQ(game.bot->Tally().purchases, 2);
    EXPECT_GT(game.bot->Tally().padPresses, 2) << "the tabs, the dialogs and Play are worked with the pad's focus";
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "Upgrade") << "it plays on";
}

}  // namespace
