/*
 * Checks that an object marked for one edition survives its first frame in that edition and is
 * destroyed in the other.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/app/Edition.h"
#include "game/app/NotInFryhaven.h"
#include "game/app/OnlyInFryhaven.h"
#include "tests/support/WorldFixture.h"

namespace {

using EditionMarkers = testing_support::WorldFixture;

TEST_F(EditionMarkers, ContentMarkedForTheOtherEditionIsGoneBeforeItIsShown) {
    engine::GameObject* partnerOnly = world->CreateObject("Partner only");
    partnerOnly->AddComponent<game::OnlyInFryhaven>();
    engine::GameObject* notForPartner = world->CreateObject("Not for the partner");
    notForPartner->AddComponent<game::NotInFryhaven>();
    // The references turn false when their objects are destroyed, where the raw pointers would
    // dangle. Exactly one of the two survives, whichever way the edition is built.
    const engine::Ref<engine::GameObject> first(partnerOnly), second(notForPartner);
    StepFrames(1);
    EXPECT_EQ(static_cast<bool>(first), game::Edition::IsFryhaven);
    EXPECT_EQ(static_cast<bool>(second), !game::Edition::IsFryhaven);
}

}  // namespace
