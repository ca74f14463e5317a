#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/friends/FriendlyMonsterContent.h"
#include "content/friends/FriendlyMonsterSounds.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Templates.h"
#include "game/mods/BBaseFriendlyMonster.h"
#include "game/mods/BTimeBasedFrienlyMonster.h"

namespace {

using content::friends::AllFriendKinds;
using content::friends::FriendKind;
namespace paths = content::friends::FriendSoundPaths;

TEST(FriendlyMonsters, EverySoundIsAudibleUnclippedAndTheSameOnEveryRun) {
    content::friends::RegisterFriendSounds();
    std::vector<std::string> all{std::string(paths::FighterPunch), std::string(paths::MedicHeal), std::string(paths::PatronToss)};
    for (const FriendKind kind : AllFriendKinds) all.push_back(paths::Appear(kind));
    std::vector<std::vector<std::int16_t>> first;
    for (const std::string& path : all) {
        SCOPED_TRACE(path);
        const auto clip = engine::AudioClips::Load(path);
        ASSERT_NE(clip, nullptr);
        const auto& samples = clip->Samples();
        const int peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                     [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 1000);
        EXPECT_LT(peak, 32767);
        first.push_back(samples);
    }
    content::friends::RegisterFriendSounds();
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(engine::AudioClips::Load(all[i])->Samples(), first[i]) << all[i];
}

TEST(FriendlyMonsters, EachTemplateIsABodyRigAndAShadowUnderItsKindsComponent) {
    content::RegisterFriendlyMonsters();
    engine::World world;
    for (const FriendKind kind : AllFriendKinds) {
        SCOPED_TRACE(std::string(content::friends::FriendName(kind)));
        engine::GameObject* made = engine::Templates::Instantiate(content::FriendlyMonsterPath(kind));
        ASSERT_NE(made, nullptr);
        const auto* monster = made->GetComponent<game::BBaseFriendlyMonster>();
        ASSERT_NE(monster, nullptr);
        ASSERT_TRUE(monster->Body() && monster->Shadow());
        const auto* rig = monster->Body()->gameObject().GetComponent<engine::SkeletalAnimation>();
        ASSERT_NE(rig, nullptr);
        const auto idle = rig->GetCurrent(0);
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->AnimationName(), "Idle");
        EXPECT_TRUE(idle->Loop());
        EXPECT_FALSE(monster->Body()->gameObject().GetComponentsInChildren<engine::Renderer>(true).empty());
        EXPECT_NE(monster->Shadow()->gameObject().GetComponent<engine::Renderer>(), nullptr);
        EXPECT_NE(monster->appearSound, nullptr);
        // The three with a job sound it; the fighter, medic and patron act on an interval.
        const auto* timed = dynamic_cast<const game::BTimeBasedFrienlyMonster*>(monster);
        const bool hasJob = kind == FriendKind::Fighter || kind == FriendKind::Medic || kind == FriendKind::Patron;
        EXPECT_EQ(timed != nullptr, hasJob);
        if (timed) {
            EXPECT_NE(timed->actionSound, nullptr);
        }
    }
}

}  // namespace
