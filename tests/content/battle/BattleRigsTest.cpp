/*
 * Poses the heroine rigs, enemy bodies and strike effects at chosen clip times and measures the
 * result in world units. RigFixture's PoseAt puts a rig at a moment; the tests then compare
 * sampled bone points through BonesAt and ExpectSamePose, or read the box of visible geometry from
 * DrawnBounds. Event times taken from the clips serve as pose times, so cues and pictures are
 * checked against each other. Heroines and effects are instantiated from templates registered in
 * SetUp, while enemy bodies are built straight into the fixture's world. A rig holds one pose at a
 * time, so measure before posing it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/battle/EffectTemplates.h"
#include "content/battle/EnemyBodies.h"
#include "content/characters/CharacterContent.h"
#include "content/characters/HeroineBattleClips.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/battle/BEffectsPool.h"
#include "game/core/DesignValuesEnemies.h"
#include "tests/support/WorldFixture.h"

namespace {

using content::battle::EnemyLook;
using engine::SkeletalAnimation;
using engine::Vec2;
using Events = std::multiset<std::string>;

// The order matters: the strike test fills its pace list in this order and then reads 0 as
// Cinderjack, 1 as Zipstreak and 2 as Voltcrag.
const std::vector<std::string_view> HeroinePaths{content::CharacterPaths::Cinderjack, content::CharacterPaths::Zipstreak,
                                                 content::CharacterPaths::Voltcrag};

// The poses and pictures of rigs, read the way a player sees them.
class RigFixture : public testing_support::WorldFixture {
protected:
    // Replaces whatever plays on track 0. The clip is set without looping because callers pass its
    // full duration to mean the last frame, not a wrap back to the first. A missing clip fails the
    // assertion and leaves this helper alone; the calling test carries on with the pose the rig
    // already had.
    static void PoseAt(SkeletalAnimation& _rig, std::string_view _clip, float _time) {
        auto entry = _rig.SetAnimation(0, _clip, false);
        ASSERT_NE(entry, nullptr) << _clip;
        entry->SetTrackTime(_time);
        // Applied at once, so callers can measure the new pose without stepping the world.
        _rig.ApplyPose();
    }

    // Walks the hierarchy depth first below the given node, whose own transform is left out. The
    // order depends on the hierarchy alone, so the same index names the same point in two poses of
    // one rig, which the point-by-point comparisons need.
    static void Collect(const engine::Transform& _node, std::vector<Vec2>& _out) {
        for (const engine::Transform* child : _node.Children()) {
            // Three points per bone: its origin and a point 40 units along each local axis. The
            // outer two make a turn or a stretch show even where the origin stays put: on an
            // unscaled bone a turn of 10 degrees moves them by about 7 units.
            _out.push_back(child->TransformPoint({0.0f, 0.0f}));
            _out.push_back(child->TransformPoint({40.0f, 0.0f}));
            _out.push_back(child->TransformPoint({0.0f, 40.0f}));
            Collect(*child, _out);
        }
    }

    // Where every bone is and where it points.
    static std::vector<Vec2> BonesAt(SkeletalAnimation& _rig, std::string_view _clip, float _time) {
        // Returns its own copy of the points, so two results can be compared although both were
        // taken from the same rig, in whichever order the two calls ran.
        PoseAt(_rig, _clip, _time);
        std::vector<Vec2> points;
        Collect(_rig.transform(), points);
        return points;
    }

    // Judges by the single worst point, so one displaced bone cannot be averaged away by many
    // still ones. With the default tolerance of 0.5 and probes 40 units out, an unscaled bone may
    // turn by about 0.7 degrees before this fails.
    static void ExpectSamePose(const std::vector<Vec2>& _a, const std::vector<Vec2>& _b, float _tolerance = 0.5f) {
        // Unequal sizes would make the indexing below run past the shorter list, so the check ends
        // here.
        ASSERT_EQ(_a.size(), _b.size());
        float worst = 0.0f;
        for (std::size_t i = 0; i < _a.size(); ++i) worst = std::max(worst, Vec2::Distance(_a[i], _b[i]));
        EXPECT_LT(worst, _tolerance) << "a point of the rig jumps";
    }

    // The box around everything the rig shows, in world units: every drawn corner of every shape
    // (hidden and faded-out layers left out).
    static engine::Rect DrawnBounds(const engine::GameObject& _rig) {
        // Starts inside out so that the first corner replaces all four limits. If nothing is
        // visible it stays that way: x and y are 1e9, width and height -2e9, which is not an empty
        // box at the origin.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const auto* shapes : _rig.GetComponentsInChildren<engine::ShapeRenderer>()) {
            if (shapes->color.a < 0.02f || !shapes->visible) continue;
            // Corners are brought into world space before the minimum and maximum are taken, so a
            // rotated shape contributes its real extent.
            const engine::Affine2 toWorld = shapes->transform().LocalToWorld();
            for (const engine::MeshVertex& vertex : shapes->Mesh().vertices) {
                const Vec2 at = toWorld.Apply(vertex.position);
                minX = std::min(minX, at.x);
                minY = std::min(minY, at.y);
                maxX = std::max(maxX, at.x);
                maxY = std::max(maxY, at.y);
            }
        }
        // The rectangle is a low corner plus a size: y is the lowest drawn point, which the floor
        // checks read, and y plus height is the top.
        return {minX, minY, maxX - minX, maxY - minY};
    }

    // A multiset keeps repeats, so Run with its two Footstep events differs from a clip with one.
    // The order of events is not compared here; the timing tests do that.
    static Events EventNames(const engine::ClipData& _clip) {
        Events names;
        for (const auto& event : _clip.Events()) names.insert(event.name);
        return names;
    }

    // A missing event is recorded as a failure and answered with -1, so the caller can go on and
    // report its other checks too.
    static float EventTime(const engine::ClipData& _clip, std::string_view _event) {
        const auto event = _clip.FindEventWithName(_event);
        EXPECT_TRUE(event.has_value()) << _clip.Name() << " has no " << _event;
        return event ? event->time : -1.0f;
    }

    static std::set<std::string> ClipNames(const SkeletalAnimation& _rig) {
        std::set<std::string> names;
        for (const auto& clip : _rig.Data()->Clips()) names.insert(clip.Name());
        return names;
    }

    // Each call instantiates a new heroine and returns the animation component that lives on her
    // root. The templates must be registered first, which HeroineBattleRigs does in SetUp.
    SkeletalAnimation& Heroine(std::string_view _path) {
        engine::GameObject* root = engine::Templates::Instantiate(_path);
        // An EXPECT, because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a reference.
        EXPECT_NE(root, nullptr);
        // Measured from her feet: the template raises her for the navigation party's offset.
        root->transform().localPosition = {};
        return *root->GetComponent<SkeletalAnimation>();
    }

    // A body placed the way the world-map generator places an enemy in the room at _centre.
    content::battle::EnemyBody Place(EnemyLook _look, Vec2 _centre = {}, float _offset = 512.0f) {
        // Placement takes two steps: set the body at its spot, read the height of its first
        // renderer, then lower the root by half of that. A renderer 300 units high in a room
        // centred on y 0 puts the root at y -150. Without a renderer or bounds the root stays at
        // the centre's height.
        content::battle::EnemyBody body = content::battle::BuildEnemyBody(*world, _look);
        Vec2 position = _centre + Vec2{_offset, 0.0f};
        body.root->transform().SetPosition(position);
        if (const engine::Renderer* mesh = body.root->GetComponentInChildren<engine::Renderer>())
            if (const auto bounds = mesh->WorldBounds()) position.y -= bounds->height * 0.5f;
        body.root->transform().SetPosition(position);
        return body;
    }
};

// ---- heroines

class HeroineBattleRigs : public RigFixture {
protected:
    // Runs before each test, so the paths in HeroinePaths can be instantiated.
    void SetUp() override { content::RegisterCharacters(); }
};

// Checks both directions: each expected clip must exist with exactly its events, and the rig's
// full list of names must then equal the expected one. Adding or renaming a clip or an event means
// changing this table as well.
TEST_F(HeroineBattleRigs, HaveExactlyTheBattleClipsAndEvents) {
    const std::map<std::string, Events> expected{
        {"RunStart", {"Footstep"}},
        {"Run", {"Footstep", "Footstep"}},
        {"RunStop", {"Footstep", "Footstep"}},
        {"Idle", {}},
        {"Attack1", {"VFXTrigger", "Attack1Contact"}},
        {"Attack2", {"VFXTrigger", "Attack2Contact"}},
        {"Attack3", {"VFXTrigger", "Attack3Contact"}},
        {"Attack1Return", {}},
        {"Attack2Return", {}},
        {"Attack3ChargeReturn", {}},
        {"ChargeAttack", {"ChargeStart", "ChargeEnd", "VFXTrigger", "ChargeContact"}},
        {"BlockEnter", {}},
        {"Block", {}},
        {"BlockExit", {}},
        {"TakeHitNormal", {}},
        {"TakeHitBlock", {}},
        {"TakeHitEnd", {}},
        {"StunEnter", {}},
        {"Stun", {}},
        {"StunExit", {}},
        {"Death", {}},
        {"DeathIdle", {}},
    };
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Heroine(path);
        std::set<std::string> names;
        for (const auto& [clip, events] : expected) {
            SCOPED_TRACE(clip);
            names.insert(clip);
            const engine::ClipData* data = rig.FindClip(clip);
            // Stops the test here, since the next lines read through the pointer.
            ASSERT_NE(data, nullptr);
            EXPECT_GT(data->Duration(), 0.05f);
            EXPECT_EQ(EventNames(*data), events);
        }
        EXPECT_EQ(ClipNames(rig), names) << "no clips beyond the ones the battle plays";
    }
}

TEST_F(HeroineBattleRigs, StrikesAreShortWithTheEffectCueJustBeforeAContactNearTheMiddle) {
    // Holds one total per heroine, the summed length of her three strikes. With each strike held
    // between 0.3 and 0.55 seconds, a total lies between 0.9 and 1.65.
    std::vector<float> pace;
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Heroine(path);
        float total = 0.0f;
        for (int step = 1; step <= 3; ++step) {
            const std::string clip = "Attack" + std::to_string(step);
            SCOPED_TRACE(clip);
            const engine::ClipData& data = *rig.FindClip(clip);
            // The 1e-4 slack lets a clip authored at exactly the limit pass in spite of float
            // rounding.
            EXPECT_GE(data.Duration(), 0.3f - 1e-4f);
            EXPECT_LE(data.Duration(), 0.55f + 1e-4f);
            const float contact = EventTime(data, clip + "Contact"), cue = EventTime(data, "VFXTrigger");
            // Worked through for a strike of 0.5 seconds: the contact must fall between 0.2 and
            // 0.3, and with a contact at 0.25 the cue must come after 0.15 and before 0.25.
            EXPECT_GE(contact, data.Duration() * 0.4f - 1e-4f);
            EXPECT_LE(contact, data.Duration() * 0.6f + 1e-4f);
            EXPECT_LT(cue, contact);
            EXPECT_GT(cue, contact - 0.1f) << "the effect shows just before the blow";
            total += data.Duration();
        }
        pace.push_back(total);
    }
    // Zipstreak strikes quickest, Voltcrag slowest.
    EXPECT_LT(pace[1], pace[0]);
    // Together with the line above this orders the totals strictly: a tie between two heroines
    // fails too.
    EXPECT_LT(pace[0], pace[2]);
}

TEST_F(HeroineBattleRigs, ChargeLoopsItsGatherThenReleasesIntoTheFinisherPose) {
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Heroine(path);
        const engine::ClipData& charge = *rig.FindClip("ChargeAttack");
        const float start = EventTime(charge, "ChargeStart"), end = EventTime(charge, "ChargeEnd");
        const float cue = EventTime(charge, "VFXTrigger"), contact = EventTime(charge, "ChargeContact");
        // The strict order gives the clip its parts: a lead-in, the stretch between ChargeStart
        // and ChargeEnd that can repeat, then the cue, the contact and a follow-through. Two
        // events at the same time would fail.
        EXPECT_LT(0.0f, start);
        EXPECT_LT(start, end);
        EXPECT_LT(end, cue);
        EXPECT_LT(cue, contact);
        EXPECT_LT(contact, charge.Duration());
        {
            SCOPED_TRACE("held: the jump back from ChargeEnd to ChargeStart is seamless");
            ExpectSamePose(BonesAt(rig, "ChargeAttack", start), BonesAt(rig, "ChargeAttack", end));
        }
        {
            SCOPED_TRACE("the charge and the third strike both return through Attack3ChargeReturn");
            // Sampled once and kept, because the next two checks pose the same rig in other clips.
            const auto into = BonesAt(rig, "Attack3ChargeReturn", 0.0f);
            ExpectSamePose(BonesAt(rig, "ChargeAttack", charge.Duration()), into);
            ExpectSamePose(BonesAt(rig, "Attack3", rig.GetClipDuration("Attack3")), into);
        }
    }
}

// Compares the last frame of one clip with the first frame of the next for each pair in the table.
// Attack3 leading into its return is missing from the table because the charge test above covers
// it.
TEST_F(HeroineBattleRigs, CombosAndReturnsJoinWithoutAJump) {
    struct Join {
        std::string_view from, to;
    };
    const Join joins[] = {{"Idle", "Attack1"},       {"Attack1", "Attack2"},      {"Attack2", "Attack3"},
                          {"Attack1", "Attack1Return"}, {"Attack2", "Attack2Return"}, {"Attack1Return", "Idle"},
                          {"Attack2Return", "Idle"},  {"Attack3ChargeReturn", "Idle"}, {"Idle", "BlockEnter"},
                          {"BlockEnter", "Block"},   {"Block", "BlockExit"},      {"BlockExit", "Idle"},
                          {"TakeHitNormal", "TakeHitEnd"}, {"TakeHitEnd", "Idle"}, {"StunEnter", "Stun"},
                          {"Stun", "StunExit"},      {"StunExit", "Idle"},        {"Death", "DeathIdle"}};
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Heroine(path);
        for (const Join& join : joins) {
            SCOPED_TRACE(std::string(join.from) + " into " + std::string(join.to));
            // Both ends are posed exactly, with no mixing between clips, so a mismatch cannot hide
            // behind a blend.
            ExpectSamePose(BonesAt(rig, join.from, rig.GetClipDuration(join.from)), BonesAt(rig, join.to, 0.0f));
        }
        // A looping clip must meet itself: its last frame has to match its first. The content's
        // own looping flag is checked alongside, so the art and the playback rule cannot drift
        // apart.
        for (std::string_view loop : {"Block", "Stun", "DeathIdle"}) {
            SCOPED_TRACE(loop);
            EXPECT_TRUE(content::characters::IsLoopingHeroineClip(loop));
            ExpectSamePose(BonesAt(rig, loop, 0.0f), BonesAt(rig, loop, rig.GetClipDuration(loop)));
        }
        // The counter-example: a strike must not be reported as looping, which a function that
        // always answers true would do.
        EXPECT_FALSE(content::characters::IsLoopingHeroineClip("Attack1"));
    }
}

// Heroine sets the root to the origin, so y 0 is the floor in these measurements.
TEST_F(HeroineBattleRigs, NeverSinkBelowTheFloorAndLieOnItWhenDefeated) {
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Heroine(path);
        for (const auto& clip : rig.Data()->Clips()) {
            SCOPED_TRACE(clip.Name());
            for (int i = 0; i <= 10; ++i) {
                // Eleven samples, both ends included: a clip of 0.5 seconds is looked at every
                // 0.05 seconds. The limit of -4 allows for a small dip of the drawn outline.
                PoseAt(rig, clip.Name(), clip.Duration() * static_cast<float>(i) / 10.0f);
                EXPECT_GT(DrawnBounds(rig.gameObject()).y, -4.0f) << "at " << i << "/10";
            }
        }
        PoseAt(rig, "DeathIdle", 0.0f);
        const engine::Rect lying = DrawnBounds(rig.gameObject());
        // The three limits work together: touching the floor, low and wide. A kneeling pose could
        // meet the first and still fail the other two.
        EXPECT_LT(lying.y, 4.0f);
        EXPECT_LT(lying.height, 130.0f) << "flat on the floor";
        EXPECT_GT(lying.width, 220.0f);
    }
}

// ---- enemies

class EnemyBodies : public RigFixture {};

// This test's own grouping: the looks whose two attack clips must carry contact events. A new look
// of that kind has to be added here, or it is held to attack clips without events.
bool Brute(EnemyLook _look) { return _look == EnemyLook::Scuba || _look == EnemyLook::Tank; }

TEST_F(EnemyBodies, HaveExactlyTheClipsAndEventsTheirKindPlays) {
    const std::map<std::string, Events> shared{
        {"Idle", {}},       {"AttackEnd", {}},    {"BlockEnter", {}}, {"Block", {}},     {"BlockExit", {}},
        {"TakeHitNormal", {}}, {"TakeHitBlock", {}}, {"TakeHitEnd", {}}, {"StunEnter", {}}, {"Stun", {}},
        {"StunExit", {}},   {"Death", {}},        {"DeathIdle", {}}};
    for (EnemyLook look : content::battle::AllEnemyLooks) {
        SCOPED_TRACE(content::battle::EnemyLookName(look));
        // A fresh copy for each look, so the attack clips added below do not carry over to the
        // next one.
        std::map<std::string, Events> expected = shared;
        // Three kinds share the common clips and differ in their attacks: spinners have a single
        // Attack with four events, brutes two attacks with a contact each, and the remaining looks
        // two attacks without events.
        if (content::battle::UsesSpinAttack(look)) {
            expected["Attack"] = {"BlinkStart", "BlinkStop", "AttackHit", "AttackOver"};
        } else if (Brute(look)) {
            expected["Attack1"] = {"Attack1Contact"};
            expected["Attack2"] = {"Attack2Contact"};
        } else {
            expected["Attack1"] = {};
            expected["Attack2"] = {};
        }
        const content::battle::EnemyBody body = content::battle::BuildEnemyBody(*world, look);
        // A newly built body must already be looping Idle. This has to be read before BonesAt is
        // used further down, since posing replaces what plays on track 0.
        ASSERT_NE(body.skeleton->GetCurrent(0), nullptr);
        EXPECT_EQ(body.skeleton->GetCurrent(0)->AnimationName(), "Idle");
        EXPECT_TRUE(body.skeleton->GetCurrent(0)->Loop());
        std::set<std::string> names;
        for (const auto& [clip, events] : expected) {
            SCOPED_TRACE(clip);
            names.insert(clip);
            const engine::ClipData* data = body.skeleton->FindClip(clip);
            ASSERT_NE(data, nullptr);
            EXPECT_GT(data->Duration(), 0.1f);
            EXPECT_EQ(EventNames(*data), events);
            // Tests the looping rule both ways: true for these four names and false for the other
            // clips, attacks included.
            EXPECT_EQ(content::battle::IsLoopingEnemyClip(clip), clip == "Idle" || clip == "Block" || clip == "Stun" || clip == "DeathIdle");
        }
        EXPECT_EQ(ClipNames(*body.skeleton), names);
        for (std::string_view loop : {"Idle", "Block", "Stun", "DeathIdle"}) {
            SCOPED_TRACE(std::string(loop) + " loops without a seam");
            ExpectSamePose(BonesAt(*body.skeleton, loop, 0.0f), BonesAt(*body.skeleton, loop, body.skeleton->GetClipDuration(loop)));
        }
    }
}

// The contact must come between 0.6 and 0.9 seconds, and more than 0.2 seconds of clip must remain
// after it. A contact at 0.8 therefore needs a clip longer than 1.0 second.
TEST_F(EnemyBodies, BrutesTelegraphBeforeTheirContact) {
    for (EnemyLook look : {EnemyLook::Scuba, EnemyLook::Tank}) {
        SCOPED_TRACE(content::battle::EnemyLookName(look));
        const content::battle::EnemyBody body = content::battle::BuildEnemyBody(*world, look);
        for (int n : {1, 2}) {
            const std::string clip = "Attack" + std::to_string(n);
            SCOPED_TRACE(clip);
            const engine::ClipData& data = *body.skeleton->FindClip(clip);
            const float contact = EventTime(data, clip + "Contact");
            EXPECT_GE(contact, 0.6f);
            EXPECT_LE(contact, 0.9f);
            EXPECT_LT(contact, data.Duration() - 0.2f) << "the blow is followed through";
            // The wind-up is visible: the body is well away from its idle pose halfway to the blow.
            const auto idle = BonesAt(*body.skeleton, "Idle", 0.0f);
            // The sample is taken at 60 percent of the contact time, so for a contact at 0.75
            // seconds the pose at 0.45 is compared with Idle.
            const auto windup = BonesAt(*body.skeleton, clip, contact * 0.6f);
            float moved = 0.0f;
            // Takes the largest distance that a sampled point has moved. A wind-up that swings one
            // limb far is enough; the whole body need not move.
            for (std::size_t i = 0; i < idle.size(); ++i) moved = std::max(moved, Vec2::Distance(idle[i], windup[i]));
            EXPECT_GT(moved, 60.0f);
        }
    }
}

// Searches the body's mesh, itself included, with an explicit stack and returns the renderer of
// the first object whose name starts with "Glow". The result is null if there is no such object,
// so the caller checks it before use.
engine::Renderer* GlowOf(const content::battle::EnemyBody& _body) {
    std::vector<engine::Transform*> open{&_body.mesh->transform()};
    while (!open.empty()) {
        engine::Transform* node = open.back();
        open.pop_back();
        // rfind limited to position 0 is a prefix test, so a name that merely contains the word
        // further on does not match.
        if (node->gameObject().name.rfind("Glow", 0) == 0) return node->gameObject().GetComponent<engine::Renderer>();
        for (engine::Transform* child : node->Children()) open.push_back(child);
    }
    return nullptr;
}

// The attack is one clip with two repeatable stretches, BlinkStart to BlinkStop and AttackHit to
// AttackOver. Each must begin and end in the same pose for a jump back to go unseen, and the
// strict order of the events keeps the stretches from overlapping.
TEST_F(EnemyBodies, SpinnersBlinkBetweenSeamlessRepeatsAndRepeatTheirBlowsSeamlessly) {
    for (EnemyLook look : {EnemyLook::Spinner, EnemyLook::Driller, EnemyLook::Tutorial}) {
        SCOPED_TRACE(content::battle::EnemyLookName(look));
        const content::battle::EnemyBody body = content::battle::BuildEnemyBody(*world, look);
        SkeletalAnimation& rig = *body.skeleton;
        const engine::ClipData& attack = *rig.FindClip("Attack");
        const float blinkStart = EventTime(attack, "BlinkStart"), blinkStop = EventTime(attack, "BlinkStop");
        const float hit = EventTime(attack, "AttackHit"), over = EventTime(attack, "AttackOver");
        EXPECT_LT(blinkStart, blinkStop);
        EXPECT_LT(blinkStop, hit);
        EXPECT_LT(hit, over);
        EXPECT_LT(over, attack.Duration());
        {
            SCOPED_TRACE("each further blink jumps from BlinkStop back to BlinkStart");
            ExpectSamePose(BonesAt(rig, "Attack", blinkStart), BonesAt(rig, "Attack", blinkStop));
        }
        {
            SCOPED_TRACE("each further blow jumps from AttackOver back to AttackHit");
            ExpectSamePose(BonesAt(rig, "Attack", hit), BonesAt(rig, "Attack", over));
        }
        {
            SCOPED_TRACE("the attack ends where Idle begins");
            ExpectSamePose(BonesAt(rig, "Attack", attack.Duration()), BonesAt(rig, "Idle", 0.0f));
        }
        engine::Renderer* glow = GlowOf(body);
        ASSERT_NE(glow, nullptr);
        // An inactive glow counts as fully dark, so the clip may hide it by switching it off or by
        // fading it. The value is read at the time of the call, so call this after each PoseAt.
        const auto lit = [glow] { return glow->gameObject().ActiveInHierarchy() ? glow->color.a : 0.0f; };
        // Halfway through the blink the glow must be bright: with a blink from 0.2 to 0.4 seconds
        // that is the pose at 0.3.
        PoseAt(rig, "Attack", (blinkStart + blinkStop) * 0.5f);
        EXPECT_GT(lit(), 0.5f) << "the wind-up flashes";
        PoseAt(rig, "Attack", blinkStart);
        EXPECT_LT(lit(), 0.05f);
        PoseAt(rig, "Idle", 0.3f);
        EXPECT_LT(lit(), 0.05f) << "and stays dark otherwise";
    }
}

TEST_F(EnemyBodies, TheTrainingDummysBlowLandsInsideTheBlockLessonsWindow) {
    const content::battle::EnemyBody body = content::battle::BuildEnemyBody(*world, EnemyLook::Tutorial);
    const float hit = EventTime(*body.skeleton->FindClip("Attack"), "AttackHit");
    // The perfect-block lesson stops the game 1.2 s into the attack to ask for the block, and the
    // block lesson reads the heroine's health 1.5 s into it: the blow falls between, a few frames
    // clear of both.
    EXPECT_GT(hit, game::DesignValues::Tutorial::PerfectBlockTime + 0.1f);
    // With the lesson times named above, the margins leave the blow a window from 1.3 to 1.4
    // seconds. Moving either constant or the AttackHit event can break the lesson, so change them
    // together.
    EXPECT_LT(hit, game::DesignValues::Tutorial::TelegraphTime - 0.1f);
}

// Covers where a body stands, how its shadows lie and whether a clip pushes it through the floor.
// The standing checks come first because the sweep over the clips leaves the rig in another pose.
TEST_F(EnemyBodies, StandOnTheRoomFloorWherePlacedAndFlyersHoverAboveIt) {
    for (EnemyLook look : content::battle::AllEnemyLooks) {
        SCOPED_TRACE(content::battle::EnemyLookName(look));
        // The second room lies far from the origin, so a placement that ignores the room's centre
        // is caught: the body must appear around x 6656, not 512.
        for (Vec2 centre : {Vec2{0.0f, 0.0f}, Vec2{6144.0f, 0.0f}}) {
            const content::battle::EnemyBody body = Place(look, centre, 512.0f);
            StepFrames(1);
            const float floor = centre.y + content::battle::FloorY;
            const engine::Rect drawn = DrawnBounds(*body.mesh);
            // Limbs and weapons make the outline uneven, so its middle may stray by 35 percent of
            // its width: a body 200 units wide may be off by 70.
            EXPECT_NEAR(drawn.x + drawn.width * 0.5f, centre.x + 512.0f, drawn.width * 0.35f) << "at its spot";
            if (content::battle::IsFlyer(look)) {
                EXPECT_GT(drawn.y, floor + 30.0f) << "hovering";
            } else {
                EXPECT_NEAR(drawn.y, floor, 6.0f) << "feet on the floor";
            }
            // Both shadows belong on the floor itself, for flyers too, however high the body
            // hovers.
            EXPECT_NEAR(body.shadow->transform().GetPosition().y, floor, 0.5f);
            EXPECT_NEAR(body.deathShadow->transform().GetPosition().y, floor, 0.5f);
            // Every moment of every clip stays above the floor.
            for (const auto& clip : body.skeleton->Data()->Clips())
                for (int i = 0; i <= 8; ++i) {
                    // Nine samples per clip, from the first frame to the last. This limit holds
                    // for flyers and walkers alike.
                    PoseAt(*body.skeleton, clip.Name(), clip.Duration() * static_cast<float>(i) / 8.0f);
                    EXPECT_GT(DrawnBounds(*body.mesh).y, floor - 8.0f) << clip.Name() << " at " << i << "/8";
                }
            // Removed before the body for the next centre is placed, so the two never stand in the
            // world together.
            world->Destroy(body.root);
            StepFrames(1);
        }
    }
}

// Brackets the slam from both sides: at 40 percent of Attack1 the lowest drawn point is still more
// than 60 units up, and by 60 percent it is within 15 units of the floor. For a clip of one second
// the fall therefore ends between 0.4 and 0.6 seconds.
TEST_F(EnemyBodies, FlyersSlamToTheFloorAtSixtyPercentOfTheirGroundPound) {
    for (EnemyLook look : {EnemyLook::Squid, EnemyLook::Viduri}) {
        SCOPED_TRACE(content::battle::EnemyLookName(look));
        const content::battle::EnemyBody body = Place(look);
        const float floor = content::battle::FloorY;
        const float length = body.skeleton->GetClipDuration("Attack1");
        PoseAt(*body.skeleton, "Attack1", length * 0.6f);
        EXPECT_LT(DrawnBounds(*body.mesh).y, floor + 15.0f);
        PoseAt(*body.skeleton, "Attack1", length * 0.4f);
        EXPECT_GT(DrawnBounds(*body.mesh).y, floor + 60.0f) << "still aloft while it rises";
        ASSERT_NE(body.projectileSpawn, nullptr);
        const Vec2 spawn = body.projectileSpawn->transform().GetPosition();
        // Enemies stand to the right of the room's centre, so the heroine's side is the one with
        // the smaller x.
        EXPECT_LT(spawn.x, body.root->transform().GetPosition().x) << "projectiles leave from the heroine's side";
        EXPECT_GT(spawn.y, floor + 150.0f);
    }
}

TEST_F(EnemyBodies, CarryTheirWiringAboveAndAroundTheBody) {
    for (EnemyLook look : content::battle::AllEnemyLooks) {
        SCOPED_TRACE(content::battle::EnemyLookName(look));
        const content::battle::EnemyBody body = Place(look);
        StepFrames(1);
        EXPECT_EQ(body.root->name, content::battle::EnemyLookName(look));
        EXPECT_EQ(body.mesh->name, "Mesh");
        // Compared by identity: the pointer handed out by the builder must be the one a search
        // from the root finds, so both ways of reaching it lead to the same component.
        EXPECT_EQ(body.skeleton, body.root->GetComponentInChildren<SkeletalAnimation>());
        // Place depends on this as well, since it lowers the body by half the height of the first
        // renderer it finds.
        EXPECT_EQ(body.body, body.root->GetComponentInChildren<engine::Renderer>()) << "the body is the first renderer";
        EXPECT_EQ(body.stunPos->name, "StunPos");
        EXPECT_FALSE(body.deathShadow->ActiveSelf());
        // An equality of two truth values: flyers must have a spawn point and other looks must
        // not.
        EXPECT_EQ(body.projectileSpawn != nullptr, content::battle::IsFlyer(look));

        const engine::Rect drawn = DrawnBounds(*body.mesh);
        const float top = drawn.y + drawn.height;
        EXPECT_NEAR(body.stunPos->transform().GetPosition().y, top, 60.0f) << "the stars circle the head";
        EXPECT_EQ(body.healthCanvas->name, "Health Canvas");
        // The tallest body carries them a little lower, over its head, to keep them on screen.
        EXPECT_GT(body.healthCanvas->transform().GetPosition().y, top - 80.0f) << "the bars float at the body's top";
        const auto* canvas = body.healthCanvas->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->renderMode, engine::CanvasRenderMode::WorldSpace);

        // The health and stamina bars follow the same layout, so one loop checks each bar with its
        // backing.
        for (const auto& [bar, backing] : {std::pair{body.healthSlider, body.healthSliderBacking},
                                           std::pair{body.staminaSlider, body.staminaSliderBacking}}) {
            ASSERT_NE(bar, nullptr);
            ASSERT_NE(backing, nullptr);
            const auto children = bar->transform().Children();
            // Guards the reads of children 1 and 2 below.
            ASSERT_GE(children.size(), 3u);
            EXPECT_EQ(&children[1]->gameObject(), &backing->gameObject()) << "the backing bar is child 1";
            // Drawn in hierarchy order: the backing comes before the fill, so it shows behind it.
            ASSERT_NE(bar->fillRect.Get(), nullptr);
            // The fill hangs under child 2 and so is drawn after the backing, child 1. Reordering
            // the bar's children would put the backing over the fill.
            EXPECT_EQ(bar->fillRect->transform().GetParent(), children[2]);
            EXPECT_FALSE(bar->interactable);
            EXPECT_FALSE(backing->interactable);
            EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
        }
    }
}

TEST_F(EnemyBodies, LooksDifferInSizeAndShape) {
    std::map<EnemyLook, engine::Rect> idle;
    for (EnemyLook look : content::battle::AllEnemyLooks) {
        const content::battle::EnemyBody body = content::battle::BuildEnemyBody(*world, look);
        PoseAt(*body.skeleton, "Idle", 0.0f);
        idle[look] = DrawnBounds(*body.mesh);
    }
    // Starting the inner loop one past the outer visits each pair of looks once and never compares
    // a look with itself.
    for (auto a = idle.begin(); a != idle.end(); ++a)
        for (auto b = std::next(a); b != idle.end(); ++b) {
            SCOPED_TRACE(std::string(content::battle::EnemyLookName(a->first)) + " against " +
                         std::string(content::battle::EnemyLookName(b->first)));
            // Differences in width and height are added up: boxes of 200 by 300 and 206 by 305
            // differ by 11 and fail, while 207 by 306 gives 13 and passes.
            EXPECT_GT(std::abs(a->second.width - b->second.width) + std::abs(a->second.height - b->second.height), 12.0f);
        }
    EXPECT_GT(idle[EnemyLook::Tank].height, idle[EnemyLook::Scuba].height * 1.2f) << "the big brute is bigger";
    // Compares areas, so the boss may be larger in either direction: against a squid of 200 by 200
    // it must cover more than 72000 square units.
    EXPECT_GT(idle[EnemyLook::Viduri].height * idle[EnemyLook::Viduri].width,
              1.8f * idle[EnemyLook::Squid].height * idle[EnemyLook::Squid].width)
        << "the boss dwarfs the squid";
}

// ---- heroine strike effects

class HeroineStrikeEffects : public RigFixture {
protected:
    void SetUp() override { content::RegisterEffects(); }
};

// Strikes are placed at the heroine's feet and never mirrored: the art itself must sit ahead of
// her, the slashes at chest height, the lightning on the floor in front of her.
TEST_F(HeroineStrikeEffects, LandAheadOfTheHeroineNotAtHerFeet) {
    using game::BEffectsPool;
    // One effect template with the clips to look at. atChest adds the height check, which the two
    // lightning effects leave out.
    struct Strike {
        std::string_view path;
        std::vector<std::string_view> clips;
        bool atChest;
    };
    const std::vector<Strike> strikes{
        {BEffectsPool::CinderjackAttackPath, {"Attack1", "Attack2", "Attack3", "ChargeAttack"}, true},
        {BEffectsPool::ZipstreakAttackPath, {"Attack1", "Attack2", "Attack3", "ChargeAttack"}, true},
        {BEffectsPool::VoltcragAttackPath, {"Lightning1", "Lightning2", "Lightning3"}, false},
        {BEffectsPool::VoltcragChargeAttackPath, {"animation"}, false},
    };
    for (const Strike& strike : strikes) {
        engine::GameObject* effect = engine::Templates::Instantiate(strike.path);
        ASSERT_NE(effect, nullptr) << strike.path;
        // Put at the origin, so the drawn coordinates below read directly as distances from the
        // heroine's feet.
        effect->transform().SetPosition({});
        auto* rig = effect->GetComponentInChildren<SkeletalAnimation>();
        ASSERT_NE(rig, nullptr) << strike.path;
        for (std::string_view clip : strike.clips) {
            SCOPED_TRACE(std::string(strike.path) + " " + std::string(clip));
            // Measured 30 percent into the clip, which is 0.15 seconds for a clip of 0.5.
            // DrawnBounds skips faded shapes, so the moment chosen has to be one where the strike
            // is showing.
            PoseAt(*rig, clip, rig->FindClip(clip)->Duration() * 0.3f);
            const engine::Rect drawn = DrawnBounds(*effect);
            // The middle of the picture counts, not its near edge: a slash reaching from x 40 to x
            // 240 has its middle at 140 and passes.
            EXPECT_GT(drawn.x + drawn.width * 0.5f, 100.0f) << "ahead of her";
            if (strike.atChest) {
                EXPECT_GT(drawn.y + drawn.height * 0.5f, 120.0f) << "at her chest";
            }
        }
    }
}

}  // namespace
