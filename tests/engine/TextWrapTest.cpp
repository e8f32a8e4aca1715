// Wrapping a text into lines, as Fonts lays it out for measure() and render(): where each line breaks
// and how wide it is, with the fixed-width fallback metrics and with the shipped font's real glyphs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"

using engine::Fonts;

namespace {

// Compares the lines Fonts produces, text and width together, with tables of expected ones. Both
// tables go through expectLines(), which asks the shared Fonts object for the lines at one font
// size. The first table uses the fallback metrics, where widths can be worked out by hand; the
// second needs the shipped font file and is skipped without it. Since Fonts is shared, the choice
// of metrics has to be made before the lines are asked for and outlasts the call that made it.
struct Line {
    std::string text;
    float width;
};

struct Case {
    const char* why;
    const char* text;
    float wrap;
    std::vector<Line> expected;
};

// A failed ASSERT returns from this helper alone, so the caller goes on with its remaining cases.
// The count is asserted first because the loop indexes both lists.
void expectLines(const Case& c, float fontSize) {
    SCOPED_TRACE(c.why);
    const std::vector<Fonts::Line> lines = Fonts::instance().lines(c.text, fontSize, c.wrap);
    ASSERT_EQ(lines.size(), c.expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, c.expected[i].text) << "line " << i;
        EXPECT_FLOAT_EQ(lines[i].width, c.expected[i].width) << "line " << i;
    }
}

// At 20 points: a Latin character is 10 wide, a CJK one 20.
TEST(TextWrapTest, FallbackMetricsBreakWhereALineWouldGrowWider) {
    Fonts::instance().useFallbackMetrics(true);
    // In "ab cdefgh" at 40 the piece "ab c" would fit exactly, yet the word is not cut to fill the
    // line: it moves down whole and is cut there, since it is 60 wide by itself. In the mixed case
    // "key" would bring the first line to 70, past 60, so it starts the second, where it and one
    // CJK character make 50.
    const Case cases[] = {
        {"breaks after a space, the space dropped", "aaaa bbbb", 50, {{"aaaa", 40}, {"bbbb", 40}}},
        {"a word longer than the width is cut inside", "abcdefgh", 30, {{"abc", 30}, {"def", 30}, {"gh", 20}}},
        {"a short word, then one cut inside", "ab cdefgh", 40, {{"ab", 20}, {"cdef", 40}, {"gh", 20}}},
        {"CJK breaks between any two characters", "一二三四五", 50, {{"一二", 40}, {"三四", 40}, {"五", 20}}},
        {"mixed CJK and Latin break at the seams", "钥匙key在这里", 60, {{"钥匙", 40}, {"key在", 50}, {"这里", 40}}},
        {"closing punctuation stays with what it closes", "一二。", 40, {{"一", 20}, {"二。", 40}}},
        {"an explicit newline, and an empty line", "ab\n\ncd", 100, {{"ab", 20}, {"", 0}, {"cd", 20}}},
        {"trailing spaces neither wrap nor count", "abc   ", 30, {{"abc", 30}}},
        {"spaces at a break vanish from both lines", "ab   cd", 30, {{"ab", 20}, {"cd", 20}}},
        {"leading spaces stay", "  ab", 100, {{"  ab", 40}}},
        {"no text, no lines", "", 100, {}},
        {"a zero width does not wrap", "aaaa bbbb", 0, {{"aaaa bbbb", 90}}},
        {"nor does a negative one", "aaaa bbbb", -5, {{"aaaa bbbb", 90}}},
        {"a width below one glyph: a character a line", "中文ab", 5, {{"中", 20}, {"文", 20}, {"a", 10}, {"b", 10}}},
        {"a text exactly the width stays whole", "abcde", 50, {{"abcde", 50}}},
        {"a hair narrower and its last character goes down", "abcde", 49.5f, {{"abcd", 40}, {"e", 10}}},
    };
    for (const Case& c : cases) expectLines(c, 20);
    // Switched back because the setting outlives this test. A failed case does not skip this line,
    // as its ASSERT leaves only the helper.
    Fonts::instance().useFallbackMetrics(false);
}

// The shipped font at 24 points, before the system's face: CJK glyphs are 24 wide, Latin ones narrower
// and of differing widths, so a break falls where the glyphs' own widths say. Today's figures.
class ShippedFontWrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path shipped = std::filesystem::path(CF_RES_PARENT) / "res" / "CandyForestKai.ttf";
        // A missing font file skips the test, but one that is there and cannot be used fails it on
        // the next line.
        if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no shipped font in " << shipped;
        ASSERT_TRUE(Fonts::instance().useFontFile(shipped.string()));
    }
};

TEST_F(ShippedFontWrapTest, RealGlyphsBreakWhereALineWouldGrowWider) {
    // The figures agree with each other: "a" is 13, "b" 14 and "ab" 27, and two leading spaces add
    // 16, so a space is 8. "Find the key" is 141 on one line and 95 + 38 = 133 on two, the
    // difference being the dropped space. "Mars" takes 57 and the five letters of "hmall" 60, so
    // no fixed number of letters fits a line.
    const Case cases[] = {
        {"breaks after a space, the space dropped", "Find the key", 100, {{"Find the", 95}, {"key", 38}}},
        {"a word longer than the width is cut inside", "Marshmallow", 60, {{"Mars", 57}, {"hmall", 60}, {"ow", 31}}},
        {"a short word, then one cut inside", "a gingerbread", 70, {{"a", 13}, {"ginge", 62}, {"rbrea", 62}, {"d", 14}}},
        {"CJK breaks between any two characters", "糖果森林的钥匙", 80, {{"糖果森", 72}, {"林的钥", 72}, {"匙", 24}}},
        {"mixed CJK and Latin break at the seams", "钥匙key在这里", 100, {{"钥匙key", 86}, {"在这里", 72}}},
        {"closing punctuation stays with what it closes", "一二。", 50, {{"一", 24}, {"二。", 48}}},
        {"an explicit newline, and an empty line", "ab\n\ncd", 200, {{"ab", 27}, {"", 0}, {"cd", 27}}},
        {"trailing spaces neither wrap nor count", "abc   ", 40, {{"abc", 40}}},
        {"spaces at a break vanish from both lines", "ab   cd", 40, {{"ab", 27}, {"cd", 27}}},
        {"leading spaces stay", "  ab", 200, {{"  ab", 43}}},
        {"no text, no lines", "", 200, {}},
        {"a zero width does not wrap", "Find the key", 0, {{"Find the key", 141}}},
        {"a width below one glyph: a character a line", "中文ab", 5, {{"中", 24}, {"文", 24}, {"a", 13}, {"b", 14}}},
    };
    for (const Case& c : cases) expectLines(c, 24);
}

TEST_F(ShippedFontWrapTest, ATextExactlyTheWidthStaysWhole) {
    for (const char* text : {"Candy Forest", "糖果森林", "the key 钥匙"}) {
        SCOPED_TRACE(text);
        // Called without a wrap width, lines() leaves the text on one line and so gives its full
        // natural width.
        const std::vector<Fonts::Line> whole = Fonts::instance().lines(text, 24);
        ASSERT_EQ(whole.size(), 1u);
        // Passing the measured width back must not break the text, so the comparison has to let an
        // equal width fit. Half a unit less is enough to send the end of the text down.
        EXPECT_EQ(Fonts::instance().lines(text, 24, whole[0].width).size(), 1u);
        EXPECT_EQ(Fonts::instance().lines(text, 24, whole[0].width - 0.5f).size(), 2u);
    }
}

}  // namespace
