#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Keyframe.h"

using namespace engine;

TEST(Keyframe, SampleFollowsTheLeftKeysCurveAndHoldsOutsideTheKeys) {
    struct Case {
        const char* label;
        Curve curve;
        float time;
        float expected;
    };
    // Keys 10 at 1 s and 20 at 3 s; the curve sits on the first key.
    const std::vector<Case> cases{
        {"before the first key", Curve::Linear, 0.0f, 10.0f},
        {"on the first key", Curve::Linear, 1.0f, 10.0f},
        {"linear half way", Curve::Linear, 2.0f, 15.0f},
        {"stepped half way", Curve::Stepped, 2.0f, 10.0f},
        {"stepped just before the next key", Curve::Stepped, 2.999f, 10.0f},
        {"stepped on the next key", Curve::Stepped, 3.0f, 20.0f},
        {"quad in half way", Curve::QuadIn, 2.0f, 12.5f},
        {"quad out half way", Curve::QuadOut, 2.0f, 17.5f},
        {"after the last key", Curve::QuadIn, 9.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<Keyframe<float>> keys{{1.0f, 10.0f, c.curve}, {3.0f, 20.0f}};
        EXPECT_NEAR(SampleKeys(keys, c.time), c.expected, 1e-4f);
    }
}

TEST(Keyframe, SwitchesChangeOnlyWhenTheNextKeyIsReached) {
    const std::vector<Keyframe<bool>> keys{{0.0f, true}, {0.5f, false}, {0.75f, true}};
    EXPECT_TRUE(SampleKeys(keys, 0.49f));
    EXPECT_FALSE(SampleKeys(keys, 0.5f));
    EXPECT_FALSE(SampleKeys(keys, 0.74f));
    EXPECT_TRUE(SampleKeys(keys, 2.0f));
}
