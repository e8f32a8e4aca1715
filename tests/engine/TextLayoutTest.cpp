// TextLayout: UTF-8 that survives broken bytes, and line breaking against any measure.
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using engine::TextLayout;

namespace {

// Checks TextLayout on literals alone, with no font or window. Decoding and encoding must turn bad
// input into U+FFFD without losing the good text around it. Line breaking takes the measure as a
// function, so the last test supplies one with whole-number widths and its break points can be
// worked out by hand.
TEST(TextLayoutTest, DecodingReplacesBrokenSequencesAndKeepsTheRest) {
    struct Case {
        const char* why;
        std::string utf8;
        std::u32string expected;
    };
    // A rejected sequence gives one replacement mark, not one per byte: the two-byte over-long
    // form and the four bytes beyond the range both shrink to a single mark. "a\x80" and "b" are
    // separate literals because a hex escape would take the b as another digit. The strings with a
    // NUL carry their length, since they would otherwise end there.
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
    const std::u32string text = U"aé中🍬\U0010FFFF";
    EXPECT_EQ(TextLayout::decode(TextLayout::encode(text)), text);
    // Surrogates and values above U+10FFFF are not valid characters in UTF-8, so each is written
    // as the three bytes of U+FFFD.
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
    // A line may fill the width exactly: "ab WW" measures 9 against 6, while "WW" alone measures 6
    // and fits. In "ab   cd" the spaces at the break belong to neither line. "home_front.png"
    // measures 14 against 10 and splits into 5 and 9. The bracket case measures 4 against 3, and
    // filling the first line greedily would part the brackets from the character they enclose.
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
        EXPECT_EQ(TextLayout::breakLines(c.text, c.wrap, width), c.expected);
    }
}

}  // namespace
