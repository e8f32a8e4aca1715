// Text crossing into and out of the JVM: the modified UTF-8 that JNI's string functions read and write.
#include <gtest/gtest.h>

#include "engine/bridge/JavaText.h"

namespace {

using engine::JavaText;

// Checks JavaText in both directions between standard UTF-8 and the modified form, in which NUL is
// C0 80 and a character beyond U+FFFF is two three-byte surrogates. Table rows go through a
// converter, and both the result and the count of repairs are compared. Valid text must convert
// with no repair; broken input is replaced, not refused. bytes() spells sequences as numbers, so
// ill-formed ones can be written and a zero byte does not end the string.
std::string bytes(std::initializer_list<unsigned> list) {
    std::string out;
    for (unsigned b : list) out += static_cast<char>(b);
    return out;
}

// U+FFFD in UTF-8, put in place of what cannot be read.
const std::string kReplacement = "\xEF\xBF\xBD";

struct Pair {
    const char* what;
    std::string utf8;
    std::string modified;
};

// Text whose two forms are both valid, so each converts into the other.
const Pair kPairs[] = {
    {"ASCII", "Candy Forest", "Candy Forest"},
    {"empty", "", ""},
    {"Chinese (three bytes each, unchanged)", "暂无广告", "暂无广告"},
    {"Japanese", "Reward 準備完了", "Reward 準備完了"},
    {"two-byte letters", "café", "café"},
    {"NUL inside", std::string("a\0b", 3), bytes({'a', 0xC0, 0x80, 'b'})},
    {"beyond U+FFFF: a surrogate pair", "\xF0\x9F\x8D\xAD",  // U+1F36D, a lollipop
     bytes({0xED, 0xA0, 0xBC, 0xED, 0xBD, 0xAD})},
    {"highest code point", "\xF4\x8F\xBF\xBF", bytes({0xED, 0xAF, 0xBF, 0xED, 0xBF, 0xBF})},
    {"mixed", "糖\xF0\x9F\x8D\xAD!", std::string("糖") + bytes({0xED, 0xA0, 0xBC, 0xED, 0xBD, 0xAD}) + "!"},
};

TEST(JavaTextTest, ValidTextConvertsBothWays) {
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(pair.what);
        // Starts at -1 so that a converter that leaves the count unset fails instead of passing as
        // 0.
        int repaired = -1;
        EXPECT_EQ(JavaText::toModifiedUtf8(pair.utf8, &repaired), pair.modified);
        EXPECT_EQ(repaired, 0);
        repaired = -1;
        EXPECT_EQ(JavaText::fromModifiedUtf8(pair.modified.data(), pair.modified.size(), &repaired), pair.utf8);
        EXPECT_EQ(repaired, 0);
    }
}

TEST(JavaTextTest, BrokenUtf8BecomesReplacementCharactersSoTheVmNeverSeesIt) {
    struct Case {
        const char* what;
        std::string input;
        std::string expected;
        int repaired;
    };
    // Each rejected byte gives one replacement, and reading goes on at the next byte. E6 9A at the
    // end therefore counts 2, while E6 before x counts 1 and x is kept. Encoded surrogates are
    // refused here, as they are not standard UTF-8.
    const Case cases[] = {
        {"stray continuation byte", bytes({'a', 0x80, 'b'}), "a" + kReplacement + "b", 1},
        {"cut-off sequence at the end", bytes({'a', 0xE6, 0x9A}), "a" + kReplacement + kReplacement, 2},
        {"lead byte without continuation", bytes({0xE6, 'x'}), kReplacement + "x", 1},
        {"overlong NUL (C0 80 is not UTF-8)", bytes({0xC0, 0x80}), kReplacement + kReplacement, 2},
        {"overlong slash", bytes({0xE0, 0x80, 0xAF}), kReplacement + kReplacement + kReplacement, 3},
        {"encoded surrogate", bytes({0xED, 0xA0, 0x80}), kReplacement + kReplacement + kReplacement, 3},
        {"beyond U+10FFFF", bytes({0xF4, 0x90, 0x80, 0x80}), kReplacement + kReplacement + kReplacement + kReplacement, 4},
        {"invalid lead byte", bytes({0xFF, 'z'}), kReplacement + "z", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int repaired = -1;
        EXPECT_EQ(JavaText::toModifiedUtf8(c.input, &repaired), c.expected);
        EXPECT_EQ(repaired, c.repaired);
    }
}

TEST(JavaTextTest, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
    // The two halves of U+1F36D: less 0x10000 it is 0xF36D, whose upper ten bits give D83C (ED A0
    // BC) and lower ten bits DF6D (ED BD AD).
    const std::string high = bytes({0xED, 0xA0, 0xBC});
    const std::string low = bytes({0xED, 0xBD, 0xAD});
    struct Case {
        const char* what;
        std::string input;
        std::string expected;
        int repaired;
    };
    // In this direction a lone surrogate is read as one three-byte unit, so it costs one
    // replacement, not three.
    const Case cases[] = {
        {"high alone at the end", "a" + high, "a" + kReplacement, 1},
        {"high before a letter", high + "b", kReplacement + "b", 1},
        {"low alone", low + "c", kReplacement + "c", 1},
        {"two highs then a low: the second pairs", high + high + low, kReplacement + "\xF0\x9F\x8D\xAD", 1},
        {"low before high: neither pairs", low + high, kReplacement + kReplacement, 2},
        {"standard four-byte UTF-8 is read too", "\xF0\x9F\x8D\xAD", "\xF0\x9F\x8D\xAD", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int repaired = -1;
        EXPECT_EQ(JavaText::fromModifiedUtf8(c.input.data(), c.input.size(), &repaired), c.expected);
        EXPECT_EQ(repaired, c.repaired);
    }
}

TEST(JavaTextTest, OutputNeverHoldsARawNulSoItSurvivesCStrings) {
    // The length is passed because the literal begins with NUL. Its modified form is C0 80 78 C0
    // 80, so counting up to the terminator below finds all 5 bytes.
    std::string withNuls("\0x\0", 3);
    std::string modified = JavaText::toModifiedUtf8(withNuls);
    EXPECT_EQ(modified.find('\0'), std::string::npos);
    EXPECT_EQ(JavaText::fromModifiedUtf8(modified.c_str(), std::char_traits<char>::length(modified.c_str())), withNuls);
}

}  // namespace
