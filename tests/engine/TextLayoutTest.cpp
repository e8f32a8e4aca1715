// TextLayout: UTF-8 that survives broken bytes, and line breaking against any measure, by measuring
// each candidate line or by adding up advances.
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using engine::TextLayout;

namespace {

// Checks three things TextLayout does: turning UTF-8 into code points, turning them back, and
// breaking text into lines no wider than a given measure allows. breakLines() takes a Measure of a
// width function, an optional function giving the advances of a paragraph, and a slack. Without
// advances it measures candidate lines whole; with them it can add up and measure less often. The
// last tests use an uneven, font-like measure to show that both ways give the same lines, and that
// the second needs few measurements.
TEST(TextLayoutTest, DecodingReplacesBrokenSequencesAndKeepsTheRest) {
    struct Case {
        const char* why;
        std::string utf8;
        std::u32string expected;
    };
    // Some literals are split, as in "\x80" "b", because a hex escape would swallow a following
    // letter that is also a hex digit. A broken sequence gives one U+FFFD however many bytes it
    // has: the three surrogate bytes become one mark.
    const Case cases[] = {
        {"ASCII", "ab", U"ab"},
        {"two, three and four bytes", "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x8d\xac", U"é中🍬"},
        {"a stray continuation byte", "a\x80" "b", U"a\uFFFDb"},
        {"a cut-off sequence resumes at the next lead", "\xe4\xb8" "a", U"\uFFFDa"},
        {"an over-long encoding", "\xc0\xaf", U"\uFFFD"},
        {"a UTF-16 surrogate", "\xed\xa0\x80", U"\uFFFD"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", U"\uFFFD"},
        {"carriage returns vanish", "a\r\nb", U"a\nb"},
        {"nul bytes are characters", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TextLayout::decode(c.utf8), c.expected);
    }
}

TEST(TextLayoutTest, EncodingRoundTripsAndNeverEmitsInvalidBytes) {
    // Covers encodings of one, two, three and four bytes, ending at U+10FFFF, the highest code
    // point there is.
    const std::u32string text = U"aé中🍬\U0010FFFF";
    EXPECT_EQ(TextLayout::decode(TextLayout::encode(text)), text);
    // A lone surrogate and the first number past the Unicode range have no valid UTF-8 form. Both
    // come out as EF BF BD, the encoding of U+FFFD.
    EXPECT_EQ(TextLayout::encode(std::u32string(1, char32_t(0xD800))), "\xef\xbf\xbd");
    EXPECT_EQ(TextLayout::encode(std::u32string(1, char32_t(0x110000))), "\xef\xbf\xbd");
}

TEST(TextLayoutTest, LinesBreakWhereTheMeasureSaysTheyOverflow) {
    // A proportional measure: "W" is three units, anything else one.
    auto width = [](std::u32string_view line) {
        float total = 0;
        for (char32_t c : line) total += c == U'W' ? 3 : 1;
        return total;
    };
    struct Case {
        const char* why;
        std::u32string text;
        float wrap;
        std::vector<std::u32string> expected;
    };
    // In "ab WW" the text up to the first W is 2 + 1 + 3 = 6 wide and fits, but the second W makes
    // 9, so the break goes back to the space. In the bracket case three characters fit, yet the
    // closing bracket may not start a line nor the opening one end it, so the break falls before
    // the opening one.
    const Case cases[] = {
        {"no wrap width: only newlines split", U"aa bb\ncc", 0, {U"aa bb", U"cc"}},
        {"the wide letter pushes a word over", U"ab WW", 6, {U"ab", U"WW"}},
        {"spaces hang at the wrap point", U"ab   cd", 3, {U"ab", U"cd"}},
        {"file names wrap after their separators", U"home_front.png", 10, {U"home_", U"front.png"}},
        {"an opening bracket stays with what follows", U"一「二」", 3, {U"一", U"「二」"}},
        {"empty paragraphs survive", U"a\n\nb", 5, {U"a", U"", U"b"}},
        {"a single character wider than the line still gets a line", U"WW", 1, {U"W", U"W"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::u32string> lines;
        // No advances and no slack: the lines are found with the width function alone.
        for (const TextLayout::Line& line : TextLayout::breakLines(c.text, c.wrap, {width, nullptr, 0})) {
            EXPECT_EQ(line.width, width(line.text)) << "each line comes with its width";
            lines.push_back(line.text);
        }
        EXPECT_EQ(lines, c.expected);
    }
}

// A face-like measure: advances of 1, 2 ("m", "W") and 0.5 ("i"); "f" inks 2 past its advance at the end
// of a line, "j" 1 before its start; "AV" kerns 1 closer. Its slack, 3, covers both ends.
float inkedWidth(std::u32string_view line, int* calls = nullptr) {
    if (calls) ++*calls;
    auto advance = [](char32_t c) { return c == U'm' || c == U'W' ? 2.0f : c == U'i' ? 0.5f : 1.0f; };
    float total = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        total += advance(line[i]);
        // Kerning depends on a pair, so a line is not the sum of its characters measured alone:
        // "AV" is 1 wide, not 2.
        if (i > 0 && line[i - 1] == U'A' && line[i] == U'V') total -= 1;
    }
    // The extra ink counts only while "f" is last, so a longer line can be narrower: "f" is 3 wide
    // and "fa" is 2.
    if (!line.empty() && line.back() == U'f') total += 2;
    if (!line.empty() && line.front() == U'j') total += 1;
    return total;
}

void inkedAdvances(std::u32string_view paragraph, float* out) {
    // Writes one advance for each character, so `out` needs room for the whole paragraph. The
    // overhang of "f" and "j" is taken off again, 3 - 2 and 2 - 1, leaving 1 for both. Kerning is
    // not included: "AV" adds up to 2 here although it measures 1.
    for (char32_t c : paragraph) *out++ = inkedWidth(std::u32string_view(&c, 1)) - (c == U'f' ? 2 : c == U'j' ? 1 : 0);
}

TEST(TextLayoutTest, AddedUpAdvancesBreakWhereMeasuringEveryLineWould) {
    const TextLayout::Measure whole{[](std::u32string_view line) { return inkedWidth(line); }, nullptr, 0};
    // A slack of 3 is the 2 that "f" can stick out at the end plus the 1 of "j" at the start, the
    // most a line can measure beyond its advances.
    const TextLayout::Measure added{whole.width, inkedAdvances, 3};
    const std::u32string texts[] = {
        U"if off the cliff jumps a jay", U"AVAVAVAV AVAVAV", U"mmmm iiii mmmm iiii fff jjj",
        U"一二三四五六七八九十 ab cd 一二", U"  leading and trailing  \n\n mid  spaces   ", U"WWWWWWWWWWWWWWWWWWWWWW",
        U"tiny-words/and_separators-everywhere", U"「引号」里的字，和。标点！f",
    };
    for (const std::u32string& text : texts) {
        // Widths and advances are multiples of 0.5, which a float holds exactly, so the loop hits
        // its values without drift and the widths can be compared for equality. The smallest wraps
        // are narrower than most characters.
        for (float wrap = 0.5f; wrap <= 30; wrap += 0.5f) {
            SCOPED_TRACE(TextLayout::encode(text) + " in " + std::to_string(wrap));
            const auto expected = TextLayout::breakLines(text, wrap, whole);
            const auto lines = TextLayout::breakLines(text, wrap, added);
            ASSERT_EQ(lines.size(), expected.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].text, expected[i].text);
                EXPECT_EQ(lines[i].width, expected[i].width);
            }
        }
    }
}

TEST(TextLayoutTest, ALongParagraphIsMeasuredAFewTimesALineNotOnceACharacter) {
    std::u32string text;
    for (int i = 0; i < 40; ++i) text += U"jam if mist ";
    int calls = 0;
    const TextLayout::Measure counted{[&calls](std::u32string_view line) { return inkedWidth(line, &calls); },
                                      inkedAdvances, 3};
    const auto lines = TextLayout::breakLines(text, 20, counted);
    // The text is 40 times 12 characters with advances of 13, or 520 in all, so lines of at most
    // 20 must number more than 20. Fewer would make the limit below meaningless.
    ASSERT_GE(lines.size(), 20u);
    // Measured at every character, each line of about twenty would take twenty.
    EXPECT_LE(calls, 5 * static_cast<int>(lines.size())) << text.size() << " characters";
}

}  // namespace
