#include "engine/render/TextDirection.h"

#include <gtest/gtest.h>

#include "engine/render/RichText.h"
#include "engine/render/TextMeasure.h"

namespace {

using engine::TextDirection;
using engine::TextDirections;

TEST(TextDirections, TheFirstLetterWithADirectionDecides) {
    struct Case {
        const char* text;
        TextDirection first;
        bool anyRightToLeft;
    };
    for (const Case& c : {Case{"Play", TextDirection::LeftToRight, false}, Case{"العب", TextDirection::RightToLeft, true},
                          Case{"120 قتال", TextDirection::RightToLeft, true}, Case{"Skerry العب", TextDirection::LeftToRight, true},
                          Case{"42 !", TextDirection::Neutral, false}, Case{"שלום", TextDirection::RightToLeft, true},
                          Case{"\xff\xfe broken", TextDirection::LeftToRight, false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextDirections::FirstStrong(c.text), c.first);
        EXPECT_EQ(TextDirections::HasRightToLeft(c.text), c.anyRightToLeft);
    }
    EXPECT_STREQ(TextDirections::RightToLeftScript("العب"), "Arab");
    EXPECT_STREQ(TextDirections::RightToLeftScript("שלום"), "Hebr");
}

TEST(TextDirections, AnArabicParagraphIsLaidOutFromTheRightWhateverTheLabelSays) {
    engine::TextMeasure::Install([](std::string_view _t, float _size, bool) {
        return engine::Vec2{static_cast<float>(_t.size()) * _size * 0.25f, _size};
    });
    engine::TextStyle style;
    style.size = 20.0f;
    // "قتال سريع": the first word is the rightmost; the line sits at the right of the box.
    const engine::TextLayout layout = engine::RichText::Layout("قتال سريع", style, {400.0f, 0.0f});
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[0].text, "قتال");
    EXPECT_GT(layout.runs[0].position.x, layout.runs[1].position.x);
    EXPECT_NEAR(layout.runs[0].position.x + engine::TextMeasure::Measure("قتال", 20.0f).x, 400.0f, 0.5f);
    engine::TextMeasure::Install({});
}

}  // namespace
