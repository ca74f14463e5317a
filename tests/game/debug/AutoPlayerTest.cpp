#include "game/debug/AutoPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/AttackPacket.h"
#include "game/core/BattleManager.h"
#include "game/core/PlayerManager.h"
#include "engine/input/Collider2D.h"
#include "game/world/BPickup.h"
#include "game/world/BWorldMapDragger.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

namespace fs = std::filesystem;

using AutoPlayerTest = testing_support::GameplaySession;

// Stands in for the battle until it can be fought: the enemy of a battle that has begun takes one
// attack from the player lead, and a fallen enemy stops being a fighter, as a defeated agent does.
void StrikeEnemyInBattle() {
    if (game::BattleManager::CurrentGameState() != game::GameState::Battle) return;
    game::BattleCombatant* heroine = game::BattleManager::PlayerPartyLead();
    game::BattleCombatant* enemy = game::BattleManager::EnemyPartyLead();
    if (!heroine || !enemy) return;
    enemy->SetTakeDamagePacket(std::make_shared<game::AttackPacket>(heroine, 0.0f, 1.0f, false));
    if (enemy->IsDead()) engine::Destroy(enemy);
}

TEST_F(AutoPlayerTest, WalksOnCollectsTheCoinsAndReportsTheBlockingEnemy) {
    app::SkipTutorialInSave();
    game::AutoPlayer& bot = Play(12.0);
    game::AutoPlayer::Summary blocked = bot.Tally();
    EXPECT_EQ(blocked.roomsEntered, 1);
    EXPECT_EQ(blocked.ending, "blocked by an enemy");

    // With the enemies falling to a stand-in strike, the bot walks the island and takes its gold.
    const std::uint32_t goldBefore = game::PlayerManager::GoldCount();
    for (int second = 0; second < 45; ++second) {
        StrikeEnemyInBattle();
        Step(1.0);
    }
    const game::AutoPlayer::Summary walked = bot.Tally();
    EXPECT_GE(walked.roomsEntered, 4) << game::AutoPlayer::FormatSummary(walked);
    EXPECT_GE(walked.enemiesDefeated, 1);
    EXPECT_GT(walked.gold, 0u);
    EXPECT_EQ(game::PlayerManager::GoldCount() - goldBefore, walked.gold);
    // Every coin of the rooms walked through was taken: none lies behind the heroine.
    const game::BWorldMapDragger* dragger = game::BWorldMapDragger::Instance();
    ASSERT_TRUE(dragger && dragger->CurrentRoom);
    for (const game::BPickup* pickup : world->FindObjectsOfType<game::BPickup>())
        if (!pickup->PoolHandle.expired() && pickup->Collider() && pickup->Collider()->IsEnabled())
            EXPECT_GE(pickup->transform().GetPosition().x, dragger->CurrentRoom->Center().x - 1024.0f);
}

std::string BotRun(const fs::path& _data, std::string_view _seed) {
    const std::string data = _data.string();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(app::AppMain(std::vector<std::string_view>{"--headless", "--bot", "--skip-tutorial", "--seconds", "20",
                                                         "--seed", _seed, "--data-dir", data}),
              0);
    return ::testing::internal::GetCapturedStdout();
}

TEST(AutoPlayer, HeadlessRunEndsWithOneSummaryLineThatRepeatsWithTheSeed) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("bot-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const std::string first = BotRun(folder / "a", "11");
    EXPECT_EQ(first,
              "bot: rooms entered 1, gold 0, score 1, enemies defeated 0, stations used 0, ended: blocked by an enemy\n");
    EXPECT_EQ(BotRun(folder / "b", "11"), first);
    fs::remove_all(folder);
}

}  // namespace
