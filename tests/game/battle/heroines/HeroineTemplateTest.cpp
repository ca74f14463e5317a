/*
 * Instantiates three heroine templates in a test world and checks the parts that make a heroine
 * usable in battle: her agent, her sounds, her shadow and her stun point. The set-up registers
 * battle sounds and characters before a rig is asked for by its path. One table drives the single
 * test, which puts the heroines through the same checks one after another and destroys a rig
 * before it builds the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "content/battle/BattleSounds.h"
#include "content/characters/CharacterContent.h"
#include "content/world/RoomArt.h"
#include "game/world/BPlayerNavParty.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Templates.h"
#include "game/battle/BCinderjackAgent.h"
#include "game/battle/BVoltcragAgent.h"
#include "game/battle/BZipstreakAgent.h"
#include "tests/game/battle/heroines/HeroineFixture.h"

namespace heroine_tests {
namespace {

class HeroineTemplateTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        content::battle::RegisterBattleSounds();
        content::RegisterCharacters();
    }
};

TEST_F(HeroineTemplateTest, EachRigCarriesHerAgentShadowAndStunPoint) {
    struct Case {
        std::string_view path;
        game::Alien alien;
    };
    const Case cases[] = {
        {content::CharacterPaths::Cinderjack, game::Alien::Cinderjack},
        {content::CharacterPaths::Zipstreak, game::Alien::Zipstreak},
        {content::CharacterPaths::Voltcrag, game::Alien::Voltcrag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine::GameObject* root = engine::Templates::Instantiate(c.path);
        ASSERT_NE(root, nullptr);
        // Looked up by the base type, so one line serves all three heroines; the alien value then
        // tells whether the right agent came with the path.
        auto* agent = root->GetComponent<game::BPlayerAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->HeroineAlien(), c.alien);
        EXPECT_TRUE(agent->IsHeroine());
        // Lowered by her offset when the navigation party brings her in, she stands on the floor.
        EXPECT_FLOAT_EQ(root->transform().localPosition.y + game::BPlayerNavParty::DefaultYOffset(c.alien),
                        content::room_art::FloorLine);
        // She is heard: her strikes, her guard and her fall have their sounds.
        EXPECT_EQ(agent->effectsData.AttackSounds.size(), 3u);
        EXPECT_TRUE(agent->effectsData.PerfectBlockSound && agent->effectsData.DeathSound);
        StepFrames(1);
        EXPECT_NE(agent->Skeleton(), nullptr);
        EXPECT_FLOAT_EQ(agent->Stamina, agent->MaxStamina());

        // The shadow lies on the ground under her feet and draws behind her body.
        engine::GameObject* shadow = agent->shadowObject.Get();
        ASSERT_NE(shadow, nullptr);
        EXPECT_TRUE(shadow->transform().IsChildOf(&root->transform()));
        const auto* shadowMesh = shadow->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(shadowMesh, nullptr);
        // The box's y is its lower edge, so the two checks below put the root's height strictly
        // inside the shadow: a box from -10 to 10 passes for a root at 0.
        const auto shadowBox = shadowMesh->WorldBounds();
        ASSERT_TRUE(shadowBox.has_value());
        EXPECT_LT(shadowBox->y, root->transform().GetPosition().y);
        EXPECT_GT(shadowBox->y + shadowBox->height, root->transform().GetPosition().y);

        // The stun stars circle above the top of her head.
        float top = 0.0f;
        // Starts very high so that the first shape's order replaces it.
        int lowestBodyOrder = 1 << 30;
        for (const auto* shapes : root->GetComponentsInChildren<engine::ShapeRenderer>()) {
            // A shape without bounds adds nothing to the height but still counts for the draw
            // order.
            if (const auto box = shapes->WorldBounds()) top = std::max(top, box->y + box->height);
            lowestBodyOrder = std::min(lowestBodyOrder, shapes->sortingOrder);
        }
        EXPECT_LT(shadowMesh->sortingOrder, lowestBodyOrder);
        const engine::Transform* stunPos = root->transform().Find("StunPos");
        ASSERT_NE(stunPos, nullptr);
        EXPECT_GT(stunPos->GetPosition().y, top);
        // With the top of her head at 300, the point must lie between 300 and 400, both ends
        // excluded.
        EXPECT_LT(stunPos->GetPosition().y, top + 100.0f);
        world->Destroy(root);
        StepFrames(1);
    }
}

}  // namespace
}  // namespace heroine_tests
