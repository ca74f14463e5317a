#include <gtest/gtest.h>

#include "engine/anim/ClipBuilder.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(SkeletonData, ClipQueriesByName) {
    SkeletonData data;
    data.Bone("Body").Clip(ClipBuilder("Attack1", 0.6f).Build()).Clip(ClipBuilder("Idle", 2.0f).Build());

    EXPECT_TRUE(data.HasClip("Attack1"));
    EXPECT_FALSE(data.HasClip("Attack4"));
    EXPECT_FLOAT_EQ(data.ClipDuration("Idle"), 2.0f);
    const ClipData* idle = data.FindClip("Idle");
    data.Clip(ClipBuilder("Run", 0.5f).Build());
    EXPECT_EQ(data.FindClip("Idle"), idle) << "adding clips leaves those handed out in place";

    LogCapture log;
    EXPECT_FLOAT_EQ(data.ClipDuration("StunExit"), 0.0f);
    EXPECT_TRUE(log.Contains("StunExit"));
}
