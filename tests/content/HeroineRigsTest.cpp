#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/characters/CharacterContent.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Templates.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::SkeletalAnimation;

const std::vector<std::string_view> HeroinePaths{content::CharacterPaths::Cinderjack, content::CharacterPaths::Zipstreak,
                                                 content::CharacterPaths::Voltcrag};

class HeroineRigs : public testing_support::WorldFixture {
protected:
    void SetUp() override { content::RegisterCharacters(); }

    SkeletalAnimation& Spawn(std::string_view _path) {
        engine::GameObject* root = engine::Templates::Instantiate(_path);
        EXPECT_NE(root, nullptr);
        // Measured from her feet: the template raises her for the navigation party's offset.
        root->transform().localPosition = {};
        return *root->GetComponent<SkeletalAnimation>();
    }

    // Poses the rig at a moment of a clip and reads where every bone is and where it points.
    static std::vector<engine::Vec2> BonesAt(SkeletalAnimation& _rig, std::string_view _clip, float _time) {
        _rig.SetAnimation(0, _clip, false)->SetTrackTime(_time);
        _rig.ApplyPose();
        std::vector<engine::Vec2> points;
        for (const auto& bone : _rig.Data()->Bones()) {
            const engine::Transform* t = _rig.transform().FindInDescendants(bone.name);
            points.push_back(t->TransformPoint({0.0f, 0.0f}));
            points.push_back(t->TransformPoint({40.0f, 0.0f}));
        }
        return points;
    }

    // The box around everything the rig draws, in world units.
    static engine::Rect DrawnBounds(SkeletalAnimation& _rig) {
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const auto* shapes : _rig.gameObject().GetComponentsInChildren<engine::ShapeRenderer>()) {
            const auto box = shapes->WorldBounds();
            if (!box) continue;
            minX = std::min(minX, box->x);
            minY = std::min(minY, box->y);
            maxX = std::max(maxX, box->x + box->width);
            maxY = std::max(maxY, box->y + box->height);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

void ExpectSamePose(const std::vector<engine::Vec2>& _a, const std::vector<engine::Vec2>& _b) {
    ASSERT_EQ(_a.size(), _b.size());
    for (std::size_t i = 0; i < _a.size(); ++i) {
        EXPECT_NEAR(_a[i].x, _b[i].x, 0.5f) << "bone " << i;
        EXPECT_NEAR(_a[i].y, _b[i].y, 0.5f) << "bone " << i;
    }
}

TEST_F(HeroineRigs, EachHasTheNavigationClipsWithFootstepsOnlyWhileRunning) {
    struct Expect {
        std::string_view clip;
        std::size_t footsteps;
    };
    const Expect clips[] = {{"RunStart", 1}, {"Run", 2}, {"RunStop", 2}, {"Idle", 0}};
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Spawn(path);
        EXPECT_EQ(rig.gameObject().name, path.substr(path.rfind('/') + 1));
        for (const Expect& expect : clips) {
            SCOPED_TRACE(expect.clip);
            const engine::ClipData* clip = rig.FindClip(expect.clip);
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->Duration(), 0.2f);
            EXPECT_EQ(clip->FindEventsWithName("Footstep").size(), expect.footsteps);
        }
        ASSERT_NE(rig.GetCurrent(0), nullptr);
        EXPECT_EQ(rig.GetCurrent(0)->AnimationName(), "Idle");
        EXPECT_TRUE(rig.GetCurrent(0)->Loop());
    }
}

TEST_F(HeroineRigs, RunningFiresAFootstepForEveryFootStrike) {
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Spawn(path);
        std::vector<int> feet;
        rig.KeyedEvent.Add([&](engine::TrackEntry&, const engine::ClipEvent& _event) {
            if (_event.name == "Footstep") feet.push_back(_event.intValue);
        });
        rig.SetAnimation(0, "Run", true);
        // Three strides, stopping short of the fourth one's first strike.
        StepSeconds(rig.GetClipDuration("Run") * 3.0f - 0.05f);
        EXPECT_EQ(feet, (std::vector<int>{0, 1, 0, 1, 0, 1}));
        world->Destroy(&rig.gameObject());
        StepFrames(1);
    }
}

TEST_F(HeroineRigs, ClipsJoinWithoutAJump) {
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Spawn(path);
        const float run = rig.GetClipDuration("Run"), idle = rig.GetClipDuration("Idle");
        {
            SCOPED_TRACE("Run loops");
            ExpectSamePose(BonesAt(rig, "Run", 0.0f), BonesAt(rig, "Run", run));
        }
        {
            SCOPED_TRACE("Idle loops");
            ExpectSamePose(BonesAt(rig, "Idle", 0.0f), BonesAt(rig, "Idle", idle));
        }
        {
            SCOPED_TRACE("Idle into RunStart");
            ExpectSamePose(BonesAt(rig, "Idle", 0.0f), BonesAt(rig, "RunStart", 0.0f));
        }
        {
            SCOPED_TRACE("RunStart into Run");
            ExpectSamePose(BonesAt(rig, "RunStart", rig.GetClipDuration("RunStart")), BonesAt(rig, "Run", 0.0f));
        }
        {
            SCOPED_TRACE("RunStop into Idle");
            ExpectSamePose(BonesAt(rig, "RunStop", rig.GetClipDuration("RunStop")), BonesAt(rig, "Idle", 0.0f));
        }
    }
}

TEST_F(HeroineRigs, StandAboutThreeHundredTallWithFeetOnTheGroundThroughTheStride) {
    for (std::string_view path : HeroinePaths) {
        SCOPED_TRACE(path);
        SkeletalAnimation& rig = Spawn(path);
        rig.SetAnimation(0, "Idle", true);
        rig.ApplyPose();
        const engine::Rect standing = DrawnBounds(rig);
        EXPECT_NEAR(standing.y, 0.0f, 1.5f) << "feet at the origin";
        EXPECT_GT(standing.height, 280.0f);
        EXPECT_LT(standing.height, 330.0f);

        // Never below the ground, and touching it at each strike.
        const float stride = rig.GetClipDuration("Run");
        float lowest = 1e9f;
        for (int i = 0; i < 24; ++i) {
            rig.SetAnimation(0, "Run", true)->SetTrackTime(stride * static_cast<float>(i) / 24.0f);
            rig.ApplyPose();
            const float bottom = DrawnBounds(rig).y;
            EXPECT_GT(bottom, -2.0f) << "at " << i << "/24 of the stride";
            lowest = std::min(lowest, bottom);
        }
        EXPECT_LT(lowest, 2.0f);
    }
}

TEST_F(HeroineRigs, ThreeDifferentSilhouettes) {
    std::vector<engine::Rect> running;
    for (std::string_view path : HeroinePaths) {
        SkeletalAnimation& rig = Spawn(path);
        rig.SetAnimation(0, "Run", true)->SetTrackTime(rig.GetClipDuration("Run") * 0.25f);
        rig.ApplyPose();
        running.push_back(DrawnBounds(rig));
    }
    for (std::size_t a = 0; a < running.size(); ++a)
        for (std::size_t b = a + 1; b < running.size(); ++b) {
            SCOPED_TRACE(std::string(HeroinePaths[a]) + " against " + std::string(HeroinePaths[b]));
            const float dw = std::abs(running[a].width - running[b].width), dh = std::abs(running[a].height - running[b].height);
            EXPECT_GT(dw + dh, 8.0f);
        }
}

}  // namespace
