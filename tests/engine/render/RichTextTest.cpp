#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/TextMeasure.h"

using engine::Color;
using engine::HorizontalAlign;
using engine::RichSpan;
using engine::TextStyle;
using engine::Vec2;
using engine::VerticalAlign;

namespace {

class RichText : public ::testing::Test {
protected:
    // Every character half an em wide (counting UTF-8 bytes is fine for these texts), lines one em tall.
    void SetUp() override {
        engine::TextMeasure::Install([](std::string_view _t, float _size, bool) {
            return Vec2{static_cast<float>(_t.size()) * _size * 0.5f, _size};
        });
    }
    void TearDown() override { engine::TextMeasure::Install({}); }

    // With a size of 10: each character is 5 pixels wide, each line 10 tall.
    static TextStyle Style() {
        TextStyle style;
        style.size = 10.0f;
        return style;
    }
    static std::vector<std::string> Texts(const engine::TextLayout& _layout) {
        std::vector<std::string> texts;
        for (const auto& run : _layout.runs) texts.push_back(run.text);
        return texts;
    }
};

const Color Red = Color::Hex(0xff0000);

TEST_F(RichText, ParsesTagsNestingAndKeepsWhatItDoesNotKnow) {
    struct Case {
        const char* markup;
        std::vector<RichSpan> spans;
    };
    const Case cases[] = {
        {"plain", {{"plain", {}, {}, false}}},
        {"<color=#ffff00>+3", {{"+3", Color{1, 1, 0, 1}, {}, false}}},
        {"<color=#ff000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.0f}, {}, false}}},
        {"<color=red>a</color>b", {{"a", Red, {}, false}, {"b", {}, {}, false}}},
        {"<color=\"Yellow\">y", {{"y", Color{1, 1, 0, 1}, {}, false}}},
        {"<b>x<color=red>y<size=20>z</size></color></b>w",
         {{"x", {}, {}, true}, {"y", Red, {}, true}, {"z", Red, 20.0f, true}, {"w", {}, {}, false}}},
        {"<color=red>a<color=#00ff00>b</color>c", {{"a", Red, {}, false}, {"b", Color{0, 1, 0, 1}, {}, false}, {"c", Red, {}, false}}},
        {"<i>keep</i>", {{"<i>keep</i>", {}, {}, false}}},
        {"</b>stray", {{"</b>stray", {}, {}, false}}},
        {"<color=#12345>bad", {{"<color=#12345>bad", {}, {}, false}}},
        {"<size=-3>no", {{"<size=-3>no", {}, {}, false}}},
        {"1 < 2 <b>", {{"1 < 2 ", {}, {}, false}}},
        {"a<<b>c", {{"a<", {}, {}, false}, {"c", {}, {}, true}}},
        {"<b></b>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(engine::RichText::Parse(c.markup), c.spans);
    }
    EXPECT_EQ(engine::RichText::StripTags("<color=#ffff00>+{0}</color> gold"), "+{0} gold");
}

TEST_F(RichText, WrapsAtSpacesAndBreaksWordsWiderThanTheBox) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> runs;
        std::vector<float> ys;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 40, {"aaa bbb", "ccc"}, {0, 10}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}, {0}},
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}, {0, 10, 20}},
        {"ab abcdefgh", 20, {"ab", "abcd", "efgh"}, {0, 10, 20}},
        {"one\n\ntwo", 0, {"one", "two"}, {0, 20}},
        {"  indent", 0, {"  indent"}, {0}},
        {"aaaa    bbbb", 20, {"aaaa", "bbbb"}, {0, 10}},  // spaces at a wrap are dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::TextLayout layout = engine::RichText::Layout(c.text, Style(), {c.width, 0});
        EXPECT_EQ(Texts(layout), c.runs);
        std::vector<float> ys;
        for (const auto& run : layout.runs) ys.push_back(run.position.y);
        EXPECT_EQ(ys, c.ys);
    }
}

TEST_F(RichText, AlignsLinesInTheBox) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        bool rightToLeft;
        Vec2 position;
    };
    const Case cases[] = {
        {HorizontalAlign::Start, VerticalAlign::Top, false, {0, 0}},
        {HorizontalAlign::Center, VerticalAlign::Middle, false, {45, 45}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, false, {90, 90}},
        {HorizontalAlign::Start, VerticalAlign::Top, true, {90, 0}},
        {HorizontalAlign::Left, VerticalAlign::Top, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.horizontal) * 10 + static_cast<int>(c.vertical));
        TextStyle style = Style();
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        style.rightToLeft = c.rightToLeft;
        const engine::TextLayout layout = engine::RichText::Layout("ab", style, {100, 100});
        ASSERT_EQ(layout.runs.size(), 1u);
        EXPECT_EQ(layout.runs[0].position, c.position);
    }
}

TEST_F(RichText, RightToLeftLinesStartAtTheRight) {
    TextStyle style = Style();
    style.rightToLeft = true;
    const engine::TextLayout layout = engine::RichText::Layout("one two three", style, {50, 0});
    // "one two" fills 35 of 50 pixels: it sits at the right, "one" rightmost; "three" below.
    ASSERT_EQ(Texts(layout), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(layout.runs[0].position, (Vec2{35, 0}));
    EXPECT_EQ(layout.runs[1].position, (Vec2{15, 0}));
    EXPECT_EQ(layout.runs[2].position, (Vec2{25, 10}));
}

TEST_F(RichText, StylesSplitRunsAndShareTheLine) {
    TextStyle style = Style();
    style.color = Color{1, 1, 1, 0.5f};
    style.lineSpacing = 1.5f;
    const engine::TextLayout layout =
        engine::RichText::Layout("ab <b>cd</b> <size=20><color=red>E</color></size>\nf", style, {0, 0});
    // The space between "cd" and "E" has a style of its own and draws nothing: it only takes room.
    ASSERT_EQ(Texts(layout), (std::vector<std::string>{"ab ", "cd", "E", "f"}));
    const auto& runs = layout.runs;
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].position, (Vec2{15, 10}));  // sits on the bottom of a 20-pixel line
    EXPECT_EQ(runs[2].position, (Vec2{30, 0}));
    EXPECT_FLOAT_EQ(runs[2].size, 20.0f);
    EXPECT_EQ(runs[2].color, Red.WithAlpha(0.5f));  // the label's fade reaches tagged text
    EXPECT_EQ(runs[3].position, (Vec2{0, 30}));  // 20-pixel line × 1.5
    EXPECT_EQ(layout.size, (Vec2{40, 45}));
    EXPECT_EQ(layout.lineCount, 2);

    style.richText = false;
    EXPECT_EQ(Texts(engine::RichText::Layout("<b>x</b>", style, {})), (std::vector<std::string>{"<b>x</b>"}));
}

}  // namespace
