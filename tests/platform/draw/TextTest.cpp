/*
 * Covers text from markup to pixels: splitting colour tags into runs, measuring and wrapping those
 * runs into lines of pieces, and drawing an outlined label. The layout tests compare sizes with
 * each other and not with fixed numbers, so they do not depend on the font's exact metrics.
 */
#include <gtest/gtest.h>

#include "DrawTestUtil.h"
#include "platform/draw/RichText.h"
#include "platform/draw/TextLayout.h"

namespace fb {
namespace {

TEST(RichText, ParsesColourRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    Color gold = Color::rgb255(0xFF, 0xD7, 0x00, 0xFF), red = Color::rgb255(255, 0, 0, 0x80), blue = Color::rgb255(0, 0, 255);
    // Closing a tag returns to the colour around it, so the nested row ends in gold again. Six
    // digits mean full opacity, an unclosed tag lasts to the end of the text, and a tag that
    // cannot be read stays in the text together with its closing tag.
    std::vector<Case> cases = {
        {"plain", {{"plain"}}},
        {"Get <color=#FFD700FF>500</color> coins", {{"Get "}, {"500", true, gold}, {" coins"}}},
        {"<color=#FF000080>half</color>", {{"half", true, red}}},
        {"<color=#0000FF>six digits</color>", {{"six digits", true, blue}}},
        {"<color=#FFD700FF>a<color=#0000FF>b</color>c</color>", {{"a", true, gold}, {"b", true, blue}, {"c", true, gold}}},
        {"<color=red>named</color>", {{"named", true, {1, 0, 0, 1}}}},
        {"a < b <color=#zz>x</color>", {{"a < b <color=#zz>x</color>"}}},  // malformed tags stay text
        {"unclosed <color=#0000FF>tail", {{"unclosed "}, {"tail", true, blue}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<TextRun> got = parseRichText(c.text);
        // Fatal, since the loop indexes both lists by the same number.
        ASSERT_EQ(got.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.runs[i].text) << c.text;
            EXPECT_EQ(got[i].hasColor, c.runs[i].hasColor) << c.text;
            if (c.runs[i].hasColor) {
                EXPECT_NEAR(got[i].color.r, c.runs[i].color.r, 1e-3f) << c.text;
                EXPECT_NEAR(got[i].color.b, c.runs[i].color.b, 1e-3f) << c.text;
                EXPECT_NEAR(got[i].color.a, c.runs[i].color.a, 1e-3f) << c.text;
            }
        }
    }
    EXPECT_EQ(stripRichText("Get <color=#FFD700FF>500</color> coins"), "Get 500 coins");
}

TEST(Text, MeasuresAndWraps) {
    TextCache cache;
    ASSERT_TRUE(cache.ready());
    Vec2 small = cache.measure("Five Blades", 20, false), big = cache.measure("Five Blades", 40, false);
    EXPECT_GT(small.x, 0);
    EXPECT_GT(small.y, 0);
    // Twice the size should be nearly twice as wide, and 1.7 leaves room for rounding in the glyph
    // widths.
    EXPECT_GT(big.x, small.x * 1.7f);
    EXPECT_GT(cache.measure("Five Blades", 20, true).x, small.x);

    TextStyle style;
    // A width of 0 turns wrapping off, so the line gives the full width that the next layout is
    // measured against.
    TextLayout one = TextLayout::build(cache, "one two three four five six", style, 20, 0);
    EXPECT_EQ(one.lines.size(), 1u);
    TextLayout wrapped = TextLayout::build(cache, "one two three four five six", style, 20, one.width * 0.4f);
    // Each line holds at most 0.4 of the text's width, and 1 / 0.4 = 2.5, so two lines cannot be
    // enough.
    EXPECT_GE(wrapped.lines.size(), 3u);
    for (const auto& line : wrapped.lines) EXPECT_LE(line.width, one.width * 0.4f + 1);
    TextLayout breaks = TextLayout::build(cache, "a\nb\n\nc", style, 20, 0);
    // The empty line between the two breaks counts, giving a, b, an empty line and c.
    EXPECT_EQ(breaks.lines.size(), 4u);
    TextLayout rich = TextLayout::build(cache, "x <color=#FF0000FF>red</color> y", style, 20, 0);
    ASSERT_EQ(rich.lines[0].pieces.size(), 3u);
    EXPECT_TRUE(rich.lines[0].pieces[1].hasColor);
    EXPECT_GT(rich.lines[0].pieces[1].x, 0);
}

TEST(Text, DrawsAlignedWithOutlineInItsColour) {
    test::Headless h(1280, 720);
    Painter& p = h.begin();
    TextStyle s = TextStyle::label(60, {1, 0, 0, 1});
    s.outlineColor = {0, 0, 1, 1};
    s.align = Align::Center;
    s.valign = VAlign::Middle;
    Vec2 size = p.measureText("WIN", s);
    p.text("WIN", {640, 360}, s);
    SDL_Surface* f = h.end();
    int red = 0, blue = 0;
    float minX = 1e9f, maxX = -1;
    for (int y = 300; y < 420; ++y)
        for (int x = 500; x < 780; ++x) {
            test::Pixel px = test::pixelAt(f, x, y);
            // Strict limits on both channels leave out the pixels where fill and outline blend.
            if (px.r > 200 && px.b < 50) ++red;
            if (px.b > 200 && px.r < 50) ++blue;
            if (px.r > 0 || px.b > 0) { minX = std::min(minX, float(x)); maxX = std::max(maxX, float(x)); }
        }
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 100);
    // The middle of the painted extent must lie at the anchor x. If nothing was painted, the
    // starting values of minX and maxX make this check fail.
    EXPECT_NEAR((minX + maxX) * 0.5f, 640, 6);  // centred
    // The outline may widen the ink on both sides of the measured text, hence twice its width plus
    // a little slack.
    EXPECT_NEAR(maxX - minX, size.x, s.outline * 2 + 6);
}

}  // namespace
}  // namespace fb
