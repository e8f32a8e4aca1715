// Value trees: the JSON text they dump and parse, path look-ups, and comparison.
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using engine::Value;

namespace {

TEST(ValueTest, DumpsCompactJson) {
    Value object = Value::object();
    // Setting a key again keeps its first place: zeta is dumped before alpha, with the later value
    // 3. Members come out in the order they were added, not sorted.
    object.set("zeta", 1).set("alpha", Value::array().push(2).push("x")).set("zeta", 3);  // replaced in place
    // The rows also exercise the implicit conversions into Value, from bool and numbers to
    // vectors. Whole doubles dump without a fraction and minus zero without its sign. Text outside
    // ASCII stays as it is, while quotes, backslashes and control characters are escaped.
    struct Case {
        Value value;
        std::string json;
    } cases[] = {
        {Value(), "null"},
        {true, "true"},
        {3, "3"},
        {3.0, "3"},
        {-0.0, "0"},
        {int64_t{1} << 40, "1099511627776"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-1e-7, "-1e-07"},
        {1e300, "1e+300"},
        {0.5f, "0.5"},
        {"該当のIDが存在しません\ngetByID:", "\"該当のIDが存在しません\\ngetByID:\""},
        {"ギンガー🍪", "\"ギンガー🍪\""},
        {"q\"b\\t\x01", "\"q\\\"b\\\\t\\u0001\""},
        {Value::array(), "[]"},
        {Value::object(), "{}"},
        {object, R"({"zeta":3,"alpha":[2,"x"]})"},
        {std::vector<int>{1001, 0, 1003}, "[1001,0,1003]"},
        {std::vector<std::string>{"HomeLayer", "ItemLayer"}, R"(["HomeLayer","ItemLayer"])"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.dump(), c.json);
}

TEST(ValueTest, DumpSurvivesWhatJsonCannotHold) {
    // JSON has no notation for NaN or infinity, so both become null and the output stays
    // parseable.
    EXPECT_EQ(Value(std::nan("")).dump(), "null");
    EXPECT_EQ(Value(INFINITY).dump(), "null");
    // The byte 0xff never occurs in valid UTF-8. What stands in its place is left open; only the
    // opening quote and the text before it are checked.
    std::string broken = Value(std::string("bad \xff byte")).dump();
    EXPECT_EQ(broken.front(), '"');
    EXPECT_NE(broken.find("bad "), std::string::npos);
}

TEST(ValueTest, ParseThenDumpGivesTheSameText) {
    const char* texts[] = {
        R"({"t":1.5,"frame":90,"scene":"GAME","transition":false,"views":["HomeLayer"],"hint":null})",
        R"({"b":{"c":[[],{},[1,[2,[3]]]]},"a":-12})",
        R"(["中文","日本語","\n\t"])",
        "0",
        R"("")",
    };
    for (const char* text : texts) {
        auto parsed = Value::parse(text);
        // Must stop the test on failure, since the next line dereferences the result.
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->dump(), text);
    }
    auto spaced = Value::parse(" { \"a\" : [ 1 , 2.0 ] , \"u\" : \"\\u8a72\" } ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->dump(), R"({"a":[1,2],"u":"該"})");
}

TEST(ValueTest, ParseRejectsBrokenTextWithAReason) {
    // Covers input cut short, a missing element or value, text after a complete value, and single
    // quotes. The last row, 100000 open brackets, must come back as an error and not exhaust the
    // stack.
    const std::string texts[] = {
        "", "{", "[1,]", R"({"a":})", "nul", R"({"a":1} x)", "'a'", std::string(100000, '[')};
    for (const auto& text : texts) {
        // Declared inside the loop so that a reason left by one text cannot satisfy the check for
        // the next.
        std::string error;
        EXPECT_FALSE(Value::parse(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty()) << text.substr(0, 20);
    }
    EXPECT_FALSE(Value::parse("{")) << "the reason is optional";
}

TEST(ValueTest, ParseTakes256LevelsOfNestingAndNoMore) {
    // Two levels give [[1]]: only the arrays count, the number inside adds no level.
    auto nested = [](int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); };
    EXPECT_TRUE(Value::parse(nested(255)));
    EXPECT_TRUE(Value::parse(nested(256)));
    std::string error;
    EXPECT_FALSE(Value::parse(nested(257), &error));
    EXPECT_NE(error.find("256"), std::string::npos) << error;
}

TEST(ValueTest, PathFollowsMembersAndIndices) {
    auto doc = Value::parse(R"({"views":["HomeLayer","BoxLayer","CodeLayer"],
        "inventory":{"slots":[0,1001,0,0,0,0],"selected":1001},
        "a":{"b":[{"c":5}]}, "dotted.key":1, "":2})");
    ASSERT_TRUE(doc);
    // Negative indices count from the end: with three views, -1 is CodeLayer, -3 is HomeLayer, and
    // both -4 and 3 are absent. Malformed paths are absent too, not errors, as is an index too
    // large for 64 bits, which must not wrap round to a valid one.
    struct Case {
        const char* path;
        std::optional<Value> expected;  // nullopt: absent
    } cases[] = {
        {"inventory.selected", 1001},
        {"inventory.slots[1]", 1001},
        {"inventory.slots[-6]", 0},
        {"a.b[0].c", 5},
        {"a.b[-1].c", 5},
        {"views[0]", "HomeLayer"},
        {"views[-1]", "CodeLayer"},
        {"views[-3]", "HomeLayer"},
        {"views[-4]", std::nullopt},
        {"views[3]", std::nullopt},
        {"views.length", std::nullopt},
        {"views[0].x", std::nullopt},
        {"missing", std::nullopt},
        {"missing.deeper[0]", std::nullopt},
        {"a.b[0].c.d", std::nullopt},
        {"inventory[0]", std::nullopt},
        {"a..b", std::nullopt},
        {"a.", std::nullopt},
        {".a", std::nullopt},
        {"views[", std::nullopt},
        {"views[]", std::nullopt},
        {"views[x]", std::nullopt},
        {"views[1]x", std::nullopt},
        {"views[99999999999999999999]", std::nullopt},
    };
    for (const auto& c : cases) {
        const Value* found = doc->path(c.path);
        if (c.expected) {
            ASSERT_NE(found, nullptr) << c.path;
            EXPECT_EQ(*found, *c.expected) << c.path;
        } else {
            // The message is evaluated only when the check fails, so the null pointer is not
            // dereferenced in the passing case.
            EXPECT_EQ(found, nullptr) << c.path << " gave " << found->dump();
        }
    }
    EXPECT_EQ(doc->path(""), &*doc);
}

TEST(ValueTest, EqualityComparesNumbersByValueAndObjectsByMember) {
    auto object = [](const char* text) { return *Value::parse(text); };
    // 0.1f widened to double is about 0.1000000015, so it differs from 0.1, while 7.0f is exact
    // and equals 7. Numbers do not equal booleans or strings. Member order is ignored, array order
    // counts.
    struct Case {
        Value a, b;
        bool equal;
    } cases[] = {
        {3, 3.0, true},
        {int64_t{7}, 7.0f, true},
        {0.1, 0.1f, false},
        {1, true, false},
        {"1", 1, false},
        {Value(), Value(nullptr), true},
        {Value(), false, false},
        {Value::array(), Value::object(), false},
        {object(R"({"a":1,"b":[1,2]})"), object(R"({"b":[1,2.0],"a":1})"), true},
        {object(R"({"a":1})"), object(R"({"a":1,"b":2})"), false},
        {object(R"({"a":1,"b":2})"), object(R"({"a":1})"), false},
        {object(R"({"a":{"x":1}})"), object(R"({"a":{"x":2}})"), false},
        {object("[1,2]"), object("[2,1]"), false},
        {object("[1,2]"), object("[1,2,3]"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.dump() << " vs " << c.b.dump();
        // Compared both ways because one object may hold all the members of the other and one
        // more; a check that walked only one side would miss it.
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.dump() << " vs " << c.a.dump();
    }
}

// A wrong kind gives the caller's fallback or something empty. Indexing a string yields null, not
// a character, and its size is 0.
TEST(ValueTest, AccessorsFallBackOnTheWrongKind) {
    Value text("x");
    EXPECT_EQ(text.asNumber(4), 4);
    EXPECT_EQ(text.asInt(-1), -1);
    EXPECT_TRUE(text.asBool(true));
    EXPECT_TRUE(Value(1).asString().empty());
    EXPECT_TRUE(text.asArray().empty());
    EXPECT_TRUE(text.asObject().empty());
    EXPECT_TRUE(text["key"].isNull());
    EXPECT_TRUE(text[0].isNull());
    EXPECT_EQ(text.find("key"), nullptr);
    EXPECT_EQ(text.size(), 0u);

    // Fractions are cut towards zero, so -2.9 gives -2. Numbers beyond the int range, infinity
    // included, stop at its limits; only NaN takes the fallback 9.
    struct Case {
        double number;
        int truncated;
    } cases[] = {{2.9, 2},         {-2.9, -2},          {1e12, INT_MAX},
                 {-1e12, INT_MIN}, {INFINITY, INT_MAX}, {std::nan(""), 9}};
    for (const auto& c : cases) EXPECT_EQ(Value(c.number).asInt(9), c.truncated) << c.number;
}

TEST(ValueTest, BuildsObjectsAndArraysInOrder) {
    // A null value turns into an array on its first push, and likewise into an object on its first
    // set below.
    Value list;
    list.push(1).push(Value::object().set("k", "v"));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["k"].asString(), "v");
    EXPECT_TRUE(list[2].isNull());

    Value members;
    members.set("b", 1).set("a", 2).set("b", 3);
    // Three sets leave two members: the second b overwrites the first and keeps its place at the
    // front.
    EXPECT_EQ(members.size(), 2u);
    EXPECT_EQ(members.asObject()[0].first, "b");
    EXPECT_EQ(members["b"].asInt(), 3);
    ASSERT_NE(members.find("a"), nullptr);
    EXPECT_EQ(members.find("a")->asInt(), 2);
}

}  // namespace
