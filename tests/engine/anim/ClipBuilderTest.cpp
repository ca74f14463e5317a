#include <gtest/gtest.h>

#include "engine/anim/ClipBuilder.h"

using namespace engine;

TEST(ClipBuilder, GathersRepeatedCallsForOneBoneIntoSortedKeys) {
    const ClipData clip = ClipBuilder("Idle", 1.0f)
                              .Rotate("Arm", {{1.0f, 0.0f}, {0.0f, 0.0f}})
                              .Rotate("Arm", {{0.5f, 30.0f}})
                              .Translate("Body", {{0.0f, {0, 0}}})
                              .Build();
    ASSERT_EQ(clip.BoneTimelines().size(), 2u);
    const BoneTimeline& arm = clip.BoneTimelines()[0];
    EXPECT_EQ(arm.bone, "Arm");
    ASSERT_EQ(arm.rotate.size(), 3u);
    EXPECT_FLOAT_EQ(arm.rotate[1].time, 0.5f);
    EXPECT_FLOAT_EQ(SampleKeys(arm.rotate, 0.25f), 15.0f);
}
