#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Screen.h"
#include "game/core/BattleManager.h"
#include "game/tutorial/BTutorialManager.h"
#include "game/world/BGoldCoinPickup.h"
#include "game/world/BHeartShardPickup.h"
#include "game/world/BLootable.h"
#include "game/world/BWorldMapDragger.h"
#include "src/AppBoot.h"
#include "tests/support/GameplaySession.h"

namespace {

class LootSceneTest : public testing_support::GameplaySession {
protected:
    // The middle of what the fallen body draws (its rig), on screen: where a player clicks it.
    static std::optional<engine::Vec2> DrawnMiddle(const engine::GameObject& _body) {
        const engine::Transform* rig = _body.transform().Find("Mesh");
        const std::optional<engine::Rect> drawn = rig ? engine::DrawnBounds(rig->gameObject()) : std::nullopt;
        if (!drawn) return std::nullopt;
        return engine::Camera2D::Main()->WorldToScreen(drawn->Center());
    }

    void Click(engine::Vec2 _screen) {
        engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, 0, _screen});
        StepFrame();
        engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, 0, _screen});
        Step(0.8);
    }

    template <class T>
    int Count() const {
        return static_cast<int>(world->FindObjectsOfType<T>().size());
    }
};

TEST_F(LootSceneTest, ClicksOnAFallenBodyLootItOneItemAtATimeAndNeverMoveOn) {
    for (const bool skipTutorial : {true, false}) {
        SCOPED_TRACE(skipTutorial ? "tutorial skipped" : "fresh save, in the tutorial");
        // The first play holds the island at the training enemy's body until it is looted.
        const bool inFirstPlay = !skipTutorial;
        store.DeleteAll();
        game::BTutorialManager::InTutorial = true;
        if (skipTutorial) app::SkipTutorialInSave();
        int defeats = 0;
        engine::ScopedConnection defeated(game::BattleManager::HandleDefeatEnemy, [&](game::BattleCombatant*) { ++defeats; });
        game::AutoPlayer& bot = Play(1.0);
        for (int frame = 0; frame < 90 * 60 && defeats == 0; ++frame) StepFrame();
        ASSERT_EQ(defeats, 1) << "the bot did not win its first battle";
        // From here on the test plays: the heroine walks back and the body becomes lootable.
        engine::Destroy(&bot);
        for (int frame = 0; frame < 5 * 60 && world->FindObjectsOfType<game::BLootable>().empty(); ++frame) StepFrame();
        Step(1.5);
        ASSERT_EQ(game::BattleManager::CurrentGameState(), game::GameState::Navigation);
        const std::vector<game::BLootable*> bodies = world->FindObjectsOfType<game::BLootable>();
        ASSERT_EQ(bodies.size(), 1u);
        game::BLootable& body = *bodies.front();
        // As the rules put it: three coins to give and a time pickup rolled.
        body.CoinsToDrop = 3;
        body.CanDropTimePickup = true;

        const std::optional<engine::Vec2> click = DrawnMiddle(body.gameObject());
        ASSERT_TRUE(click);
        EXPECT_GT(click->x, 0.5f * static_cast<float>(engine::Screen::Width())) << "the body lies where a click also moves on";
        const game::BWorldMapDragger* dragger = game::BWorldMapDragger::Instance();
        ASSERT_TRUE(dragger);
        EXPECT_EQ(dragger->IsMovingAllowed(), !inFirstPlay);
        const std::shared_ptr<game::RoomNode> room = dragger->CurrentRoom;
        const int coinsBefore = Count<game::BGoldCoinPickup>();
        const int timeBefore = Count<game::BHeartShardPickup>();
        const struct {
            int coins, time;
        } afterClick[] = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 1}};
        for (int n = 0; n < 5; ++n) {
            SCOPED_TRACE(testing::Message() << "click " << n + 1);
            Click(*click);
            EXPECT_EQ(Count<game::BGoldCoinPickup>() - coinsBefore, afterClick[n].coins);
            EXPECT_EQ(Count<game::BHeartShardPickup>() - timeBefore, afterClick[n].time);
            EXPECT_TRUE(dragger->CurrentRoom == room && !dragger->InMotion()) << "a click on the body moved on";
        }
        Step(0.5);
        EXPECT_TRUE(dragger->IsMovingAllowed()) << "the island goes on once the body has nothing left";
    }
}

}  // namespace
