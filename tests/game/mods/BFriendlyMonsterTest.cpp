#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/friends/FriendlyMonsterContent.h"
#include "engine/scene/Templates.h"
#include "game/mods/BBaseFriendlyMonster.h"
#include "game/mods/BPatronFriendlyMonster.h"
#include "game/world/BGoldCoinPickup.h"
#include "tests/game/mods/ModFixture.h"

namespace mod_tests {
namespace {

using content::friends::FriendKind;
using game::BattleManager;
using game::GameState;

// The gameplay scene's monsters, made from their templates under a stand-in for the heroine's
// party, beside the heroine and the enemy of the fixture.
class BFriendlyMonsterTest : public ModFixture {
protected:
    game::BBaseFriendlyMonster& Meet(FriendKind _kind, float _enemyHealthStat = 2.0f) {
        Build({}, 0, _enemyHealthStat);
        BattleManager::StartNavigation();
        engine::GameObject* party = world->CreateObject("Party");
        engine::GameObject* made = engine::Templates::Instantiate(content::FriendlyMonsterPath(_kind), &party->transform());
        made->transform().localPosition = {100.0f, -300.0f};
        StepFrames(1);
        return *made->GetComponent<game::BBaseFriendlyMonster>();
    }
    static float StrikeOn(float _maxHealth) { return game::FMAttackPacket(nullptr, -1.0f, 0.02f * _maxHealth, false).Damage; }
    static bool Shown(const game::BBaseFriendlyMonster& _monster) { return _monster.gameObject().ActiveSelf(); }
};

TEST_F(BFriendlyMonsterTest, EachKindDoesItsJobInABattleAndLeavesWithIt) {
    struct Case {
        FriendKind kind;
        // When its first job has been done (its interval and one move).
        double done;
        std::function<void()> check;
    };
    const Case cases[] = {
        // 2 % of 30, as a packet rounds it (down to a tenth).
        {FriendKind::Fighter, 3.6, [this] { EXPECT_NEAR(enemy->Health(), 30.0f - StrikeOn(30.0f), 1e-4f); }},
        {FriendKind::Medic, 6.6, [this] { EXPECT_NEAR(heroine->Health(), 10.5f, 1e-4f); }},
        {FriendKind::Patron, 4.6, [this] { EXPECT_EQ(Count<game::BGoldCoinPickup>(), 1); }},
        {FriendKind::Guard, 1.0, [this] { EXPECT_FLOAT_EQ(enemy->Health(), 30.0f); }},
        {FriendKind::Coach, 1.0, [this] { EXPECT_FLOAT_EQ(enemy->Health(), 30.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(content::friends::FriendName(c.kind)));
        game::BBaseFriendlyMonster& monster = Meet(c.kind);
        const engine::Vec2 body = monster.Body()->localPosition;
        EXPECT_FALSE(Shown(monster)) << "hidden outside battles";
        heroine->SetHealth(10.0f);

        BattleManager::StartBattle(true);
        EXPECT_TRUE(Shown(monster));
        EXPECT_EQ(monster.Player(), heroine);
        StepGameSeconds(c.done);
        c.check();

        // It stays for a moment after the battle, back in its place, then goes.
        BattleManager::SetCurrentGameState(GameState::PostBattle);
        EXPECT_EQ(monster.Body()->localPosition, body);
        StepGameSeconds(1.2);
        EXPECT_TRUE(Shown(monster));
        StepGameSeconds(0.1);
        EXPECT_FALSE(Shown(monster));
    }
}

TEST_F(BFriendlyMonsterTest, TheFighterStrikesForTwoPercentOfTheEnemysMaximumHealth) {
    // Health stat 7 makes a maximum of 55: 1.1 a strike.
    Meet(FriendKind::Fighter, 7.0f);
    BattleManager::StartBattle(true);
    StepGameSeconds(3.6);
    EXPECT_NEAR(enemy->Health(), 55.0f - 1.1f, 1e-4f);
    StepGameSeconds(3.0);
    EXPECT_NEAR(enemy->Health(), 55.0f - 2.2f, 1e-4f);
}

TEST_F(BFriendlyMonsterTest, ThePatronThrowsItsCoinsThenIdles) {
    auto& patron = static_cast<game::BPatronFriendlyMonster&>(Meet(FriendKind::Patron));
    patron.maxThrows = 3;
    patron.timeInterval = 2.0f;
    BattleManager::StartBattle(true);
    StepGameSeconds(10.0);
    EXPECT_EQ(patron.ThrowCount(), 3);
    EXPECT_EQ(Count<game::BGoldCoinPickup>(), 3);
}

TEST_F(BFriendlyMonsterTest, AfterALostBattleItStaysUntilTheNextOne) {
    game::BBaseFriendlyMonster& monster = Meet(FriendKind::Guard);
    BattleManager::StartBattle(true);
    HitHeroine(1000.0f);
    ASSERT_TRUE(heroine->IsDead());
    // The hand-over: Limbo keeps the battle on, the next battle's PreBattle ends it.
    BattleManager::SetCurrentGameState(GameState::Limbo);
    BattleManager::SetCurrentGameState(GameState::PreBattle);
    EXPECT_FALSE(monster.InBattle());
    StepGameSeconds(3.0);
    EXPECT_TRUE(Shown(monster));
    BattleManager::SetCurrentGameState(GameState::Battle);
    EXPECT_TRUE(monster.InBattle());
    EXPECT_TRUE(Shown(monster));
}

}  // namespace
}  // namespace mod_tests
