// The string helpers: the corners the tables and the hint lists depend on.
#include "game/data/Common.h"

#include <gtest/gtest.h>

#include <climits>

using Orlun::Common::joinStrings;
using Orlun::Common::replaceString;
using Orlun::Common::splitString;
using Parts = std::vector<std::string>;

// A text with n delimiters gives n + 1 parts, empty ones included: "abab" split at "ab" gives
// three empty parts. An empty text is one empty part, and an empty delimiter leaves the text
// whole.
TEST(CommonTest, SplitKeepsEveryPart) {
    struct Case {
        std::string text, delimiter;
        Parts parts;
    };
    const Case cases[] = {
        {"", ",", {""}},
        {"a", ",", {"a"}},
        {"a,b,c", ",", {"a", "b", "c"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a", ""}},
        {",", ",", {"", ""}},
        {"1010|2030", "|", {"1010", "2030"}},
        {"a\r\nb\r\n", "\r\n", {"a", "b", ""}},
        {"abab", "ab", {"", "", ""}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitString(c.text, c.delimiter), c.parts) << "'" << c.text << "'";
}

TEST(CommonTest, JoinUndoesSplit) {
    // No parts and one empty part both join to "", so joining cannot be undone by splitting in
    // general. The round trip holds in the other direction, from a text and back to it.
    EXPECT_EQ(joinStrings({}, ","), "");
    EXPECT_EQ(joinStrings({""}, ","), "");
    EXPECT_EQ(joinStrings({"", ""}, ","), ",");
    for (std::string text : {"", "a", "a,,b", ",x,", "烟囱,冒出"}) {
        EXPECT_EQ(joinStrings(splitString(text, ","), ","), text);
    }
}

// The search goes on behind the inserted text and does not look at it again. For "aaa" with "aa"
// to "b", the match takes the first two letters and the one left over stays: "ba".
TEST(CommonTest, ReplaceNeverRescansWhatItInserted) {
    struct Case {
        std::string text, from, to, result;
    };
    const Case cases[] = {
        {"a\\nb", "\\n", "\n", "a\nb"},
        {"a\nb\n", "\n", "\\n", "a\\nb\\n"},
        {"aaa", "a", "aa", "aaaaaa"},           // the inserted text holds the pattern: no loop
        {"abab", "ab", "b", "bb"},
        {"aaa", "aa", "b", "ba"},               // left to right, resuming after each match
        {"xyz", "q", "r", "xyz"},
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},                // an empty pattern changes nothing
        {"a\r\r\nb", "\r", "", "a\nb"},
    };
    for (const Case& c : cases) EXPECT_EQ(replaceString(c.text, c.from, c.to), c.result) << "'" << c.text << "'";
}

// Floats follow a stream's default of six significant digits, so 100.0f has no decimals and 1e7f
// turns to exponent form. A char is written as the character, not as its code.
TEST(CommonTest, ToStringWritesAsAStreamDoes) {
    EXPECT_EQ(Orlun::Common::to_string(3074), "3074");
    EXPECT_EQ(Orlun::Common::to_string(-7L), "-7");
    EXPECT_EQ(Orlun::Common::to_string(0.5f), "0.5");
    EXPECT_EQ(Orlun::Common::to_string(100.0f), "100");
    EXPECT_EQ(Orlun::Common::to_string(1e7f), "1e+07");
    EXPECT_EQ(Orlun::Common::to_string('x'), "x");
    EXPECT_EQ(Orlun::Common::to_string(4000000000u), "4000000000");
}

// Leading blanks and one sign are accepted, then digits up to the first other character. Without a
// digit directly after the sign the result is 0, as for "- 1". Values outside int stop at its
// limits: 18446744073709551617 is 2^64 + 1, which would come out as 1 if it wrapped.
TEST(CommonTest, StoiReadsTheLeadingNumberAndNeverThrows) {
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        {"2030", 2030}, {"-12", -12}, {"+5", 5}, {"  42", 42}, {"\t7x", 7}, {"12abc", 12}, {"1001|1002", 1001},
        {"", 0}, {"abc", 0}, {"-", 0}, {"- 1", 0}, {" ", 0}, {"x12", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX}, {"-2147483649", INT_MIN},
        // More digits than a 64-bit number holds: still clamped, never wrapped round.
        {std::string(30, '9'), INT_MAX}, {"-" + std::string(30, '9'), INT_MIN}, {"18446744073709551617", INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(Orlun::Common::stoi(c.text), c.value) << "'" << c.text << "'";
}

// The rows come largely in pairs on either side of a limit, so a range check that is off by one
// fails a row. A lead byte also needs its full number of continuation bytes: E6 asks for two, and
// "ab" E6 97 ends after one.
TEST(CommonTest, Utf8IsCheckedAtEveryBoundaryOfTheEncoding) {
    struct Case {
        const char* what;
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"ASCII and nothing", "", true},
        {"DEL, the last single byte", "\x7F", true},
        {"a lone continuation byte", "\x80", false},
        {"C0 and C1 only spell ASCII overlong", "\xC1\xBF", false},
        {"C2 80, the first two-byte character", "\xC2\x80", true},
        {"DF BF, the last two-byte character", "\xDF\xBF", true},
        {"E0 9F BF is overlong", "\xE0\x9F\xBF", false},
        {"E0 A0 80, the first three-byte character", "\xE0\xA0\x80", true},
        {"ED 9F BF, just below the surrogates", "\xED\x9F\xBF", true},
        {"ED A0 80, the first surrogate", "\xED\xA0\x80", false},
        {"EE 80 80, just above the surrogates", "\xEE\x80\x80", true},
        {"F0 8F BF BF is overlong", "\xF0\x8F\xBF\xBF", false},
        {"F0 90 80 80, the first four-byte character", "\xF0\x90\x80\x80", true},
        {"F4 8F BF BF, U+10FFFF", "\xF4\x8F\xBF\xBF", true},
        {"F4 90 80 80, past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"F5 is no lead byte", "\xF5\x80\x80\x80", false},
        {"a character cut at the end", "ab\xE6\x97", false},
        {"a lead byte last", "ab\xC3", false},
        {"a continuation replaced by ASCII", "\xE6(\xA5", false},
        {"Chinese text", "\xE7\x83\x9F\xE5\x9B\xB1", true},
    };
    // The message names the row in words because many of these byte strings cannot be printed.
    for (const Case& c : cases) EXPECT_EQ(Orlun::Common::isUtf8(c.bytes), c.valid) << c.what;
}
