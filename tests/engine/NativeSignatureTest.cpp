// Reading JNI method signatures into the kinds the bridge carries.
#include <gtest/gtest.h>

#include "engine/bridge/NativeSignature.h"

namespace {

using engine::NativeArg;
using engine::NativeArgs;
using engine::NativeSignature;
using Kind = engine::NativeSignature::Kind;

// Signature strings go through NativeSignature::parse, and the tests check the value that comes
// back. A readable text gives argument kinds, a result kind and the text itself, while an
// unreadable one gives an invalid signature with no arguments that accepts nothing. Later tests
// use a parsed signature on values: accepts and mismatch judge a list, and convertAll brings it to
// the declared types.
TEST(NativeSignatureTest, ReadsTheKindsTheBridgeCarries) {
    struct Case {
        const char* text;
        std::vector<Kind> args;
        Kind result;
    };
    const Case cases[] = {
        {"()V", {}, Kind::Void},
        {"()Z", {}, Kind::Boolean},
        {"(F)V", {Kind::Float}, Kind::Void},
        {"(Ljava/lang/String;II)V", {Kind::String, Kind::Int, Kind::Int}, Kind::Void},
        {"(ZLjava/lang/String;F)I", {Kind::Boolean, Kind::String, Kind::Float}, Kind::Int},
        {"()Ljava/lang/String;", {}, Kind::String},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        NativeSignature signature = NativeSignature::parse(c.text);
        ASSERT_TRUE(signature.valid());
        EXPECT_EQ(signature.args(), c.args);
        EXPECT_EQ(signature.result(), c.result);
        EXPECT_EQ(signature.text(), c.text);
    }
}

TEST(NativeSignatureTest, RefusesWhatItCannotCarryOrRead) {
    // The whole text has to be used up, so a second result letter or a trailing space is refused.
    // Void is no argument kind, String is the one class carried, and its name must end in a
    // semicolon.
    const char* invalid[] = {
        "",         "V",          "()",          "(I",        "(I)",      "(V)V",     "()VV",
        "(J)V",     "(D)V",       "([I)V",       "(Ljava/lang/Object;)V", "(Ljava/lang/String)V",
        "(Ljava/lang/Str;)V",     "()[B",        "(I)V ",     "I)V",
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        NativeSignature signature = NativeSignature::parse(text);
        EXPECT_FALSE(signature.valid());
        // In "(I" an int is read before the text breaks off, and it has to be dropped again.
        EXPECT_TRUE(signature.args().empty()) << "no half-read arguments";
        // An invalid signature has no arguments, so an empty list would fit by count alone.
        // Validity therefore has to be checked first.
        EXPECT_FALSE(signature.accepts({}));
        EXPECT_NE(signature.mismatch({}).find("unsupported"), std::string::npos);
    }
}

TEST(NativeSignatureTest, AcceptsOneFittingValuePerArgument) {
    NativeSignature push = NativeSignature::parse("(Ljava/lang/String;IF)V");
    struct Case {
        NativeArgs args;
        bool accepted;
    };
    const Case cases[] = {
        {{std::string("t"), 8, 0.5f}, true},
        {{std::string("t"), 8, 1}, true},                 // an int stands for a float
        {{std::string("t"), 0.5f, 0.5f}, false},          // a float never stands for an int
        {{8, 8, 0.5f}, false},
        {{std::string("t"), 8}, false},
        {{std::string("t"), 8, 0.5f, 1}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(push.accepts(cases[i].args), cases[i].accepted);
        // An empty mismatch text means the values fit, so it has to agree with accepts on each
        // row.
        EXPECT_EQ(push.mismatch(cases[i].args).empty(), cases[i].accepted);
    }
    NativeArgs converted = push.convertAll({std::string("t"), 8, 1});
    // Only the last value changes, from the int 1 to 1.0f, while the 8 stays an int. The
    // comparison can tell them apart because variants holding different types are unequal.
    EXPECT_EQ(converted, (NativeArgs{std::string("t"), 8, 1.0f}));
}

TEST(NativeSignatureTest, MismatchSaysWhichArgumentIsWrong) {
    NativeSignature push = NativeSignature::parse("(Ljava/lang/String;II)V");
    // Arguments are counted from one: the misfit is at index 2 and is reported as argument 3.
    EXPECT_NE(push.mismatch({std::string("t"), 8, std::string("1")}).find("argument 3"), std::string::npos);
    // With one value for three arguments, the text has to mention the 3.
    EXPECT_NE(push.mismatch({std::string("t")}).find("3"), std::string::npos);
}

}  // namespace
