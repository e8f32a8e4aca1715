// The string helpers: the corners the tables and the hint lists depend on.
#include "game/data/Common.h"

#include <gtest/gtest.h>

#include <climits>

using Orlun::Common::joinStrings;
using Orlun::Common::replaceString;
using Orlun::Common::splitString;
using Parts = std::vector<std::string>;

// The number of parts is one more than the number of delimiter matches, so empty text gives one
// empty part rather than an empty list. "abab" cut at "ab" has two matches and gives three empty
// parts. An empty delimiter matches nowhere and the text comes back whole.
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

// The delimiter goes only between parts, so {} and {""} both join to "". Splitting that again
// gives {""}, which means an empty list does not survive the way back.
TEST(CommonTest, JoinUndoesSplit) {
    EXPECT_EQ(joinStrings({}, ","), "");
    EXPECT_EQ(joinStrings({""}, ","), "");
    EXPECT_EQ(joinStrings({"", ""}, ","), ",");
    for (std::string text : {"", "a", "a,,b", ",x,", "烟囱,冒出"}) {
        EXPECT_EQ(joinStrings(splitString(text, ","), ","), text);
    }
}

// The first two rows are a pair: backslash and n become one line feed, and the reverse, the same
// exchange the tables make in their cells.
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

// A default stream keeps six significant digits, so 100.0f loses its fraction and 1e7f gets an
// exponent. The char stays a character, where std::to_string would give its code, "120".
TEST(CommonTest, ToStringWritesAsAStreamDoes) {
    EXPECT_EQ(Orlun::Common::to_string(3074), "3074");
    EXPECT_EQ(Orlun::Common::to_string(-7L), "-7");
    EXPECT_EQ(Orlun::Common::to_string(0.5f), "0.5");
    EXPECT_EQ(Orlun::Common::to_string(100.0f), "100");
    EXPECT_EQ(Orlun::Common::to_string(1e7f), "1e+07");
    EXPECT_EQ(Orlun::Common::to_string('x'), "x");
    EXPECT_EQ(Orlun::Common::to_string(4000000000u), "4000000000");
}

TEST(CommonTest, StoiReadsTheLeadingNumberAndNeverThrows) {
    struct Case {
        std::string text;
        int value;
    };
    // Leading blanks are skipped, and a sign counts only directly before a digit, so "- 1" gives
    // 0. Text without a leading number also gives 0 and cannot be told from "0". Values beyond int
    // stop at INT_MAX or INT_MIN.
    const Case cases[] = {
        {"2030", 2030}, {"-12", -12}, {"+5", 5}, {"  42", 42}, {"\t7x", 7}, {"12abc", 12}, {"1001|1002", 1001},
        {"", 0}, {"abc", 0}, {"-", 0}, {"- 1", 0}, {" ", 0}, {"x12", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(Orlun::Common::stoi(c.text), c.value) << "'" << c.text << "'";
}
