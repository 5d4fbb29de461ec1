/*
 * Covers the two steps from marked-up text to placed pieces: RichText::Parse cuts a string into
 * styled runs, and TextLayout::Build wraps and aligns those runs. Build takes the measuring
 * function as an argument, so a fake with simple widths stands in for a font and positions can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Every character 10 wide at size 20 (scaled with the size), lines 1.2 x size high.
Vec2 FakeMeasure(const RichTextRun& run, std::string_view s) {
    // Counts bytes, so the widths hold for plain ASCII samples. "one two" at size 20 is 7 x 20 x
    // 0.5 = 70 wide and 24 high.
    return {static_cast<float>(s.size()) * run.size * 0.5f, run.size * 1.2f};
}

std::string Texts(const std::vector<RichTextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        if (!out.empty()) out += "|";
        // A line break is tested first, then a sprite, whose index counts from 0; whatever remains
        // is text. Sizes and colours don't show up in the result.
        out += r.lineBreak     ? std::string("\\n")
               : r.sprite >= 0 ? "[" + std::to_string(r.sprite) + "]"
                               : r.text;
    }
    return out;
}

}  // namespace

TEST(RichTextTest, TagsSplitRunsAndUnknownMarkupStaysText) {
    struct Case {
        const char* input;
        const char* runs;
    };
    // A known tag disappears and starts a new run. A tag with a bad value, an unknown name or no
    // closing bracket has to come through letter for letter, so ordinary text with < in it isn't
    // lost.
    const Case cases[] = {
        {"x<size=90>5", "x|5"},
        {"+12 <sprite=0>", "+12 |[0]"},
        {"<sprite index=3>", "[3]"},
        {"<color=#FF0000>Red</color> text", "Red| text"},
        {"<b>Bold</b> plain", "Bold| plain"},
        {"Two\nlines", "Two|\\n|lines"},
        {"a<br>b", "a|\\n|b"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<unknown>tag", "<unknown>tag"},
        {"<size=abc>x", "<size=abc>x"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"open <size=40", "open <size=40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Texts(RichText::Parse(c.input, 36, Color::White())), c.runs);
    }
}

TEST(RichTextTest, StylesNestAndCloseBackToTheOuterOne) {
    auto runs =
        RichText::Parse("a<size=50%>b<color=#00FF0080>c</color>d</size>e<b>f</b>", 40, Color(1, 1, 1, 0.5f));
    // Asserted, not expected, because the lines below index up to runs[5].
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_FLOAT_EQ(runs[0].size, 40);
    // A percentage is taken of the base size: 50% of 40. The colour tag inside changes no size, so
    // run 2 is 20 as well.
    EXPECT_FLOAT_EQ(runs[1].size, 20);
    EXPECT_FLOAT_EQ(runs[2].size, 20);
    EXPECT_FLOAT_EQ(runs[2].color.g, 1);
    EXPECT_FLOAT_EQ(runs[2].color.r, 0);
    // the tag's alpha times the text's own
    EXPECT_NEAR(runs[2].color.a, 0.5f * 128 / 255.f, 1e-4);
    EXPECT_EQ(runs[3].text, "d");
    // Closing the colour brings back the white passed to Parse, while the size tag is still open
    // around this run.
    EXPECT_FLOAT_EQ(runs[3].color.r, 1);
    EXPECT_EQ(runs[4].text, "e");
    EXPECT_FLOAT_EQ(runs[4].size, 40);
    EXPECT_FALSE(runs[4].bold);
    EXPECT_TRUE(runs[5].bold);
    // A sprite leaves nothing behind, but the space before it stays.
    EXPECT_EQ(RichText::StripTags("x<size=90>5 <sprite=0>"), "x5 ");
    // With the last argument false, tags are not interpreted, so the first run isn't bold.
    EXPECT_FALSE(RichText::Parse("<b>raw</b>", 40, Color::White(), false).front().bold);
}

TEST(TextLayoutTest, WordsWrapAtTheWidthAndLinesAlign) {
    auto runs = RichText::Parse("one two three", 20, Color::White());
    TextLayout::Options o;
    o.maxWidth = 100;  // ten characters
    o.align = TextLayout::HAlign::Center;
    TextBlock b = TextLayout::Build(runs, FakeMeasure, o);
    ASSERT_EQ(b.lines, 2);
    ASSERT_EQ(b.pieces.size(), 2u);
    // "three" would bring the line to 130, over the 100 allowed. The space at the break is
    // dropped, otherwise this piece would be 80 wide and centred at 10.
    EXPECT_EQ(b.pieces[0].text, "one two");
    EXPECT_EQ(b.pieces[1].text, "three");
    EXPECT_FLOAT_EQ(b.pieces[0].w, 70);
    EXPECT_FLOAT_EQ(b.pieces[0].x, 15);  // centred: (100 - 70) / 2
    EXPECT_FLOAT_EQ(b.pieces[1].x, 25);
    EXPECT_FLOAT_EQ(b.pieces[1].y, 24);
    EXPECT_FLOAT_EQ(b.height, 48);
    // The block is as wide as its widest line, not as maxWidth.
    EXPECT_FLOAT_EQ(b.width, 70);

    o.wrap = false;
    TextBlock one = TextLayout::Build(runs, FakeMeasure, o);
    EXPECT_EQ(one.lines, 1);
    // maxWidth is still 100 here, but with wrapping off it no longer limits the line: 13
    // characters x 10.
    EXPECT_FLOAT_EQ(one.width, 130);
}

TEST(TextLayoutTest, MixedSizesShareABaselineAndSpritesTakeAnEm) {
    auto runs = RichText::Parse("x<size=40>5</size> <sprite=0>", 20, Color::White());
    TextBlock b = TextLayout::Build(runs, FakeMeasure, {});
    ASSERT_EQ(b.pieces.size(), 4u);
    const TextPiece& small = b.pieces[0];
    const TextPiece& big = b.pieces[1];
    const TextPiece& sprite = b.pieces[3];
    // bottoms of the text boxes differ by the descent difference only: baselines meet
    float smallBaseline = small.y + small.h * 0.8f;
    float bigBaseline = big.y + big.h * 0.8f;
    EXPECT_NEAR(smallBaseline, bigBaseline, 1e-3);
    EXPECT_EQ(sprite.sprite, 0);
    EXPECT_FLOAT_EQ(sprite.w, 20);
    // After "x" (10), the "5" at size 40 (20) and the space (10). The size tag is closed by then,
    // so the sprite's em is 20 again.
    EXPECT_FLOAT_EQ(sprite.x, 10 + 20 + 10);
}
