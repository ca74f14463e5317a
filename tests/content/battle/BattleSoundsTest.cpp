/*
 * Checks the battle's sound clips and how they are handed out to heroines and enemies. AllPaths
 * gathers the clip paths under test, and ClipsOf flattens one character's effect data into named
 * clips. ExpectRegisteredAndAudible joins the two by requiring each assigned clip to be one that
 * the paths load. The clips are registered once for the suite; the first test registers them again
 * to show that synthesis gives the same samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/battle/BattleSounds.h"
#include "engine/audio/AudioClips.h"

namespace {

namespace paths = content::battle::BattleSoundPaths;
using content::battle::EnemyLook;
using game::AgentEffectsData;

// A path left out here escapes the audio checks, and a character using it fails as unregistered,
// so new battle sounds must be added to this list. The order is fixed, which lets the repeat test
// match clips by index.
std::vector<std::string_view> AllPaths() {
    std::vector<std::string_view> all{paths::ChargeUp,      paths::Counter,      paths::BlockRaise,      paths::PerfectBlock,
                                      paths::ShieldBreak,   paths::HeroineDown,  paths::Telegraph,       paths::TelegraphWhirr,
                                      paths::SpinHit,       paths::SpinWindDown, paths::GroundPound,     paths::ProjectileThrow,
                                      paths::EnemyDeath,    paths::BossDeath,    paths::LootRattle};
    for (const auto* list : {&paths::CinderjackSwish, &paths::ZipstreakSwish, &paths::VoltcragSwish, &paths::ChargeRelease,
                             &paths::HitThud})
        all.insert(all.end(), list->begin(), list->end());
    all.insert(all.end(), paths::BlockClank.begin(), paths::BlockClank.end());
    all.insert(all.end(), paths::BruteStrike.begin(), paths::BruteStrike.end());
    return all;
}

// Every clip of the set, singles and lists, with the field it came from.
std::vector<std::pair<std::string, AgentEffectsData::Clip>> ClipsOf(const AgentEffectsData& _data) {
    std::vector<std::pair<std::string, AgentEffectsData::Clip>> clips;
    const auto one = [&](const char* _name, const AgentEffectsData::Clip& _clip) {
        // Unset singles are dropped, so the result holds just the sounds a character has. List
        // entries are passed on as they are.
        if (_clip) clips.emplace_back(_name, _clip);
    };
    const auto many = [&](const char* _name, const AgentEffectsData::Clips& _list) {
        for (const auto& clip : _list) clips.emplace_back(_name, clip);
    };
    one("TelegraphSound", _data.TelegraphSound);
    many("AttackSounds", _data.AttackSounds);
    one("AttackCooldown", _data.AttackCooldown);
    one("ChargeAttackSound", _data.ChargeAttackSound);
    one("CounterAttackSound", _data.CounterAttackSound);
    one("BlockStartSound", _data.BlockStartSound);
    one("PerfectBlockSound", _data.PerfectBlockSound);
    one("ShieldBreakSound", _data.ShieldBreakSound);
    many("TakehitNormalSounds", _data.TakehitNormalSounds);
    many("TakehitBlockSounds", _data.TakehitBlockSounds);
    one("DeathSound", _data.DeathSound);
    one("LootRattle", _data.LootRattle);
    many("GroundPoundSounds", _data.GroundPoundSounds);
    many("BattleStartVOClips", _data.BattleStartVOClips);
    many("AttackVOClips", _data.AttackVOClips);
    many("ChargingVOClips", _data.ChargingVOClips);
    many("ChargeAttackVOClips", _data.ChargeAttackVOClips);
    many("FaintVOClips", _data.FaintVOClips);
    many("VictoryVOClips", _data.VictoryVOClips);
    one("StunnedVO", _data.StunnedVO);
    many("TakeHitVOClips", _data.TakeHitVOClips);
    return clips;
}

class BattleSounds : public ::testing::Test {
protected:
    // Once for the whole suite, before its first test, because the tests load the clips by path.
    static void SetUpTestSuite() { content::battle::RegisterBattleSounds(); }

    static void ExpectRegisteredAndAudible(const std::vector<std::pair<std::string, AgentEffectsData::Clip>>& _clips) {
        std::set<const engine::AudioClip*> registered;
        // Clips are compared by address, not by content: the effect data must hold the very object
        // that loading the path returns. The set is built anew on each call, so it also fits the
        // clips after a second registration.
        for (std::string_view path : AllPaths()) registered.insert(engine::AudioClips::Load(path).get());
        for (const auto& [field, clip] : _clips) {
            SCOPED_TRACE(field);
            EXPECT_TRUE(registered.contains(clip.get())) << "a registered battle clip";
            EXPECT_GT(clip->Length(), 0.05);
        }
    }
};

TEST_F(BattleSounds, EveryPathHoldsAnAudibleUnclippedClipAndSynthesisRepeatsExactly) {
    std::vector<std::vector<std::int16_t>> first;
    for (std::string_view path : AllPaths()) {
        SCOPED_TRACE(path);
        // The prefix is 17 characters long, trailing slash included.
        EXPECT_EQ(path.substr(0, 17), "Audio/SFX/Battle/");
        const auto clip = engine::AudioClips::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.1);
        EXPECT_LT(clip->Length(), 2.0) << "one-shots stay short";
        const auto& samples = clip->Samples();
        // Finds the loudest sample in either direction. The 16-bit samples are widened to int
        // before abs, so -32768 becomes 32768 without overflow and then fails the clipping limit.
        const int peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                     [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 8000) << "clearly audible";
        // 32767 is the largest 16-bit sample, so reaching it counts as clipped. Together with the
        // line above, peaks from 8001 to 32766 pass.
        EXPECT_LT(peak, 32767) << "not clipped";
        // The two ends share one allowance: 150 and 40 add up to 190 and pass, 150 and 60 make 210
        // and fail.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 200) << "no click at either end";
        // Stores a copy of the samples, so the comparison below does not depend on the first clips
        // outliving the second registration.
        first.push_back(samples);
    }
    content::battle::RegisterBattleSounds();
    const auto all = AllPaths();
    // Sample-for-sample equality, so synthesis that draws on an unseeded random source or on
    // leftover state would fail here.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(engine::AudioClips::Load(all[i])->Samples(), first[i]) << all[i];
}

TEST_F(BattleSounds, HeroinesSwingTheirOwnSwishForEachComboStep) {
    const game::Alien heroines[] = {game::Alien::Cinderjack, game::Alien::Zipstreak, game::Alien::Voltcrag};
    // Shared by the three heroines, so a swish reused by two of them, or twice by one, shrinks the
    // set.
    std::set<const engine::AudioClip*> swishes;
    for (game::Alien alien : heroines) {
        SCOPED_TRACE(static_cast<int>(alien));
        const AgentEffectsData data = content::battle::HeroineEffects(alien);
        ExpectRegisteredAndAudible(ClipsOf(data));
        ASSERT_EQ(data.AttackSounds.size(), 3u) << "one per combo step";
        for (const auto& swish : data.AttackSounds) swishes.insert(swish.get());
        for (const auto* clip : {&data.ChargeAttackSound, &data.CounterAttackSound, &data.BlockStartSound,
                                 &data.PerfectBlockSound, &data.ShieldBreakSound, &data.DeathSound})
            EXPECT_NE(*clip, nullptr);
        EXPECT_FALSE(data.TakehitNormalSounds.empty());
        EXPECT_FALSE(data.TakehitBlockSounds.empty());
        // Heroines leave the telegraph and the loot rattle unset; the enemy test below expects the
        // opposite for its looks, Viduri's loot aside.
        EXPECT_EQ(data.TelegraphSound, nullptr);
        EXPECT_EQ(data.LootRattle, nullptr);
        EXPECT_TRUE(data.AttackVOClips.empty() && data.FaintVOClips.empty() && data.VictoryVOClips.empty())
            << "no voices to play";
    }
    // Three heroines with three steps each make 9 distinct clips; a single shared swish would
    // leave 8. Distinct means separate clip objects here.
    EXPECT_EQ(swishes.size(), 9u) << "every heroine and step sounds different";
    EXPECT_TRUE(content::battle::HeroineEffects(game::Alien::None).AttackSounds.empty()) << "no heroine, no swings";
}

TEST_F(BattleSounds, EnemiesSoundTheirKindsAttacks) {
    for (EnemyLook look : content::battle::AllEnemyLooks) {
        SCOPED_TRACE(content::battle::EnemyLookName(look));
        const AgentEffectsData data = content::battle::EnemyEffects(look);
        ExpectRegisteredAndAudible(ClipsOf(data));
        EXPECT_FALSE(data.AttackSounds.empty());
        EXPECT_NE(data.TelegraphSound, nullptr);
        EXPECT_NE(data.DeathSound, nullptr);
        EXPECT_NE(data.PerfectBlockSound, nullptr);
        EXPECT_FALSE(data.TakehitNormalSounds.empty());
        // Comparing two truth values tests both directions: a flyer without pound sounds fails,
        // and so does a walker that has them. The cooldown and loot checks below work the same
        // way.
        EXPECT_EQ(data.GroundPoundSounds.empty(), !content::battle::IsFlyer(look)) << "only flyers pound the ground";
        EXPECT_EQ(data.AttackCooldown != nullptr, content::battle::UsesSpinAttack(look)) << "spinners wind down";
        EXPECT_EQ(data.LootRattle != nullptr, look != EnemyLook::Viduri) << "Viduri leaves no loot";
        // Enemies have no charge attack sound, whereas each heroine above must have one.
        EXPECT_EQ(data.ChargeAttackSound, nullptr);
    }
}

}  // namespace
