/*
 * Checks the pool of battle effects: what it loads, which clip an effect plays, and when the
 * effect is given back. MakePool sets up the pool and its static Create calls then take an object
 * from the matching ObjectPool, place it and start its clip, or return null when that kind is not
 * loaded. An effect is followed from there by stepping time and watching its active flag and the
 * pool's count of waiting objects. Equipped mods have to be chosen before the pool is made, while
 * heroine effects follow the active heroine and load once her agent is present. Static calls
 * without a pool in the world have to do nothing.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIText.h"
#include "game/battle/BAgent.h"
#include "game/battle/BBattleTextDisplay.h"
#include "game/battle/BHealthChangePopup.h"
#include "game/battle/BTextBanner.h"
#include "game/core/ComfortSettings.h"
#include "tests/game/battle/effects/EffectsFixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::BEffectsPool;
using game::ObjectPool;

using BEffectsPoolTest = effects_tests::EffectsFixture;

// An agent that is never put in a world: the shield only writes down its pool on it.
class ShieldHolder : public game::BAgent {
public:
    bool IsHeroine() const override { return true; }
};

// Count gives the objects waiting in a pool, so right after creation it equals the number made for
// that kind.
TEST_F(BEffectsPoolTest, FillsEveryScenePoolWithItsCountAndLeavesUnequippedModsOut) {
    BEffectsPool& fx = MakePool();
    struct Case {
        const char* name;
        // A reference to the pool object's own member, not a copy, so the table may be read only
        // while that effects pool exists.
        const std::shared_ptr<ObjectPool>& pool;
        int count;
    };
    const Case cases[] = {{"normal hit", fx.normalHitPool, 3},        {"shield", fx.shieldPool, 2},
                          {"normal block", fx.normalBlockPool, 5},    {"perfect block", fx.perfectBlockPool, 3},
                          {"stun", fx.stunPool, 3},                   {"coal fire", fx.coalFirePool, 3},
                          {"coal projectile", fx.coalProjectilePool, 3}, {"coal impact", fx.coalImpactPool, 3},
                          {"heal", fx.healPool, 2},                   {"collect", fx.collectPool, 10},
                          {"fight text", fx.fightTextPool, 1},        {"defeat text", fx.defeatTextPool, 1},
                          {"out of time", fx.outOfTimePool, 1},       {"health change", fx.healthChangePool, 1},
                          {"enemy frozen", fx.enemyFrozenPool, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.pool);
        EXPECT_EQ(c.pool->Count(), c.count);
    }
    // No mods are equipped here, so their pools are not created at all. A null pool is how a kind
    // that was left out shows itself.
    for (const auto* modPool : {&fx.poisonPool, &fx.critPool, &fx.moreGearPool, &fx.sapPool}) EXPECT_FALSE(*modPool);
    // No heroine is active: none of her attack effects are loaded.
    for (const auto* heroinePool : {&fx.cinderjackAttackPool, &fx.zipstreakAttackPool, &fx.zipstreakChargeAttackPool,
                                    &fx.voltcragAttackPool, &fx.voltcragChargeAttackPool})
        EXPECT_FALSE(*heroinePool);
    // Everything waiting in the pools is switched off.
    for (GameObject* object : {world->Find("NormalHitFX"), world->Find("StunFX")}) EXPECT_EQ(object, nullptr);
}

// Instantiates the templates directly, without a pool, so a renamed or overlong clip is reported
// against its template path and not as an effect that misbehaves in play.
TEST_F(BEffectsPoolTest, EveryTemplateCarriesTheShortClipsThePoolPlays) {
    namespace paths = content::EffectPaths;
    struct Case {
        std::string path;
        std::vector<std::string> clips;
    };
    const Case cases[] = {
        {std::string(paths::NormalHit), {"AttackSlash1", "AttackSlash2", "AttackSlash3"}},
        {std::string(BEffectsPool::CinderjackAttackPath), {"Attack1", "Attack2", "Attack3", "ChargeAttack"}},
        {std::string(BEffectsPool::ZipstreakAttackPath), {"Attack1", "Attack2", "Attack3", "ChargeAttack"}},
        {std::string(BEffectsPool::ZipstreakChargeAttackPath), {"CycloneLoop"}},
        {std::string(BEffectsPool::VoltcragAttackPath), {"Lightning1", "Lightning2", "Lightning3"}},
        {std::string(BEffectsPool::VoltcragChargeAttackPath), {"animation"}},
        {std::string(paths::PlayerShield), {"EnergyBlockEnter", "EnergyBlockLoop", "EnergyBlockExit"}},
        {std::string(paths::NormalBlock), {"BlockHit"}},
        {std::string(paths::PerfectBlock), {"Perfect"}},
        {std::string(paths::Stun), {"StunFXStart", "StunFX", "StunFXEnd"}},
        {std::string(paths::CoalFire), {"CoalFire"}},
        {std::string(paths::CoalProjectile), {"CoalLoop"}},
        {std::string(paths::CoalImpact), {"CoalImpact"}},
        {std::string(paths::Heal), {"Heal2"}},
        {std::string(BEffectsPool::PoisonFXPath), {"PoisonFX"}},
        {std::string(BEffectsPool::CritFXPath), {"CriticalHitFast", "CriticalHitSlow"}},
        {std::string(BEffectsPool::SapFXPath), {"SapFX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GameObject* effect = engine::Templates::Instantiate(c.path);
        ASSERT_NE(effect, nullptr);
        for (const std::string& clip : c.clips) {
            SCOPED_TRACE(clip);
            const float length = ClipLength(*effect, clip);
            EXPECT_GE(length, 0.2f);
            EXPECT_LE(length, 1.0f);
        }
    }
    // The two with their rig on a child, as the pool expects.
    for (const std::string_view path : {paths::CoalProjectile, paths::Heal}) {
        GameObject* effect = engine::Templates::Instantiate(path);
        // A lookup on the object itself finds nothing here, so code that wants the skeleton of
        // these two has to search the children.
        EXPECT_EQ(effect->GetComponent<engine::SkeletalAnimation>(), nullptr) << path;
        EXPECT_NE(effect->GetComponentInChildren<engine::SkeletalAnimation>(), nullptr) << path;
    }
}

TEST_F(BEffectsPoolTest, EffectsPlayTheirClipAndGoBackToTheirPoolWhenItEnds) {
    BEffectsPool& fx = MakePool();
    struct Case {
        const char* name;
        std::function<GameObject*()> create;
        const std::shared_ptr<ObjectPool>& pool;
        std::vector<std::string> clips;
    };
    const Case cases[] = {
        {"normal hit", [] { return BEffectsPool::CreateNormalHitEffectAtPos({300, 100}); }, fx.normalHitPool,
         {"AttackSlash1", "AttackSlash2", "AttackSlash3"}},
        {"normal block", [] { return BEffectsPool::CreateNormalBlockEffectAtPos({0, 0}, 1.5f); }, fx.normalBlockPool, {"BlockHit"}},
        {"perfect block", [] { return BEffectsPool::CreatePerfectBlockEffectAtPos({0, 0}); }, fx.perfectBlockPool, {"Perfect"}},
        {"coal fire", [] { return BEffectsPool::CreateCoalFireEffectAtPos({0, 0}); }, fx.coalFirePool, {"CoalFire"}},
        {"coal impact", [] { return BEffectsPool::CreateCoalImpactEffectAtPos({0, 0}); }, fx.coalImpactPool, {"CoalImpact"}},
        {"heal", [] { return BEffectsPool::CreateHealEffectAtPos({0, 0}); }, fx.healPool, {"Heal2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the effect is created, so the checks hold for whatever number the pool was
        // filled with.
        const int idle = c.pool->Count();
        GameObject* effect = c.create();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->ActiveSelf());
        EXPECT_EQ(c.pool->Count(), idle - 1);
        const std::string clip = PlayingClip(*effect);
        // The normal hit may pick one of three clips, so membership in the list is checked and the
        // length is then taken from the clip that was picked.
        EXPECT_NE(std::find(c.clips.begin(), c.clips.end(), clip), c.clips.end()) << clip;
        const float length = ClipLength(*effect, clip);
        EXPECT_GE(length, 0.25f);
        EXPECT_LE(length, 1.0f);
        // Stops three frames before the end of the clip, then steps five. The effect must still
        // show at the first point and be back in its pool at the second.
        StepSeconds(length - 0.05);
        EXPECT_TRUE(effect->ActiveSelf()) << "still playing";
        StepFrames(5);
        EXPECT_FALSE(effect->ActiveSelf());
        EXPECT_EQ(c.pool->Count(), idle);
    }
}

TEST_F(BEffectsPoolTest, BannersCollectsAndCoalsComeBackByThemselves) {
    BEffectsPool& fx = MakePool();
    struct Case {
        const char* name;
        std::function<GameObject*()> create;
        const std::shared_ptr<ObjectPool>& pool;
        // Time to step after the first ten frames. Those add about 0.17 s, so a banner is checked
        // at roughly 1.47 s and the sparkles at 0.87 s, beyond their longest life of 0.68 s.
        double seconds;
    };
    const Case cases[] = {
        {"fight text", [] { return BEffectsPool::CreateFightText(); }, fx.fightTextPool, 1.3},
        {"defeat text", [] { return BEffectsPool::CreateDefeatText(); }, fx.defeatTextPool, 1.3},
        {"out of time", [] { return BEffectsPool::CreateOutOfTimeText(); }, fx.outOfTimePool, 1.3},
        // Sparkles live at most 0.6 s after their last burst at 0.08 s.
        {"collect", [] { return BEffectsPool::CreateCollectEffectAtPos({50, 50}); }, fx.collectPool, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int idle = c.pool->Count();
        GameObject* effect = c.create();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(c.pool->Count(), idle - 1);
        StepFrames(10);
        EXPECT_TRUE(effect->ActiveSelf());
        StepSeconds(c.seconds);
        EXPECT_FALSE(effect->ActiveSelf());
        EXPECT_EQ(c.pool->Count(), idle);
    }
    // A coal in flight loops until its shot lets it go.
    GameObject* coal = BEffectsPool::CreateCoalProjectileEffectAtPos({0, 0});
    ASSERT_NE(coal, nullptr);
    EXPECT_EQ(PlayingClip(*coal), "CoalLoop");
    // Three seconds is several times the length of the clip, so the coal must be looping and not
    // just playing slowly.
    StepSeconds(3.0);
    EXPECT_TRUE(coal->ActiveSelf());
    // Nothing but this call brings the coal back, so whoever fires it has to release it.
    BEffectsPool::ReleaseCoalProjectileEffect(coal);
    EXPECT_FALSE(coal->ActiveSelf());
    EXPECT_EQ(fx.coalProjectilePool->Count(), 3);
}

TEST_F(BEffectsPoolTest, EffectsOnTheRightHalfOfTheScreenAreMirrored) {
    MakePool();
    ShieldHolder holder;
    struct Case {
        const char* name;
        std::function<GameObject*(Vec2)> create;
        float scale;
    };
    const Case cases[] = {
        {"normal hit", [](Vec2 _at) { return BEffectsPool::CreateNormalHitEffectAtPos(_at); }, 1.0f},
        {"normal block at 1.5", [](Vec2 _at) { return BEffectsPool::CreateNormalBlockEffectAtPos(_at, 1.5f); }, 1.5f},
        {"perfect block", [](Vec2 _at) { return BEffectsPool::CreatePerfectBlockEffectAtPos(_at); }, 1.0f},
        {"shield", [&holder](Vec2 _at) { return BEffectsPool::CreateShieldEffectAtPos(_at, holder); }, 1.0f},
    };
    for (const Case& c : cases)
        for (const float x : {-400.0f, 400.0f}) {
            SCOPED_TRACE(std::string(c.name) + (x < 0 ? " on the left" : " on the right"));
            GameObject* effect = c.create({x, 0.0f});
            ASSERT_NE(effect, nullptr);
            // Mirroring flips the sign of the x scale and keeps its size: a block at 1.5 becomes
            // -1.5 on the right. The y scale stays positive, or the effect would stand on its
            // head.
            EXPECT_FLOAT_EQ(effect->transform().localScale.x, x < 0 ? c.scale : -c.scale);
            EXPECT_FLOAT_EQ(effect->transform().localScale.y, c.scale);
        }
    // What counts is the screen, not the world: with the camera moved right, x = 400 is on the left.
    camera->transform().SetPosition({1000.0f, 0.0f});
    // Relative to the camera this point is at 400 - 1000 = -600, left of the middle, so no
    // mirroring is expected.
    GameObject* hit = BEffectsPool::CreateNormalHitEffectAtPos({400.0f, 0.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->transform().localScale.x, 1.0f);
}

TEST_F(BEffectsPoolTest, AReusedEffectGetsTheTemplateScaleBack) {
    BEffectsPool& fx = MakePool();
    // A block scaled up, then the same object handed out again for a small one.
    for (int i = 0; i < 5; ++i) ASSERT_NE(BEffectsPool::CreateNormalBlockEffectAtPos({-200, 0}, 3.0f), nullptr);
    // All five blocks were taken at size 3, so the next one handed out has certainly been scaled
    // before. A scale applied on top of the leftover would give 3 × 0.5 = 1.5 where 0.5 is
    // expected.
    StepSeconds(0.6);
    ASSERT_EQ(fx.normalBlockPool->Count(), 5);
    GameObject* small = BEffectsPool::CreateNormalBlockEffectAtPos({-200, 0}, 0.5f);
    ASSERT_NE(small, nullptr);
    EXPECT_FLOAT_EQ(small->transform().localScale.x, 0.5f);
    // The stun takes the size it is asked for, whatever the last one was.
    GameObject* stun = BEffectsPool::CreateStunEffectAtPos({0, 0}, 2.0f, 1.0f);
    ASSERT_NE(stun, nullptr);
    EXPECT_FLOAT_EQ(stun->transform().localScale.x, 2.0f);
    // Released by hand before its time, which puts it back at size 2 for the next request.
    BEffectsPool::ReleaseStunEffect(stun);
    GameObject* again = BEffectsPool::CreateStunEffectAtPos({0, 0}, 0.75f, 1.0f);
    EXPECT_FLOAT_EQ(again->transform().localScale.y, 0.75f);
}

TEST_F(BEffectsPoolTest, StunLoopsForItsTimeThenEndsAndGoesBack) {
    BEffectsPool& fx = MakePool();
    // Counted from the creation of the effect, with the start clip included, so the loop fills
    // whatever is left of it.
    constexpr float StunTime = 1.5f;
    GameObject* stun = BEffectsPool::CreateStunEffectAtPos({0, 300}, 1.0f, StunTime);
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(PlayingClip(*stun), "StunFXStart");
    StepSeconds(ClipLength(*stun, "StunFXStart") + 0.05);
    EXPECT_EQ(PlayingClip(*stun), "StunFX");
    // Brings the total to StunTime - 0.05, that is 1.45 s: the start clip's length cancels out
    // against the step above. The next step of 0.1 s then crosses the end at 1.5 s.
    StepSeconds(StunTime - 0.05 - ClipLength(*stun, "StunFXStart") - 0.05);
    EXPECT_EQ(PlayingClip(*stun), "StunFX") << "still dazed just before the stun ends";
    StepSeconds(0.1);
    EXPECT_EQ(PlayingClip(*stun), "StunFXEnd");
    // The end clip has been playing for about 0.05 s by now, so stepping its full length goes just
    // past its finish.
    StepSeconds(ClipLength(*stun, "StunFXEnd"));
    EXPECT_FALSE(stun->ActiveSelf());
    EXPECT_EQ(fx.stunPool->Count(), 3);
}

// A timed end belongs to one use of an object, not to the object. If the first use's end stayed
// armed after the release, it would cut short the stun that now uses the same object.
TEST_F(BEffectsPoolTest, AnEarlyReleaseIsNotUndoneByTheFirstUsesLateEnd) {
    BEffectsPool& fx = MakePool();
    // All three stun objects out, then the first given back early and handed out again.
    GameObject* first = BEffectsPool::CreateStunEffectAtPos({0, 0}, 1.0f, 0.5f);
    BEffectsPool::CreateStunEffectAtPos({0, 0}, 1.0f, 10.0f);
    BEffectsPool::CreateStunEffectAtPos({0, 0}, 1.0f, 10.0f);
    BEffectsPool::ReleaseStunEffect(first);
    GameObject* reused = BEffectsPool::CreateStunEffectAtPos({0, 0}, 1.0f, 10.0f);
    // The other two are still out, so the pool can only hand back the object just released. The
    // test would prove nothing with a different one.
    ASSERT_EQ(reused, first);
    // The first stun would have ended by now; the new one is still dazed.
    StepSeconds(1.5);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(PlayingClip(*reused), "StunFX");
    // None of the three has come back, so the old timer did not release the reused object a second
    // time either.
    EXPECT_EQ(fx.stunPool->Count(), 0);
}

TEST_F(BEffectsPoolTest, ShieldLoopsAndRecordsItsPoolOnTheAgent) {
    BEffectsPool& fx = MakePool();
    ShieldHolder holder;
    GameObject* shield = BEffectsPool::CreateShieldEffectAtPos({-300.0f, 400.0f}, holder);
    ASSERT_NE(shield, nullptr);
    // The agent holds a plain pointer, while the effects pool shares ownership of the object pool.
    // The pointer is good only as long as that pool is kept.
    EXPECT_EQ(holder.ShieldPool, fx.shieldPool.get());
    // Asked for at y 400 but placed at 300, so the requested height is not used as it stands.
    EXPECT_FLOAT_EQ(shield->transform().GetPosition().y, 300.0f);
    EXPECT_EQ(PlayingClip(*shield), "EnergyBlockEnter");
    // Two seconds are well past the enter clip, so the change to the loop has happened.
    StepSeconds(2.0);
    EXPECT_EQ(PlayingClip(*shield), "EnergyBlockLoop");
    EXPECT_TRUE(shield->ActiveSelf()) << "the shield stays until its agent lets it go";
    // Goes through the pointer recorded on the agent, the way an agent lets go of its shield
    // without knowing the effects pool.
    holder.ShieldPool->Release(shield);
    EXPECT_EQ(fx.shieldPool->Count(), 2);
}

TEST_F(BEffectsPoolTest, FloatingNumbersShowTheChangeTimesTenInTheirColour) {
    MakePool();
    struct Case {
        float change;
        const char* text;
        bool gain;
    };
    // The number is ten times the change with the fraction cut off towards zero: -0.38 becomes
    // -3.8 and shows as -3. Large losses are capped at -9999, which -999 already reaches, although
    // ten times it is -9990. Zero counts as a gain and takes a plus sign.
    const Case cases[] = {{2.5f, "+25", true}, {-5.8f, "-58", false}, {-999.0f, "-9999", false},
                          {-1234.5f, "-9999", false}, {0.0f, "+0", true}, {-0.38f, "-3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::BHealthChangePopup::FormatChange(c.change), c.text);
        game::BHealthChangePopup* popup = BEffectsPool::CreateHealthChangeEffectAtPos(c.change, {0, 0}, false);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->text);
        EXPECT_EQ(popup->text->text, c.text);
        EXPECT_EQ(popup->text->textColor, c.gain ? popup->healthUp : popup->healthDown);
        // Longer than the 0.2 s kept between two numbers, so the next one appears at once. With a
        // shorter step it would be queued and the call would return null.
        StepSeconds(0.25);
    }
}

TEST_F(BEffectsPoolTest, FloatingNumbersWaitTheirTurn) {
    BEffectsPool& fx = MakePool();
    // Collects the texts of the popups in view, since those waiting in the pool are switched off
    // and not found. Sorting makes the comparison independent of the order in which they are
    // found.
    const auto shown = [this] {
        std::vector<std::string> texts;
        for (const game::BHealthChangePopup* popup : world->FindObjectsOfType<game::BHealthChangePopup>()) texts.push_back(popup->text->text);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    using Texts = std::vector<std::string>;
    EXPECT_NE(BEffectsPool::CreateHealthChangeEffectAtPos(-1.0f, {0, 0}, false), nullptr);
    // A number that has to wait gives null, because no popup exists for it yet. Null here means
    // later, not lost.
    EXPECT_EQ(BEffectsPool::CreateHealthChangeEffectAtPos(-2.0f, {0, 0}, false), nullptr);
    EXPECT_TRUE(fx.healthChangeRecentlySpawned);
    StepSeconds(0.1);
    // A third one arriving meanwhile waits for the second.
    EXPECT_EQ(BEffectsPool::CreateHealthChangeEffectAtPos(-3.0f, {0, 0}, false), nullptr);
    // Together with the step before, this ends one frame short of 0.2 s, which pins the second
    // number to the frame after.
    StepSeconds(0.1 - Frame);
    EXPECT_EQ(shown(), Texts({"-10"}));
    StepFrames(1);
    EXPECT_EQ(shown(), Texts({"-10", "-20"})) << "the second 0.2 s after the first";
    StepSeconds(0.2);
    EXPECT_EQ(shown(), Texts({"-10", "-20"})) << "the third still waits";
    // Reaches about 0.6 s, when the third has appeared. The first lives for a second, so all three
    // show together.
    StepSeconds(0.2);
    EXPECT_EQ(shown(), Texts({"-10", "-20", "-30"}));
    // Each number rises and fades for a second, then goes back.
    StepSeconds(1.1);
    // About 1.7 s have passed, more than a second after the third number appeared, so the last one
    // has gone too.
    EXPECT_EQ(shown(), Texts{});
    EXPECT_FALSE(fx.healthChangeRecentlySpawned);
}

TEST_F(BEffectsPoolTest, AFloatingNumberRisesFadesAndGivesItsSizeBack) {
    BEffectsPool& fx = MakePool();
    struct Case {
        bool critical;
        // A share of the screen height: 0.12 × 1152 is about 138 units for an ordinary number and
        // 0.2 × 1152 about 230 for a critical one.
        float rise;
    };
    for (const Case c : {Case{false, 0.12f}, Case{true, 0.2f}}) {
        SCOPED_TRACE(c.critical ? "critical" : "ordinary");
        game::BHealthChangePopup* popup = BEffectsPool::CreateHealthChangeEffectAtPos(-4.0f, {100.0f, 200.0f}, c.critical);
        ASSERT_NE(popup, nullptr);
        const float size = popup->text->fontSize;
        const float x = popup->transform().GetPosition().x;
        // The number is scattered sideways by up to 30 units around the requested x of 100, so a
        // range is checked and not a point.
        EXPECT_GE(x, 70.0f);
        EXPECT_LT(x, 130.0f);
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(popup->text->color.a, 1.0f) << "opaque for its first half second";
        StepSeconds(0.25);
        // The fade fills the second half second, so at 0.75 s it is half way.
        EXPECT_NEAR(popup->text->color.a, 0.5f, 0.05f);
        EXPECT_FLOAT_EQ(popup->text->fontSize, size) << "a crit keeps its larger size while it shows";
        // Stops a frame before the full second, while the popup is at the top of its rise and not
        // yet back in the pool.
        StepSeconds(0.25 - Frame);
        EXPECT_NEAR(popup->transform().GetPosition().y, 200.0f + c.rise * 1152.0f, 1.0f);
        StepFrames(2);
        EXPECT_FALSE(popup->gameObject().ActiveSelf());
        EXPECT_EQ(fx.healthChangePool->Count(), 1);
        // A critical number is shown 1.25 times larger. Dividing it out again before reuse matters
        // because the same object serves the next number: left alone, a size of 40 would grow to
        // 50 and then to 62.5.
        EXPECT_FLOAT_EQ(popup->text->fontSize, c.critical ? size / 1.25f : size) << "the crit size is given back";
        EXPECT_FLOAT_EQ(popup->transform().localRotation, 0.0f);
    }
}

TEST_F(BEffectsPoolTest, TheFrozenTextSlamsInAtTheRoomAndGoes) {
    BEffectsPool& fx = MakePool();
    game::BHealthChangePopup* frozen = BEffectsPool::CreateFrozenEffect({300.0f, 250.0f});
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(frozen->text->text, "FROZEN!");
    // No room on screen: it shows where it was asked for.
    EXPECT_FLOAT_EQ(frozen->transform().GetPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(frozen->transform().localScale.x, 4.0f);
    // By half a second the text has shrunk from four times its size to normal and is opaque. The
    // second step takes it past one second, when it is back in its pool.
    StepSeconds(0.5);
    EXPECT_NEAR(frozen->transform().localScale.x, 1.0f, 1e-3f);
    EXPECT_NEAR(frozen->text->color.a, 1.0f, 1e-3f);
    StepSeconds(0.55);
    EXPECT_FALSE(frozen->gameObject().ActiveSelf());
    EXPECT_EQ(fx.enemyFrozenPool->Count(), 1);
}

TEST_F(BEffectsPoolTest, ModEffectsExistOnlyForEquippedModsAndPlayAtTheEnemy) {
    // Equipped before the pool is made, because the pool loads the effects of the mods it finds at
    // that moment.
    EquipMods(game::ModType::Poison, game::ModType::Gear);
    BEffectsPool& fx = MakePool();
    ASSERT_TRUE(fx.poisonPool);
    ASSERT_TRUE(fx.moreGearPool);
    EXPECT_FALSE(fx.critPool);
    EXPECT_FALSE(fx.sapPool);
    EXPECT_EQ(fx.poisonPool->Count(), 1);

    // Without a crit mod the crit effect is nothing, battle or not.
    EXPECT_EQ(BEffectsPool::CreateCritFX(true), nullptr);
    EXPECT_EQ(BEffectsPool::CreateSapFX(), nullptr);
    // The poison needs an enemy to sit on.
    EXPECT_EQ(BEffectsPool::CreatePoisonFX(), nullptr);
    AddFighter(true, {-500.0f, 0.0f});
    AddFighter(false, {500.0f, -100.0f});
    // The battle has to be running with an opponent present for the poison to find its target. Its
    // position below is exactly the enemy's.
    game::BattleManager::StartBattle(true);
    // Asked again now that there is an enemy, which shows that the missing mod is what rules the
    // effect out.
    EXPECT_EQ(BEffectsPool::CreateCritFX(false), nullptr);
    GameObject* poison = BEffectsPool::CreatePoisonFX();
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->transform().GetPosition(), (Vec2{500.0f, -100.0f}));
    EXPECT_EQ(PlayingClip(*poison), "PoisonFX");
    StepSeconds(ClipLength(*poison, "PoisonFX") + 0.05);
    EXPECT_FALSE(poison->ActiveSelf());

    GameObject* gear = BEffectsPool::CreateGearFX({0.0f, 0.0f});
    ASSERT_NE(gear, nullptr);
    StepSeconds(0.3);
    EXPECT_TRUE(gear->ActiveSelf());
    // The gear plays a sprite clip, not a skeletal one, so its return is checked by time: still
    // out at 0.3 s and back by 0.7 s.
    StepSeconds(0.4);
    EXPECT_FALSE(gear->ActiveSelf()) << "back once its sprite clip has played";
    EXPECT_EQ(fx.moreGearPool->Count(), 1);
}

TEST_F(BEffectsPoolTest, CritAndSapPlayTheirClipsWhenEquipped) {
    EquipMods(game::ModType::Crit, game::ModType::Sap);
    MakePool();
    AddFighter(false, {400.0f, 0.0f});
    game::BattleManager::StartBattle(true);
    GameObject* fast = BEffectsPool::CreateCritFX(true);
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(PlayingClip(*fast), "CriticalHitFast");
    // Lets the fast effect finish and go back first, so the slow one starts from an effect that
    // has run its course.
    StepSeconds(ClipLength(*fast, "CriticalHitFast") + 0.05);
    GameObject* slow = BEffectsPool::CreateCritFX(false);
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(PlayingClip(*slow), "CriticalHitSlow");
    GameObject* sap = BEffectsPool::CreateSapFX();
    ASSERT_NE(sap, nullptr);
    EXPECT_EQ(PlayingClip(*sap), "SapFX");
}

TEST_F(BEffectsPoolTest, HeroineAttackEffectsLoadOnceSheIsOnStageAndFollowHerChange) {
    ActivateHeroine(game::Alien::Cinderjack);
    // Unlocked in advance so that the switch further down can make her the active one.
    game::PlayerManager::UnlockGirl(game::Alien::Zipstreak);
    BEffectsPool& fx = MakePool();
    StepFrames(3);
    EXPECT_TRUE(fx.IsLoadingHeroineAttacks()) << "waits for her agent";
    EXPECT_FALSE(fx.cinderjackAttackPool);
    // While loading is pending the call gives null like a kind that is not loaded, so a caller
    // must expect null even for the active heroine.
    EXPECT_EQ(BEffectsPool::CreateCinderjackAttackEffect(1, {0, 0}), nullptr);

    AddFighter(true);
    StepFrames(2);
    EXPECT_FALSE(fx.IsLoadingHeroineAttacks());
    ASSERT_TRUE(fx.cinderjackAttackPool);
    EXPECT_EQ(fx.cinderjackAttackPool->Count(), 6);
    EXPECT_EQ(fx.cinderjackAttackPrefab, BEffectsPool::CinderjackAttackPath);
    // Steps up to 3 pick the attack clip with the same number, and step 4 is the charged strike.
    for (const auto& [step, clip] : std::vector<std::pair<int, std::string>>{{1, "Attack1"}, {3, "Attack3"}, {4, "ChargeAttack"}}) {
        SCOPED_TRACE(clip);
        GameObject* strike = BEffectsPool::CreateCinderjackAttackEffect(step, {0, 0});
        ASSERT_NE(strike, nullptr);
        EXPECT_EQ(PlayingClip(*strike), clip);
    }
    // Her kind of effect only: the others are not loaded.
    EXPECT_EQ(BEffectsPool::CreateZipstreakAttackEffect(1, {0, 0}), nullptr);

    game::PlayerManager::SetActiveGirl(game::Alien::Zipstreak);
    // Two frames give the loader time to notice the change, drop the old heroine's pools and fill
    // the new ones.
    StepFrames(2);
    EXPECT_FALSE(fx.cinderjackAttackPool);
    // The recorded path is cleared along with the pool, so nothing suggests that the old effect is
    // still loaded.
    EXPECT_TRUE(fx.cinderjackAttackPrefab.empty());
    ASSERT_TRUE(fx.zipstreakAttackPool);
    ASSERT_TRUE(fx.zipstreakChargeAttackPool);
    EXPECT_EQ(fx.zipstreakAttackPool->Count(), 4);
    EXPECT_EQ(fx.zipstreakChargeAttackPool->Count(), 1);
    GameObject* cut = BEffectsPool::CreateZipstreakAttackEffect(2, {0, 0});
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(PlayingClip(*cut), "Attack2");
}

TEST_F(BEffectsPoolTest, AnEffectOutWhenItsPoolIsDroppedIsDestroyedWhenItEnds) {
    ActivateHeroine(game::Alien::Cinderjack);
    game::PlayerManager::UnlockGirl(game::Alien::Voltcrag);
    BEffectsPool& fx = MakePool();
    AddFighter(true);
    StepFrames(2);
    // Held as a reference that turns false on destruction, since the object is expected to be
    // destroyed while the test still looks at it.
    const engine::Ref<GameObject> strike(BEffectsPool::CreateCinderjackAttackEffect(2, {0, 0}));
    ASSERT_TRUE(strike);
    game::PlayerManager::SetActiveGirl(game::Alien::Voltcrag);
    StepFrames(2);
    ASSERT_TRUE(fx.voltcragAttackPool);
    EXPECT_TRUE(strike) << "the strike plays out";
    StepSeconds(0.5);
    // False means destroyed, not merely switched off. The pool it came from has been dropped, so
    // there is nowhere to put it back.
    EXPECT_FALSE(strike);
    GameObject* bolt = BEffectsPool::CreateVoltcragAttackEffect(3, {0, 0});
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(PlayingClip(*bolt), "Lightning3");
    GameObject* charge = BEffectsPool::CreateVoltcragChargeAttackEffect({0, 0});
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(PlayingClip(*charge), "animation");
}

TEST_F(BEffectsPoolTest, TheCycloneGrowsFromNothingAndFliesOffWhenLaunched) {
    ActivateHeroine(game::Alien::Zipstreak);
    BEffectsPool& fx = MakePool();
    AddFighter(true);
    StepFrames(2);
    GameObject* cyclone = BEffectsPool::CreateZipstreakCycloneEffect({-300.0f, 0.0f});
    ASSERT_NE(cyclone, nullptr);
    // Starts at scale zero and is not grown by the pool, so it stays invisible until whoever asked
    // for it sets a size.
    EXPECT_EQ(cyclone->transform().localScale, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(PlayingClip(*cyclone), "CycloneLoop");
    EXPECT_EQ(fx.zipstreakChargeAttackPool->Count(), 0);
    // The test plays the part of the charging heroine and sets the full size in one go.
    cyclone->transform().localScale = {1.0f, 1.0f};
    StepSeconds(1.0);
    EXPECT_TRUE(cyclone->ActiveSelf()) << "loops while she charges";

    // Takes over the cyclone passed in and launches it, while the strike returned is a separate
    // object from the other pool.
    GameObject* charge = BEffectsPool::CreateZipstreakChargeAttackEffect({-300.0f, 0.0f}, cyclone);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(PlayingClip(*charge), "ChargeAttack");
    StepSeconds(0.15);
    // After 0.15 s it has flown about 1024 units, half of a 2048-wide screen. The tolerance of 40
    // allows for the frame in which the flight started.
    EXPECT_NEAR(cyclone->transform().GetPosition().x, -300.0f + 1024.0f, 40.0f);
    StepSeconds(0.2);
    EXPECT_FALSE(cyclone->ActiveSelf());
    EXPECT_EQ(fx.zipstreakChargeAttackPool->Count(), 1);

    // Let go before the launch, it goes back at once.
    GameObject* again = BEffectsPool::CreateZipstreakCycloneEffect({0.0f, 0.0f});
    // A charge broken off has no launch to bring the cyclone back, and with just one in the pool
    // the next charge would get none.
    BEffectsPool::ReleaseCycloneEffect(again);
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_EQ(fx.zipstreakChargeAttackPool->Count(), 1);
}

TEST_F(BEffectsPoolTest, WithoutAnInstanceEveryOperationDoesNothing) {
    ShieldHolder holder;
    EXPECT_EQ(BEffectsPool::Instance(), nullptr);
    // The calls return different pointer types, and const void* lets them share one list and one
    // check.
    const std::vector<std::function<const void*()>> calls{
        [] { return BEffectsPool::CreateNormalHitEffectAtPos({}); },
        [] { return BEffectsPool::CreateCinderjackAttackEffect(1, {}); },
        [] { return BEffectsPool::CreateZipstreakCycloneEffect({}); },
        [] { return BEffectsPool::CreateZipstreakChargeAttackEffect({}, nullptr); },
        [&holder] { return BEffectsPool::CreateShieldEffectAtPos({}, holder); },
        [] { return BEffectsPool::CreateStunEffectAtPos({}, 1.0f, 1.0f); },
        [] { return BEffectsPool::CreateHealEffectAtPos({}); },
        [] { return BEffectsPool::CreateFightText(); },
        [] { return BEffectsPool::CreateHealthChangeEffectAtPos(-1.0f, {}, true); },
        [] { return BEffectsPool::CreateFrozenEffect({}); },
        [] { return BEffectsPool::CreateCollectEffectAtPos({}); },
        [] { return BEffectsPool::CreateCritFX(true); },
        [] { return BEffectsPool::CreateGearFX({}); },
    };
    for (const auto& call : calls) EXPECT_EQ(call(), nullptr);
    EXPECT_EQ(holder.ShieldPool, nullptr);
    // Releasing null has to be accepted, because the calls above hand out null when there is no
    // pool.
    BEffectsPool::ReleaseStunEffect(nullptr);
    // Waits longer than the gap between two numbers, so a popup queued in spite of the missing
    // pool would have appeared by now.
    StepSeconds(0.5);
    EXPECT_EQ(world->FindObjectsOfType<game::BHealthChangePopup>().size(), 0u);
}

TEST_F(BEffectsPoolTest, MissingTemplatesLeaveTheirKindOutWithALogLine) {
    engine::LogCapture log;
    GameObject* object = world->CreateObject("EffectsPool");
    // Kept inactive while the template paths are filled in, because the pool reads them when it is
    // switched on. Adding the component to an active object would set it up before they are there.
    object->SetActive(false);
    auto* fx = object->AddComponent<BEffectsPool>();
    fx->normalHitEffectPrefab = "Prefabs/Effects/NoSuchThing";
    fx->healEffectPrefab = std::string(content::EffectPaths::Heal);
    object->SetActive(true);
    EXPECT_FALSE(fx->normalHitPool);
    // The log names the path that was not found, and the kinds after it are still loaded, as the
    // heal effect below shows.
    EXPECT_TRUE(log.Contains("Prefabs/Effects/NoSuchThing"));
    EXPECT_EQ(BEffectsPool::CreateNormalHitEffectAtPos({}), nullptr);
    ASSERT_TRUE(fx->healPool);
    EXPECT_NE(BEffectsPool::CreateHealEffectAtPos({}), nullptr);
}

TEST_F(BEffectsPoolTest, TheFightBannerGreetsEveryAnnouncedBattle) {
    BEffectsPool& fx = MakePool();
    world->CreateObject("BattleText")->AddComponent<game::BBattleTextDisplay>();
    // The state is announced without a real battle. Battle itself brings no banner, and PreBattle
    // takes the single one from the pool.
    game::BattleManager::HandleStateSwitch.Invoke(game::GameState::Battle);
    EXPECT_EQ(fx.fightTextPool->Count(), 1);
    game::BattleManager::HandleStateSwitch.Invoke(game::GameState::PreBattle);
    EXPECT_EQ(fx.fightTextPool->Count(), 0);
    const auto* banner = world->FindObjectOfType<game::BTextBanner>();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->label);
    EXPECT_EQ(banner->label->text, "FIGHT!");
}

TEST_F(BEffectsPoolTest, PickupSparklesComeFromThePoolAndNoneWithoutIt) {
    BEffectsPool& fx = MakePool();
    EXPECT_NE(BEffectsPool::CreateCollectEffectAtPos({10.0f, 20.0f}), nullptr);
    EXPECT_NE(BEffectsPool::CreateHealEffectAtPos({10.0f, 20.0f}), nullptr);
    EXPECT_EQ(fx.collectPool->Count(), 9);
    EXPECT_EQ(fx.healPool->Count(), 1);
    // Destroying the pool's object has to clear the instance as well, or the static calls below
    // would reach into a destroyed pool.
    world->Destroy(&fx.gameObject());
    StepFrames(1);
    EXPECT_EQ(BEffectsPool::Instance(), nullptr);
    EXPECT_EQ(BEffectsPool::CreateCollectEffectAtPos({10.0f, 20.0f}), nullptr);
    EXPECT_EQ(BEffectsPool::CreateHealEffectAtPos({10.0f, 20.0f}), nullptr);
}

// The strike and hit effects' burst of light is a flash like any other: with reduced flashing no
// more than three of them light up in any second, the rest of each effect still plays.
TEST_F(BEffectsPoolTest, ReducedFlashingLetsAtMostThreeEffectFlashesLightUpEachSecond) {
    ActivateHeroine(game::Alien::Cinderjack);
    MakePool();
    AddFighter(true);
    StepFrames(2);
    // Tells whether an effect's flash is lit by finding the renderer on the part with the flash's
    // name, inactive parts included. An effect without such a part fails the test at once, because
    // it would otherwise count as properly dimmed.
    const auto flashDrawn = [](const GameObject& _effect) {
        for (const engine::Renderer* renderer : _effect.GetComponentsInChildren<engine::Renderer>(true))
            if (renderer->gameObject().name == BEffectsPool::FlashPart) return renderer->IsEnabled();
        ADD_FAILURE() << _effect.name << " has no flash part";
        return false;
    };
    const std::function<GameObject*()> strikes[] = {
        [] { return BEffectsPool::CreateNormalHitEffectAtPos({300, 100}); },
        [] { return BEffectsPool::CreateCinderjackAttackEffect(1, {0, 0}); },
    };
    // The unreduced pass runs first as a control: with all thirty flashes lit there, the gaps in
    // the second pass must come from the setting.
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced flashing" : "full flashing");
        game::ComfortSettings::SetReducedFlashing(reduced);
        std::vector<double> lit;
        int spawned = 0;
        // Ten strikes a second for three seconds, the two kinds taking turns.
        for (int i = 0; i < 30; ++i) {
            GameObject* effect = strikes[i % 2]();
            ASSERT_NE(effect, nullptr);
            ++spawned;
            if (flashDrawn(*effect)) lit.push_back(engine::Time::RealtimeSinceStartup());
            // Six frames are 0.1 s, so strikes come far faster than the three flashes a second
            // that are allowed.
            StepFrames(6);
        }
        if (!reduced) {
            EXPECT_EQ(static_cast<int>(lit.size()), spawned);
            continue;
        }
        // Three seconds leave room for about nine flashes. Asking for at least six keeps a limiter
        // that simply turns them all off from passing.
        EXPECT_GE(lit.size(), 6u);
        // Compares each flash with the third one after it: if those are a full second apart, no
        // second holds more than three. Flashes at 0, 0.1, 0.2 and 1.0 s pass, while a fourth at
        // 0.9 s fails. Adding to the index, not subtracting from the size, avoids unsigned
        // wrap-around when the list is short.
        for (std::size_t i = 0; i + game::ComfortSettings::MaxFlashesPerSecond < lit.size(); ++i)
            EXPECT_GE(lit[i + game::ComfortSettings::MaxFlashesPerSecond] - lit[i], 1.0 - 1e-6);
    }
}

}  // namespace
