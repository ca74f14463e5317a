// The HUD's widgets as the battle HUD template places them: the heroine portrait, the gold,
// heart-shard and score counters and the mod icons.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/battle/BattleHud.h"
#include "content/scenes/SceneKit.h"
#include "content/ui/ModIcons.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/battle/BAgent.h"
#include "game/core/BattleManager.h"
#include "game/core/DesignValuesCutoffs.h"
#include "game/core/PlayerManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/ui/BEquippedModHUD.h"
#include "game/ui/BGirlPortraitHUD.h"
#include "game/ui/BGirlSelectOverlay.h"
#include "game/ui/BGoldHUD.h"
#include "game/ui/BHUDScore.h"
#include "game/ui/BHeartShardHUD.h"
#include "game/ui/BTargetLabel.h"
#include "game/world/BPlayerNavParty.h"
#include "tests/game/ui/OverlayScene.h"
#include "tests/support/AgentRig.h"
#include "tests/support/SaveCountingStore.h"

namespace {

using game::Alien;
using game::BattleManager;
using game::BGirlPortraitHUD;
using game::GameState;
using game::PlayerManager;

// A fighter with fixed stats whose strikes do nothing: only its attacking flag and stamina matter.
class StandInAgent : public game::BAgent {
public:
    explicit StandInAgent(bool _heroine) : heroine(_heroine) {}
    bool IsHeroine() const override { return heroine; }

protected:
    float baseHealthStat() const override { return 5.0f; }
    float baseStaminaStat() const override { return 5.0f; }
    float baseAttackStat() const override { return 1.0f; }
    float baseShieldStat() const override { return 1.0f; }
    float attack1Power() const override { return 1.0f; }
    float attackCooldownTime() const override { return 0.1f; }

private:
    bool heroine;
};

bool Near(engine::Color _a, engine::Color _b) {
    return std::abs(_a.r - _b.r) + std::abs(_a.g - _b.g) + std::abs(_a.b - _b.b) < 0.01f;
}

class HudWidgetsTest : public testing_support::OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        store = std::make_unique<testing_support::SaveCountingStore>();
        content::RegisterBattleHud();
        content::kit::MakeCamera(*world, engine::Color::Black());
        engine::Templates::Instantiate(game::BGirlSelectOverlay::TemplatePath);
        BattleManager::StartNavigation();
    }
    void TearDown() override {
        world.reset();
        store.reset();
        OverlayScene::TearDown();
    }

    void BuildHud() {
        hud = engine::Templates::Instantiate(content::BattleHudPath);
        portrait = BGirlPortraitHUD::Instance();
        ASSERT_NE(portrait, nullptr);
        StepFrames(2);
    }
    static void Unlock(std::initializer_list<Alien> _girls) {
        for (const Alien girl : _girls) PlayerManager::UnlockGirl(girl);
        PlayerManager::HealAllGirls();
        PlayerManager::SetActiveGirl(*_girls.begin());
    }
    engine::Button& Shown() const {
        for (const auto& button : {portrait->CinderjackPortraitButton, portrait->ZipstreakPortraitButton, portrait->VoltcragPortraitButton})
            if (button->gameObject().ActiveSelf()) return *button.Get();
        throw std::logic_error("no portrait shown");
    }
    engine::Color Look() const { return Shown().gameObject().GetComponent<engine::UIImage>()->color; }
    template <class T>
    T& Widget() const {
        return *hud->GetComponentInChildren<T>(true);
    }
    bool PickerOpen() const { return game::BGirlSelectOverlay::IsShowing(); }

    std::unique_ptr<testing_support::SaveCountingStore> store;
    engine::GameObject* hud = nullptr;
    BGirlPortraitHUD* portrait = nullptr;
};

TEST_F(HudWidgetsTest, WithOneHeroineThePortraitIsNeverTappable) {
    Unlock({Alien::Zipstreak});
    BuildHud();
    EXPECT_TRUE(portrait->ZipstreakPortraitButton->gameObject().ActiveSelf());
    EXPECT_FALSE(portrait->CinderjackPortraitButton->gameObject().ActiveSelf());
    EXPECT_FALSE(portrait->IsTappable());
    EXPECT_TRUE(Near(Look(), engine::Color::White())) << "the only heroine alive stays white";
    TapOn(Shown());
    StepFrames(1);
    EXPECT_FALSE(PickerOpen());
}

TEST_F(HudWidgetsTest, PortraitOpensThePickerAndGreysOutWhileASwapWouldCutSomethingShort) {
    Unlock({Alien::Cinderjack, Alien::Voltcrag});
    BuildHud();
    ASSERT_TRUE(portrait->IsTappable());
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"the heroine walks", [this](bool _on) { portrait->PCIsMoving = _on; }},
        {"a battle starts", [this](bool _on) { portrait->TransitioningToBattle = _on; }},
        {"the party's input is frozen", [](bool _on) { game::BPlayerNavParty::FreezeInput = _on; }},
        {"a battle is ending", [](bool _on) { BattleManager::SetCurrentGameState(_on ? GameState::PostBattle : GameState::Navigation); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        StepSeconds(BGirlPortraitHUD::FadeTime + 0.1);
        EXPECT_FALSE(portrait->IsTappable());
        EXPECT_FALSE(Shown().IsInteractable());
        EXPECT_TRUE(Near(Look(), BGirlPortraitHUD::Grey));
        c.set(false);
        StepSeconds(BGirlPortraitHUD::FadeTime + 0.1);
        EXPECT_TRUE(portrait->IsTappable());
        EXPECT_TRUE(Near(Look(), engine::Color::White()));
    }
    // The swap lesson keeps the portrait usable through the frozen input.
    game::BPlayerNavParty::FreezeInput = true;
    game::BTutorialManager::InCharacterSwapTutorial = true;
    StepFrames(1);
    EXPECT_TRUE(portrait->IsTappable());
    game::BPlayerNavParty::FreezeInput = false;
    game::BTutorialManager::InCharacterSwapTutorial = false;

    // With one heroine left alive, the portrait stays white even when it cannot be tapped.
    PlayerManager::VoltcragHealth = 0.0f;
    portrait->PCIsMoving = true;
    StepSeconds(BGirlPortraitHUD::FadeTime + 0.1);
    EXPECT_FALSE(portrait->IsTappable());
    EXPECT_TRUE(Near(Look(), engine::Color::White()));
    portrait->PCIsMoving = false;
    PlayerManager::HealAllGirls();
    StepFrames(1);

    TapOn(Shown());
    StepFrames(1);
    EXPECT_TRUE(PickerOpen());
}

TEST_F(HudWidgetsTest, PortraitGreysWhileEitherFighterIsBusy) {
    Unlock({Alien::Cinderjack, Alien::Zipstreak});
    BuildHud();
    engine::GameObject* heroineRoot = testing_support::MakeRiggedObject(*world, "Heroine", {{"Idle", 1.0f, {}}});
    auto& heroine = *heroineRoot->AddComponent<StandInAgent>(true);
    engine::GameObject* enemyRoot = testing_support::MakeRiggedObject(*world, "Enemy", {{"Idle", 1.0f, {}}});
    auto& enemy = *enemyRoot->AddComponent<StandInAgent>(false);
    StepFrames(1);
    BattleManager::StartBattle(false);
    StepSeconds(1.1);
    ASSERT_TRUE(BattleManager::InBattle());
    ASSERT_TRUE(portrait->IsTappable()) << "a battle at rest allows the mid-battle switch";
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"the heroine attacks", [&heroine](bool _on) { heroine.IsAttacking = _on; }},
        {"the heroine gets her stamina back", [&heroine](bool _on) { heroine.Stamina = _on ? 1.0f : heroine.MaxStamina(); }},
        {"the enemy attacks", [&enemy](bool _on) { enemy.IsAttacking = _on; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        StepFrames(1);
        EXPECT_FALSE(portrait->IsTappable());
        c.set(false);
        StepFrames(1);
        EXPECT_TRUE(portrait->IsTappable());
    }
}

TEST_F(HudWidgetsTest, PortraitFollowsTheActiveHeroineAndRefusesAnUnknownOne) {
    Unlock({Alien::Cinderjack, Alien::Zipstreak, Alien::Voltcrag});
    BuildHud();
    EXPECT_EQ(&Shown(), portrait->CinderjackPortraitButton.Get());
    PlayerManager::SetActiveGirl(Alien::Voltcrag);
    EXPECT_EQ(&Shown(), portrait->VoltcragPortraitButton.Get());
    try {
        PlayerManager::HandleCharacterChange.Invoke(static_cast<Alien>(7));
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "7 in onCharacterChanged of BGirlPortraitHUD was not an expected value!!");
    }
}

TEST_F(HudWidgetsTest, CountersFollowTheirEventsAndGoldTurnsGreenYellowAtTheCap) {
    PlayerManager::IncrementGear(5);
    BuildHud();
    engine::UIText& gold = *Widget<game::BGoldHUD>().textCount;
    engine::UIText& shards = *Widget<game::BHeartShardHUD>().textCount;
    engine::UIText& score = *Widget<game::BHUDScore>().scoreText;
    EXPECT_EQ(gold.text, "5");
    EXPECT_EQ(shards.text, "0");
    EXPECT_EQ(score.text, "0");

    PlayerManager::IncrementGear(20);
    EXPECT_EQ(gold.text, "5") << "the new count shows once the label has grown";
    StepSeconds(0.15);
    EXPECT_EQ(gold.text, "25");
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(gold.transform().localScale.x, 1.0f);
    EXPECT_TRUE(Near(gold.color, engine::Color::White()));

    PlayerManager::IncrementGear(game::DesignValues::Cutoffs::MaxGearCount());
    StepSeconds(0.3);
    EXPECT_EQ(gold.text, std::to_string(game::DesignValues::Cutoffs::MaxGearCount()));
    EXPECT_TRUE(Near(gold.color, game::BGoldHUD::CappedColor));
    PlayerManager::DecrementGear(1);
    StepSeconds(0.3);
    EXPECT_TRUE(Near(gold.color, engine::Color::White()));

    PlayerManager::SetHeartShardCount(3);
    PlayerManager::SetCurrentScore(12);
    StepSeconds(0.3);
    EXPECT_EQ(shards.text, "3");
    EXPECT_EQ(score.text, "12");
    EXPECT_NEAR(score.transform().localScale.x, 1.0f, 0.001f) << "the punch ends where it began";
}

TEST_F(HudWidgetsTest, WidgetsLetGoOfTheirEventsWhenDestroyed) {
    const auto counts = [] {
        return std::array<std::size_t, 5>{PlayerManager::HandleGoldCollected.Count(), PlayerManager::HandleHeartShardCollected.Count(),
                                          PlayerManager::HandleScoreChanged.Count(), PlayerManager::HandleCharacterChange.Count(),
                                          BattleManager::HandleStateSwitch.Count()};
    };
    const auto before = counts();
    BuildHud();
    const auto during = counts();
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_GT(during[i], before[i]) << i;
    world->Destroy(hud);
    StepFrames(1);
    EXPECT_EQ(counts(), before);
    // The events still fire with nobody left to listen.
    PlayerManager::IncrementGear(3);
    PlayerManager::SetCurrentScore(4);
    BattleManager::SetCurrentGameState(GameState::Navigation);
}

TEST_F(HudWidgetsTest, ModIconsShowTheSlotsOfTheRecord) {
    PlayerManager::UnlockMod(game::ModType::Crit);
    PlayerManager::EquipModSlot1(game::ModType::Crit);
    BuildHud();
    const game::BEquippedModHUD& mods = Widget<game::BEquippedModHUD>();
    EXPECT_TRUE(mods.mod1->gameObject().ActiveSelf());
    EXPECT_EQ(mods.mod1->sprite, content::overlay::ModIcon(game::ModType::Crit));
    EXPECT_FALSE(mods.mod2->gameObject().ActiveSelf()) << "an empty slot 2 hides its icon";
}

TEST_F(HudWidgetsTest, TargetLabelNamesItsTarget) {
    engine::GameObject* target = world->CreateObject("Grettal's lantern");
    engine::Canvas* canvas = MakeCanvas("Labels");
    auto* label = Add<engine::UIText>(canvas, "Label", {}, {400.0f, 80.0f});
    label->gameObject().AddComponent<game::BTargetLabel>()->Target = target;
    StepFrames(1);
    EXPECT_EQ(label->text, "Grettal's lantern");
}

}  // namespace
