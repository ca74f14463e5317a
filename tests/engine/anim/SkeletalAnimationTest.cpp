#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/BoneObjects.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::ClipBuilder;
using engine::ClipEvent;
using engine::Color;
using engine::Curve;
using engine::GameObject;
using engine::TrackEntry;
using engine::Vec2;
using Rig = engine::SkeletalAnimation;

// A renderer that draws nothing: the tests read its colour.
class Swatch : public engine::Renderer {
public:
    void Draw(engine::DrawList&, const engine::Camera2D&) const override {}
};

// Deltas that are exact in binary, so event and loop boundaries land where the tests say.
constexpr double Sixteenth = 1.0 / 16.0;

void ExpectColor(Color _actual, Color _expected) {
    EXPECT_NEAR(_actual.r, _expected.r, 1e-5f);
    EXPECT_NEAR(_actual.g, _expected.g, 1e-5f);
    EXPECT_NEAR(_actual.b, _expected.b, 1e-5f);
    EXPECT_NEAR(_actual.a, _expected.a, 1e-5f);
}

std::shared_ptr<engine::SkeletonData> MakeData() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->Bone("Body", "", {0, 120})
        .Bone("Arm", "Body", {10, 30}, 15.0f, {0.5f, 0.5f})
        .Part("Glow")
        .Clip(ClipBuilder("Move", 1.0f)
                  .Translate("Body", {{0.0f, {0, 0}}, {1.0f, {100, 0}}})
                  .Rotate("Arm", {{0.0f, 0.0f, Curve::Stepped}, {0.5f, 90.0f}})
                  .Scale("Arm", {{0.0f, {2, 2}}})
                  .Build())
        .Clip(ClipBuilder("Lift", 1.0f).Translate("Body", {{0.0f, {0, 50}}}).Build())
        .Clip(ClipBuilder("Beat", 1.0f).Event("Start", 0.0f).Event("Mid", 0.5f).Event("End", 1.0f).Build())
        .Clip(ClipBuilder("Pulse", 0.25f).Event("A", 0.0f).Event("B", 0.125f).Event("C", 0.25f).Build())
        .Clip(ClipBuilder("Short", 0.25f).Event("Short", 0.0f).Build())
        .Clip(ClipBuilder("Spin", 1.0f).Event("Hit", 0.25f).Event("Over", 0.5f).Build())
        .Clip(ClipBuilder("Flash", 1.0f)
                  .Tint("Glow", {{0.0f, Color{1, 1, 0, 1}}})
                  .Alpha("Glow", {{0.0f, 0.5f}})
                  .Visible("Glow", {{0.0f, true}, {0.5f, false}})
                  .Build());
    return data;
}

class SkeletalAnimation : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        root = world->CreateObject("Hero");
        engine::CreateBoneObjects(*root, *data);
        body = root->transform().Find("Body")->gameObject().AddComponent<Swatch>();
        body->color = {0.5f, 0.5f, 0.5f, 1.0f};
        GameObject* glowObject = world->CreateObject("Glow", root->transform().Find("Body/Arm"));
        glow = glowObject->AddComponent<Swatch>();
        glow->color = {1, 1, 1, 0.8f};
        rig = root->AddComponent<Rig>(data);
        rig->KeyedEvent.Add([this](TrackEntry&, const ClipEvent& _e) { journal.push_back(_e.name); });
    }

    // Records the entry's Complete and End next to the keyed events.
    void Watch(const std::shared_ptr<TrackEntry>& _entry) {
        ASSERT_TRUE(_entry);
        _entry->Complete.Add([this](TrackEntry& _e) { journal.push_back("complete " + _e.AnimationName()); });
        _entry->End.Add([this](TrackEntry& _e) { journal.push_back("end " + _e.AnimationName()); });
    }

    engine::Transform& Bone(const char* _path) { return *root->transform().Find(_path); }

    std::shared_ptr<engine::SkeletonData> data = MakeData();
    GameObject* root = nullptr;
    Swatch* body = nullptr;
    Swatch* glow = nullptr;
    Rig* rig = nullptr;
    std::vector<std::string> journal;
};

TEST_F(SkeletalAnimation, PosesBonesRelativeToTheSetupPoseWithLinearAndSteppedKeys) {
    rig->SetAnimation(0, "Move", false);
    struct Sample {
        int sixteenths;
        float bodyX;
        float armRotation;
    };
    // Arm: setup 15°, +0 until the stepped key at 0.5 s, then +90. Body: setup x 0, +100 over 1 s.
    const std::vector<Sample> samples{{4, 25.0f, 15.0f}, {4, 50.0f, 105.0f}, {4, 75.0f, 105.0f}, {8, 100.0f, 105.0f}};
    for (const Sample& s : samples) {
        StepFrames(s.sixteenths, Sixteenth);
        SCOPED_TRACE(testing::Message() << "at " << rig->GetCurrent(0)->TrackTime() << " s");
        EXPECT_FLOAT_EQ(Bone("Body").localPosition.x, s.bodyX);
        EXPECT_FLOAT_EQ(Bone("Body").localPosition.y, 120.0f) << "unkeyed channel keeps the setup value";
        EXPECT_FLOAT_EQ(Bone("Body/Arm").localRotation, s.armRotation);
        EXPECT_EQ(Bone("Body/Arm").localScale, (Vec2{1, 1})) << "scale keys multiply the setup scale";
        EXPECT_EQ(Bone("Body/Arm").localPosition, (Vec2{10, 30}));
    }

    rig->ClearTrack(0);
    StepFrames(1);
    EXPECT_EQ(Bone("Body").localPosition, (Vec2{0, 120})) << "a cleared track gives the setup pose back";
    EXPECT_FLOAT_EQ(Bone("Body/Arm").localRotation, 15.0f);
}

TEST_F(SkeletalAnimation, HigherTrackOverridesWhatItKeysAndClearingItRevealsTheLowerTrack) {
    rig->SetAnimation(0, "Move", false);
    rig->SetAnimation(1, "Lift", true);
    StepFrames(8, Sixteenth);
    EXPECT_EQ(Bone("Body").localPosition, (Vec2{0, 170})) << "Lift keys the body's translation";
    EXPECT_FLOAT_EQ(Bone("Body/Arm").localRotation, 105.0f) << "Lift does not key the arm";
    rig->ClearTrack(1);
    StepFrames(1, Sixteenth);
    EXPECT_FLOAT_EQ(Bone("Body").localPosition.x, 56.25f);
}

TEST_F(SkeletalAnimation, EventsFireOnceEachAsThePositionPassesThemIncludingStartAndEnd) {
    Watch(rig->SetAnimation(0, "Beat", false));
    std::vector<float> positions;
    rig->GetCurrent(0)->KeyedEvent.Add([&](TrackEntry& _e, const ClipEvent&) { positions.push_back(_e.TrackTime()); });
    StepSeconds(2.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "Mid", "End", "complete Beat"}));
    EXPECT_EQ(positions, (std::vector<float>{0.0f, 0.5f, 1.0f})) << "a callback reads the event's own position";
    EXPECT_TRUE(rig->GetCurrent(0)->IsComplete());
    EXPECT_FALSE(rig->GetCurrent(0)->IsEnded()) << "a finished clip holds its last frame until replaced";
}

TEST_F(SkeletalAnimation, LoopingEventsFireOncePerPassWhateverTheFrameLength) {
    struct Case {
        const char* label;
        double delta;
        int frames;
    };
    // Every case plays 0.875 to 0.9 s of a 0.25 s loop: three whole passes and the fourth up to B.
    const std::vector<Case> cases{{"60 fps", 1.0 / 60.0, 54}, {"exact sixteenths", Sixteenth, 14},
                                  {"frames longer than a pass", 0.3, 3}};
    const std::vector<std::string> expected{"A", "B", "C", "complete Pulse", "A", "B", "C", "complete Pulse",
                                            "A", "B", "C", "complete Pulse", "A", "B"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::shared_ptr<TrackEntry> pulse = rig->SetAnimation(0, "Pulse", true);
        journal.clear();
        Watch(pulse);
        StepFrames(c.frames, c.delta);
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(SkeletalAnimation, JumpingBackReplaysEventsAndJumpingAheadSkipsThem) {
    // The spinner's pattern: remember the position at "Hit", jump back there at "Over".
    std::shared_ptr<TrackEntry> spin = rig->SetAnimation(0, "Spin", false);
    float hitPosition = 0.0f;
    int repeats = 2;
    spin->KeyedEvent.Add([&](TrackEntry& _e, const ClipEvent& _event) {
        if (_event.name == "Hit") hitPosition = _e.TrackTime();
        if (_event.name == "Over" && repeats-- > 0) _e.SetTrackTime(hitPosition);
    });
    StepSeconds(2.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hit", "Over", "Hit", "Over", "Hit", "Over"}));

    journal.clear();
    Watch(rig->SetAnimation(0, "Beat", false));
    StepFrames(1, Sixteenth);
    rig->GetCurrent(0)->SetTrackTime(0.75f);
    StepFrames(1, Sixteenth);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start"})) << "Mid lies before the new position";
    StepFrames(4, Sixteenth);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "End", "complete Beat"}));
    rig->GetCurrent(0)->SetTrackTime(0.5f);
    StepFrames(8, Sixteenth);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "End", "complete Beat", "Mid", "End", "complete Beat"}))
        << "an event exactly at the jump target fires, and the clip completes again";
}

TEST_F(SkeletalAnimation, QueuedClipTakesOverWhenItsDelayIsReached) {
    struct Case {
        const char* label;
        const char* first;
        bool firstLoops;
        int sixteenthsBeforeAdd;
        float delay;
        float mix;
        // Track time at which the queued clip takes over.
        float takeover;
    };
    const std::vector<Case> cases{
        {"after a clip ends", "Short", false, 0, 0.0f, 0.0f, 0.25f},
        {"before the end by a negative delay", "Short", false, 0, -0.125f, 0.0f, 0.125f},
        {"early enough for its fade to end with the clip", "Short", false, 0, 0.0f, 0.125f, 0.125f},
        {"at a fixed time into the previous clip", "Move", false, 0, 0.5f, 0.0f, 0.5f},
        {"at the end of a loop's current pass", "Pulse", true, 5, 0.0f, 0.0f, 0.5f},
        {"at once when the previous clip already ended", "Short", false, 6, 0.0f, 0.0f, 0.375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        Watch(rig->SetAnimation(0, c.first, c.firstLoops));
        StepFrames(c.sixteenthsBeforeAdd, Sixteenth);
        std::shared_ptr<TrackEntry> queued = rig->AddAnimation(0, "Beat", false, c.delay);
        queued->SetMixDuration(c.mix);
        StepFrames(12 - c.sixteenthsBeforeAdd, Sixteenth);
        ASSERT_EQ(rig->GetCurrent(0), queued);
        EXPECT_FLOAT_EQ(queued->TrackTime(), 0.75f - c.takeover);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "end " + std::string(c.first)), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "Start"), 1);
    }
}

TEST_F(SkeletalAnimation, SetAnimationDropsTheQueue) {
    rig->SetAnimation(0, "Short", false);
    std::shared_ptr<TrackEntry> dropped = rig->AddAnimation(0, "Beat", false, 0.0f);
    rig->SetAnimation(0, "Pulse", true);
    StepFrames(8, Sixteenth);
    EXPECT_EQ(rig->GetCurrent(0)->AnimationName(), "Pulse");
    EXPECT_TRUE(dropped->IsEnded());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Start"), 0);
}

TEST_F(SkeletalAnimation, SwitchInsideOneFrameCarriesTheRestOfTheFrameIntoTheNextClip) {
    Watch(rig->SetAnimation(0, "Short", false));
    Watch(rig->AddAnimation(0, "Pulse", true, 0.0f));
    StepFrames(1, 0.3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Short", "complete Short", "end Short", "A"}));
    EXPECT_NEAR(rig->GetCurrent(0)->TrackTime(), 0.05f, 1e-5f);
}

TEST_F(SkeletalAnimation, AddedToAnEmptyTrackWaitsItsDelayBeforePlaying) {
    std::shared_ptr<TrackEntry> entry = rig->AddAnimation(0, "Move", false, 0.25f);
    StepFrames(3, Sixteenth);
    EXPECT_TRUE(entry->IsWaiting());
    EXPECT_EQ(Bone("Body").localPosition, (Vec2{0, 120})) << "a waiting clip does not pose";
    StepFrames(3, Sixteenth);
    EXPECT_FALSE(entry->IsWaiting());
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.125f);
}

TEST_F(SkeletalAnimation, CompleteFiresAtEveryLoopEndButOnceForAClipThatDoesNotLoop) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        journal.clear();
        Watch(rig->SetAnimation(0, "Short", loop));
        StepFrames(13, Sixteenth);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete Short"), loop ? 3 : 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "end Short"), 0);
        rig->SetAnimation(0, "Beat", false);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "end Short"), 1) << "replacing ends the entry";
    }
}

TEST_F(SkeletalAnimation, CompleteCallbackCanStartTheNextClip) {
    std::shared_ptr<TrackEntry> shortEntry = rig->SetAnimation(0, "Short", false);
    Watch(shortEntry);
    shortEntry->Complete.Add([this](TrackEntry&) { Watch(rig->SetAnimation(0, "Beat", false)); });
    StepFrames(6, Sixteenth);
    EXPECT_EQ(journal, (std::vector<std::string>{"Short", "complete Short", "end Short", "Start"}));
    EXPECT_TRUE(shortEntry->IsEnded());
    EXPECT_FLOAT_EQ(rig->GetCurrent(0)->TrackTime(), 0.125f) << "the new clip starts on the next frame";
}

TEST_F(SkeletalAnimation, SpeedMultipliesRigEntryAndGameClock) {
    struct Case {
        const char* label;
        float rigSpeed;
        float entrySpeed;
        float globalScale;
        bool unscaled;
        float expected;
    };
    const std::vector<Case> cases{
        {"plain", 1, 1, 1, false, 0.5f},          {"rig twice as fast", 2, 1, 1, false, 1.0f},
        {"entry at half speed", 1, 0.5f, 1, false, 0.25f}, {"all combined", 2, 0.5f, 0.5f, false, 0.25f},
        {"game paused", 1, 1, 0, false, 0.0f},    {"unscaled while paused", 1, 1, 0, true, 0.5f},
        {"negative rig speed stops", -1, 1, 1, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        rig->timeScale = c.rigSpeed;
        rig->unscaledTime = c.unscaled;
        engine::Time::SetTimeScale(c.globalScale);
        std::shared_ptr<TrackEntry> entry = rig->SetAnimation(0, "Move", false);
        entry->SetTimeScale(c.entrySpeed);
        StepFrames(8, Sixteenth);
        EXPECT_FLOAT_EQ(entry->TrackTime(), c.expected);
    }
}

TEST_F(SkeletalAnimation, TintMultipliesEveryRendererAndKeepsTheirOwnColours) {
    rig->tint = Color{1, 0, 0, 1};
    StepFrames(1);
    ExpectColor(body->color, {0.5f, 0, 0, 1});
    ExpectColor(glow->color, {1, 0, 0, 0.8f});

    rig->SetAnimation(0, "Flash", false);
    StepFrames(1, Sixteenth);
    // Part colour (yellow, half alpha) times the renderer's own colour times the tint.
    ExpectColor(glow->color, {1, 0, 0, 0.4f});
    EXPECT_TRUE(glow->gameObject().ActiveSelf());

    body->color = {0.2f, 0.2f, 0.2f, 1.0f};  // someone else fades the body
    rig->tint = Color::White();
    StepFrames(8, Sixteenth);
    // A colour set from outside becomes the renderer's own.
    ExpectColor(body->color, {0.2f, 0.2f, 0.2f, 1.0f});
    ExpectColor(glow->color, {1, 1, 0, 0.4f});
    EXPECT_FALSE(glow->gameObject().ActiveSelf()) << "the Glow part is hidden from 0.5 s";
    glow->gameObject().SetActive(true);
    StepFrames(1, Sixteenth);
    EXPECT_TRUE(glow->gameObject().ActiveSelf()) << "visibility is written only when the clip changes it";
}

TEST_F(SkeletalAnimation, NestedRigKeepsItsOwnBonesAndColours) {
    GameObject* effect = world->CreateObject("Effect", &Bone("Body"));
    GameObject* innerBody = world->CreateObject("Body", &effect->transform());
    world->CreateObject("Arm", &innerBody->transform());
    Swatch* innerSwatch = innerBody->AddComponent<Swatch>();
    effect->AddComponent<Rig>(MakeData());
    rig->Rebind();
    rig->tint = Color{0, 1, 0, 1};
    rig->SetAnimation(0, "Move", false);
    StepFrames(8, Sixteenth);
    EXPECT_FLOAT_EQ(Bone("Body").localPosition.x, 50.0f);
    EXPECT_EQ(innerBody->transform().localPosition, (Vec2{0, 120})) << "posed by its own rig only";
    ExpectColor(innerSwatch->color, Color::White());
}

TEST_F(SkeletalAnimation, CrossfadeBlendsFromTheOldPoseOverTheMixDuration) {
    rig->SetAnimation(0, "Lift", true);
    StepFrames(1, Sixteenth);
    std::shared_ptr<TrackEntry> move = rig->SetAnimation(0, "Move", false);
    move->SetMixDuration(0.5f);
    StepFrames(4, Sixteenth);
    // Half way through the fade: Lift gave (0, 170), Move at 0.25 s gives (25, 120).
    EXPECT_NEAR(Bone("Body").localPosition.x, 12.5f, 1e-4f);
    EXPECT_NEAR(Bone("Body").localPosition.y, 145.0f, 1e-4f);
    StepFrames(4, Sixteenth);
    EXPECT_EQ(Bone("Body").localPosition, (Vec2{50, 120}));
}

TEST_F(SkeletalAnimation, CallbackThatDestroysItsRigEndsTheFrameSafely) {
    engine::Ref<Rig> handle = rig;
    std::shared_ptr<TrackEntry> pulse = rig->SetAnimation(0, "Pulse", true);
    Watch(pulse);
    pulse->KeyedEvent.Add([this](TrackEntry&, const ClipEvent& _e) {
        if (_e.name == "A") world->Destroy(root);
    });
    // One frame would pass A, B, C, the loop end and A again.
    StepFrames(1, 0.3);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(journal.empty()) << "nothing more is dispatched once the rig asked to be destroyed";
    EXPECT_FLOAT_EQ(pulse->TrackTime(), 0.0f) << "a held entry stays readable";
    StepFrames(10, 0.3);
}

TEST_F(SkeletalAnimation, CallbackThatDestroysOnlyTheComponentStopsItsTracks) {
    std::shared_ptr<TrackEntry> pulse = rig->SetAnimation(0, "Pulse", true);
    pulse->Complete.Add([this](TrackEntry&) { world->Destroy(rig); });
    StepFrames(1, 0.3);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));
    StepFrames(2);
    EXPECT_EQ(root->GetComponent<Rig>(), nullptr);
}

TEST_F(SkeletalAnimation, ClipQueriesAndMissingClips) {
    EXPECT_TRUE(rig->HasClip("Beat"));
    EXPECT_FALSE(rig->HasClip("Attack9"));
    EXPECT_FLOAT_EQ(rig->GetClipDuration("Pulse"), 0.25f);
    ASSERT_NE(rig->FindClip("Spin"), nullptr);
    EXPECT_EQ(rig->FindClip("Spin")->FindEventsWithName("Hit").size(), 1u);

    engine::LogCapture log;
    EXPECT_EQ(rig->SetAnimation(0, "Attack9", false), nullptr);
    EXPECT_EQ(rig->AddAnimation(0, "Attack9", false, 0.0f), nullptr);
    EXPECT_TRUE(log.Contains("Attack9"));
    EXPECT_EQ(rig->GetCurrent(0), nullptr);
}

}  // namespace
