#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipBuilder.h"

using namespace engine;

namespace {

std::vector<float> Times(const std::vector<ClipEvent>& _events) {
    std::vector<float> times;
    for (const ClipEvent& e : _events) times.push_back(e.time);
    return times;
}

}  // namespace

TEST(ClipData, EventQueriesAnswerInTimelineOrderWhateverTheAuthoringOrder) {
    const ClipData clip = ClipBuilder("ChargeAttack", 1.5f)
                              .Event("ChargeEnd", 0.9f)
                              .Event(ClipEvent{"Contact", 1.2f, 2, 0.5f, "heavy"})
                              .Event("ChargeStart", 0.3f)
                              .Event("Contact", 0.6f)
                              .Build();

    EXPECT_EQ(Times(clip.Events()), (std::vector<float>{0.3f, 0.6f, 0.9f, 1.2f}));
    const std::vector<ClipEvent> contacts = clip.FindEventsWithName("Contact");
    EXPECT_EQ(Times(contacts), (std::vector<float>{0.6f, 1.2f}));
    EXPECT_EQ(contacts[1].intValue, 2);
    EXPECT_EQ(contacts[1].stringValue, "heavy");

    ASSERT_TRUE(clip.FindEventWithName("Contact").has_value());
    EXPECT_FLOAT_EQ(clip.FindEventWithName("Contact")->time, 0.6f);
    EXPECT_FALSE(clip.FindEventWithName("VFXTrigger").has_value());
    EXPECT_TRUE(clip.FindEventsWithName("VFXTrigger").empty());
}
