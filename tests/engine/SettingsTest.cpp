// The settings store: values that survive a restart, a damaged file, a failed write and a crash at any
// step of a write.
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/FileSystem.h"
#include "support/TestSupport.h"

using engine::FaultAction;
using engine::FileCrash;
using engine::FileStep;
using engine::FileSystem;
using engine::LogBook;
using engine::Settings;
using engine::Value;
using testing_support::ScratchDir;

namespace {

// Runs the settings store against a real scratch folder and checks what reaches the disk, not just
// what sits in memory. A test sets values through `settings`, or puts bytes straight into the
// folder, and then reads them back through a new store from reread(). The FileSystem is one shared
// object whose writable folder and fault hook the tests change, so SetUp and TearDown reset the
// hook. The failure and crash tests first count the steps of a write with a hook that lets them
// all pass, then repeat the write and break it at one step after another. LogBook is cleared
// before a checked action, so the lines counted afterwards belong to it.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.setFaultHook(nullptr);
        // `settings` was constructed before this line, but it reads its file when first asked, so
        // it sees this test's folder.
        files.setWritableDir(dir.path());
        LogBook::setEcho(false);
        LogBook::clear();
    }
    void TearDown() override {
        // The hooks capture locals of the test body by reference. A failed ASSERT returns early
        // and leaves such a hook in place, pointing at variables that are gone, so it is dropped
        // here.
        files.setFaultHook(nullptr);
        LogBook::setEcho(true);
    }
    // What the next run of the program would read from the folder.
    static Settings reread() {
        // A new object has no values in memory, so what it returns came from the files. Loading
        // can also change the folder: a damaged or missing main file is replaced from the good
        // copy.
        Settings fresh;
        fresh.load();
        return fresh;
    }
    // A file that parses as the store we write and holds this value of "se".
    bool fileHolds(const std::string& name, int se) const {
        // Parses the raw bytes with Value instead of loading a Settings, which would quietly fall
        // back to the good copy and hide a wrong main file. A file that does not parse gives
        // false.
        auto parsed = Value::parse(dir.read(name));
        return parsed && parsed->isObject() && (*parsed)["se"] == Value(se);
    }

    FileSystem& files = FileSystem::instance();
    ScratchDir dir;
    Settings settings;
};

TEST_F(SettingsTest, AbsentKeysReadFalseAndZero) {
    settings.load();
    EXPECT_FALSE(settings.getBool("initialSetting"));
    EXPECT_EQ(settings.getInt("bgm"), 0);
    EXPECT_FALSE(settings.has("bgm"));
    EXPECT_FALSE(files.exists(dir.file("settings.json"))) << "reading writes nothing";
    EXPECT_TRUE(LogBook::recent().empty()) << "a first start is not an error";
}

TEST_F(SettingsTest, ValuesPersistAcrossARestart) {
    settings.setBool("isVib", true);
    settings.setBool("isReview", false);
    settings.setInt("se", 0);
    settings.setInt("bgm", 100);
    settings.setInt("time", 2147483647);
    // This is the smallest int. It is spelled as a subtraction because 2147483648 does not fit an
    // int, so negating that literal would work in a wider type.
    settings.setInt("touch", -2147483647 - 1);
    settings.setInt("Se", 7);  // keys are case-sensitive
    settings.setInt("bgm", 55);

    Settings next = reread();
    EXPECT_TRUE(next.getBool("isVib"));
    EXPECT_FALSE(next.getBool("isReview"));
    // getBool() gives false for an absent key as well, so it takes has() to show that the false
    // was really stored.
    EXPECT_TRUE(next.has("isReview"));
    EXPECT_EQ(next.getInt("se"), 0);
    EXPECT_EQ(next.getInt("Se"), 7);
    EXPECT_EQ(next.getInt("bgm"), 55);
    EXPECT_EQ(next.getInt("time"), 2147483647);
    EXPECT_EQ(next.getInt("touch"), -2147483647 - 1);
    EXPECT_EQ(next.all(), settings.all());
    // Eight set calls but seven keys: the second write of "bgm" replaces the first, while "se" and
    // "Se" stay apart.
    EXPECT_EQ(next.all().size(), 7u);
}

TEST_F(SettingsTest, AValueOfTheOtherTypeReadsAsAbsent) {
    // The stored values are ones a conversion would show: true would turn into 1 and 1 into true.
    // Getting 0 and false proves that neither getter converts.
    settings.setBool("flag", true);
    settings.setInt("count", 1);
    EXPECT_EQ(settings.getInt("flag"), 0);
    EXPECT_FALSE(settings.getBool("count"));
}

TEST_F(SettingsTest, ReadsAFileWrittenByAnEarlierRun) {
    const std::string json = R"({ "initialSetting": true, "isVib": false, "se": 100, "hint": 12 })";
    for (const std::string& start : {std::string(), std::string("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(start.empty() ? "plain" : "after an editor's byte-order mark");
        LogBook::clear();
        dir.write("settings.json", start + json);
        // The folder is the same in both rounds, so load() is called outright to take in the file
        // just rewritten.
        settings.load();
        EXPECT_TRUE(settings.getBool("initialSetting"));
        EXPECT_FALSE(settings.getBool("isVib"));
        EXPECT_EQ(settings.getInt("se"), 100);
        EXPECT_EQ(settings.getInt("hint"), 12);
        EXPECT_TRUE(LogBook::recent().empty());
    }
}

TEST_F(SettingsTest, LoadsByItselfAndAgainWhenTheFolderChanges) {
    dir.write("settings.json", R"({"se": 30})");
    // Nothing has called load() yet; the getter itself brings the file in.
    EXPECT_EQ(settings.getInt("se"), 30);
    settings.setInt("bgm", 40);  // must not drop "se" from the file
    EXPECT_EQ(reread().getInt("se"), 30);

    ScratchDir other;
    files.setWritableDir(other.path());
    // The other folder has no settings file, so 0 shows that values of the first folder are not
    // carried over. Back in the first folder, 40 can only come from its file.
    EXPECT_EQ(settings.getInt("se"), 0);
    files.setWritableDir(dir.path());
    EXPECT_EQ(settings.getInt("bgm"), 40);
}

TEST_F(SettingsTest, EveryWriteKeepsThePreviousFileAsTheGoodCopy) {
    // The copy trails the main file by one write: after 1 and 2 the files hold 2 and 1, and after
    // 3 the copy holds 2.
    settings.setInt("se", 1);
    settings.setInt("se", 2);
    EXPECT_TRUE(fileHolds("settings.json", 2));
    EXPECT_TRUE(fileHolds("settings.json.bak", 1));
    settings.setInt("se", 3);
    EXPECT_TRUE(fileHolds("settings.json.bak", 2));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheGoodCopyRead) {
    const std::string good = R"({"isVib":true,"se":40})";
    // The content is a std::string because some cases hold NUL bytes, where a C string would end.
    // In the third case the length 14 is ten characters of text and four NULs. The last five cases
    // are valid JSON, yet one value of a wrong kind, or 3000000000, which is past the int range,
    // condemns the whole file.
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"zero-filled", std::string(64, '\0')},
        {"NUL bytes after the text", std::string("{\"se\":100}\0\0\0\0", 14)},
        {"truncated", R"({"isVib":true,"se":1)"},
        {"not an object", "[1, 2, 3]"},
        {"a text value", R"({"se":"loud"})"},
        {"a fraction", R"({"se":1.5})"},
        {"out of range", R"({"se":3000000000})"},
        {"null value", R"({"se":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so a file set aside or restored by the case before cannot
        // satisfy these checks.
        ScratchDir folder;
        files.setWritableDir(folder.path());
        folder.write("settings.json", c.content);
        folder.write("settings.json.bak", good);
        LogBook::clear();

        Settings loaded = reread();
        EXPECT_EQ(loaded.getInt("se"), 40);
        EXPECT_TRUE(loaded.getBool("isVib"));
        EXPECT_EQ(folder.read("settings.json.damaged"), c.content);
        auto lines = LogBook::takeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(folder.file("settings.json")), std::string::npos) << lines[0];
        // The good copy is back in place: the next start reads it without a word.
        EXPECT_EQ(reread().getInt("se"), 40);
        EXPECT_TRUE(LogBook::takeNew().empty());
    }
}

TEST_F(SettingsTest, NoGoodCopyGivesAnEmptyStore) {
    struct Case {
        const char* what;
        // An empty string could stand for an empty backup file, so a dash marks the case where
        // none is written.
        std::string backup;  // "-" for none
    } cases[] = {{"no copy", "-"}, {"a damaged copy", std::string(16, '\0')}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir folder;
        files.setWritableDir(folder.path());
        folder.write("settings.json", "{\"se\":");
        if (c.backup != "-") folder.write("settings.json.bak", c.backup);
        LogBook::clear();

        Settings loaded = reread();
        EXPECT_TRUE(loaded.all().empty());
        EXPECT_TRUE(LogBook::contains("empty settings"));
        // The store has to stay usable after a failed recovery: the new value is written and read
        // back, and the damaged file set aside earlier keeps its bytes.
        loaded.setInt("se", 9);
        EXPECT_EQ(reread().getInt("se"), 9);
        EXPECT_EQ(folder.read("settings.json.damaged"), "{\"se\":");
    }
}

TEST_F(SettingsTest, AMissingFileComesBackFromTheGoodCopy) {
    settings.setInt("se", 1);
    settings.setInt("se", 2);
    // The main file held 2 and the copy 1, so 1 is the value that comes back. The last check shows
    // that loading also puts the main file back on disk.
    files.removeFile(dir.file("settings.json"));
    EXPECT_EQ(reread().getInt("se"), 1);
    EXPECT_TRUE(fileHolds("settings.json", 1));
}

// A full disk or a locked folder at any step of a write: one line, the value stays in memory, and the file
// keeps the old value (only a failed folder sync comes after the new file is in place).
TEST_F(SettingsTest, AFailedWriteKeepsTheValueInMemoryAndTheOldFile) {
    // A first value makes the counted write below replace an existing file, as the writes in the
    // loop do.
    settings.setInt("se", 50);
    int steps = 0;
    files.setFaultHook([&](FileStep, const std::string&) {
        ++steps;
        return FaultAction::Proceed;
    });
    settings.setInt("se", 100);
    // With no steps counted the loop would not run at all and the test would pass without checking
    // anything.
    ASSERT_GT(steps, 0);

    for (int failAt = 0; failAt < steps; ++failAt) {
        SCOPED_TRACE("failure at step " + std::to_string(failAt));
        int seen = 0;
        files.setFaultHook([&](FileStep, const std::string&) {
            // Counts the calls and fails a single one: with failAt at 2, calls 0 and 1 proceed,
            // the third fails and any later ones proceed.
            return seen++ == failAt ? FaultAction::Fail : FaultAction::Proceed;
        });
        LogBook::clear();
        settings.setInt("se", 0);
        files.setFaultHook(nullptr);
        EXPECT_EQ(settings.getInt("se"), 0);
        EXPECT_EQ(LogBook::takeNew().size(), 1u);
        // The last step is the folder sync, when the new file is already in place, so the disk
        // shows 0. A failure at an earlier step leaves 100 there.
        EXPECT_EQ(reread().getInt("se"), failAt == steps - 1 ? 0 : 100);
        // The hook is off again, so this puts 100 back on disk and the next round starts from the
        // same state.
        settings.setInt("se", 100);
    }
}

// Crash at each step of a write in turn: the next start reads the old value or the new one. Damage the
// main file on top of the crash and the good copy still gives a value the store once held, never nothing.
TEST_F(SettingsTest, ACrashAtAnyStepLeavesAGoodCopy) {
    // Two writes first, so that the counted write finds both a main file, holding 2, and a good
    // copy, holding 1.
    settings.setInt("se", 1);
    settings.setInt("se", 2);
    int steps = 0;
    files.setFaultHook([&](FileStep, const std::string&) {
        ++steps;
        return FaultAction::Proceed;
    });
    settings.setInt("se", 3);
    ASSERT_GT(steps, 0);

    for (int crashAt = 0; crashAt < steps; ++crashAt) {
        for (bool damageAfter : {false, true}) {
            SCOPED_TRACE("crash at step " + std::to_string(crashAt) + (damageAfter ? ", then damage" : ""));
            files.setFaultHook(nullptr);
            ScratchDir folder;
            files.setWritableDir(folder.path());
            settings.setInt("se", 1);
            settings.setInt("se", 2);
            // Counting starts after the two preparing writes, so crashAt counts the steps of the
            // third write alone.
            int seen = 0;
            files.setFaultHook([&](FileStep, const std::string&) {
                return seen++ == crashAt ? FaultAction::Crash : FaultAction::Proceed;
            });
            // The crash arrives as an exception that leaves setInt() midway, so the folder stays
            // as the interrupted step left it.
            EXPECT_THROW(settings.setInt("se", 3), FileCrash);
            files.setFaultHook(nullptr);
            if (damageAfter)
                folder.write("settings.json", std::string(32, '\0'));  // what power loss can leave

            int se = reread().getInt("se");
            if (damageAfter) {
                // With the main file zeroed, the value depends on how far the copies had moved on,
                // so 1, 2 and 3 are all accepted. A 0 would mean that the store came back empty.
                EXPECT_TRUE(se >= 1 && se <= 3) << "se = " << se;
            } else {
                EXPECT_TRUE(se == 2 || se == 3) << "se = " << se;
            }
        }
    }
}

TEST_F(SettingsTest, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the injected failures cover this";
    settings.setInt("se", 100);
    // Without write permission on the folder itself no file in it can be created, renamed or
    // removed, so the write cannot put a new file in place.
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    LogBook::clear();
    settings.setInt("se", 0);
    // The permission comes back before the checks, so the folder can be written and deleted again
    // even if one of them fails.
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(settings.getInt("se"), 0);
    EXPECT_EQ(LogBook::takeNew().size(), 1u);
    EXPECT_EQ(reread().getInt("se"), 100);
}

}  // namespace
