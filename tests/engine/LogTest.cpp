// The log book: whole entries, each handed out once, bounded, and safe to write from several threads.
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <thread>

using engine::LogBook;

namespace {

// Writes through engine::log() and reads the book back in two ways: takeNew() returns the lines
// not yet handed out, while recent() and contains() look at the kept lines whether taken or not.
// The book is shared by the whole process, so the fixture clears it before each test and switches
// the echo back on afterwards.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogBook::setEcho(false);
        LogBook::clear();
    }
    void TearDown() override { LogBook::setEcho(true); }
};

TEST_F(LogTest, FormatsOneEntryPerCall) {
    const std::string outside = "100% of \"%s\" %n";  // text from outside is an argument, never the format
    const std::string longName(2000, 'x');
    engine::log("該当のIDが存在しません\ngetByID:%d", 1234);
    engine::log("key = %s", outside.c_str());
    engine::log("%s", longName.c_str());
    engine::log("ends with a line break\n");
    engine::log("%s", "");
    // A line break inside an entry stays and a closing one is dropped; an empty message still
    // makes an entry. The 2000 characters must arrive uncut.
    std::vector<std::string> expected = {"該当のIDが存在しません\ngetByID:1234", "key = " + outside, longName,
                                         "ends with a line break", ""};
    EXPECT_EQ(LogBook::takeNew(), expected);
}

TEST_F(LogTest, TakeNewHandsEachLineOutOnce) {
    engine::log("first");
    engine::log("second");
    EXPECT_EQ(LogBook::takeNew(), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(LogBook::takeNew().empty());
    engine::log("third");
    EXPECT_EQ(LogBook::takeNew(), std::vector<std::string>{"third"});
    // The recent lines stay for look-ups after they were taken.
    EXPECT_EQ(LogBook::recent(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(LogBook::contains("cond"));
    EXPECT_FALSE(LogBook::contains("fourth"));
    LogBook::clear();
    EXPECT_TRUE(LogBook::recent().empty());
    EXPECT_FALSE(LogBook::contains("first"));
}

TEST_F(LogTest, KeepsOnlyTheLatestFewThousandLines) {
    for (int i = 0; i < 20000; ++i) engine::log("line %d", i);
    for (const auto& kept : {LogBook::recent(), LogBook::takeNew()}) {
        EXPECT_GE(kept.size(), 1000u);
        EXPECT_LE(kept.size(), 10000u);
        EXPECT_EQ(kept.back(), "line 19999");
        // Whatever is kept is the newest run of lines, in order.
        EXPECT_EQ(kept.front(), "line " + std::to_string(20000 - kept.size()));
    }
}

TEST_F(LogTest, LinesFromSeveralThreadsAreAllKeptWhole) {
    // 4 x 500 = 2000 lines have to fit within the book's bound, or the count below would fail.
    constexpr int kThreads = 4, kLines = 500;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) engine::log("thread %d line %d", t, i);
        });
    }
    // All writers must have finished before the book is read, or lines would be missing.
    for (auto& writer : writers) writer.join();
    auto lines = LogBook::takeNew();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    // Threads may interleave, so the next expected line number is tracked for each thread
    // separately.
    std::vector<int> next(kThreads, 0);
    for (const auto& line : lines) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
        EXPECT_EQ(i, next[t]++) << "each thread's lines keep their order";
    }
}

}  // namespace
