// Saving all tables as one unit: a crash or a failure at any step of a save, followed by a fresh start,
// gives exactly the old or exactly the new state of every table, and a failed save keeps the old one.
#include <optional>

#include "game/constants/CsvConstants.h"
#include "game/data/CsvData.h"
#include "game/data/CsvStorage.h"
#include "game/data/SaveNotices.h"
#include "game/data/SaveTransaction.h"
#include "tests/game/DataFixture.h"

namespace {

using engine::FaultAction;
using engine::FileStep;

const char* const kTables[] = {"Hint_1.0.0.csv", "Item.csv", "Condition.csv"};

struct Tables {
    std::string hint, item, condition;
    bool operator==(const Tables&) const = default;
};

const char* stepName(FileStep step) {
    switch (step) {
        case FileStep::Open: return "Open";
        case FileStep::Write: return "Write";
        case FileStep::Sync: return "Sync";
        case FileStep::Rename: return "Rename";
        case FileStep::SyncDir: return "SyncDir";
        case FileStep::Remove: return "Remove";
        case FileStep::Read: return "Read";
    }
    return "?";
}

class SaveCrashTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        useResources(shippedTables());
    }

    static CsvData* table(const char* name) { return CsvManager::getInstance()->getCsvData(name); }
    static Tables inMemory() {
        return {table(kTables[0])->toText(), table(kTables[1])->toText(), table(kTables[2])->toText()};
    }

    // A new process reads what is on disk.
    Tables afterRestart() {
        restart();
        return inMemory();
    }

    // Starts from an empty folder, saves an "old" state, and changes every table in memory (the "new"
    // state, left unsaved).
    void prepare(Tables& oldState, Tables& newState) {
        data.clear();
        restart();
        table("Item.csv")->setValue("1010", "isGet", "1");
        table("Condition.csv")->setValue("2030", "isComplate", "1");
        ASSERT_TRUE(CsvManager::getInstance()->saveAll());
        oldState = inMemory();
        table("Hint_1.0.0.csv")->setValue("3000", "isOpen", "1");
        table("Item.csv")->setValue("1010", "isUse", "1");
        table("Item.csv")->setValue("1008", "isGet", "1");
        table("Condition.csv")->setValue("2033", "isComplate", "1");
        newState = inMemory();
    }

    // Runs saveAll with `policy` deciding each step (by its index); true when it returned true, nullopt
    // when it crashed.
    std::optional<bool> saveWith(std::function<FaultAction(int, FileStep)> policy) {
        int index = 0;
        engine::FileSystem::instance().setFaultHook([&](FileStep step, const std::string& path) {
            if (step == FileStep::Read) return FaultAction::Proceed;    // changes nothing on disk
            trail.push_back(std::string(stepName(step)) + " " + path.substr(path.find_last_of('/') + 1));
            return policy(index++, step);
        });
        std::optional<bool> result;
        try {
            result = CsvManager::getInstance()->saveAll();
        } catch (const engine::FileCrash&) {
        }
        engine::FileSystem::instance().setFaultHook(nullptr);
        return result;
    }

    // Neither staged files nor a record outlive a start; every last good copy is a whole table.
    void expectTidy() {
        auto& files = engine::FileSystem::instance();
        EXPECT_FALSE(files.exists(data.file("save.commit")));
        for (const char* name : kTables) {
            EXPECT_FALSE(files.exists(data.file(std::string(name) + ".new"))) << name;
            if (files.exists(data.file(std::string(name) + ".bak"))) {
                EXPECT_EQ(CsvStorage::check(data.read(std::string(name) + ".bak")), "") << name;
            }
        }
    }

    int stepsOfOneSave() {
        Tables oldState, newState;
        prepare(oldState, newState);
        trail.clear();
        EXPECT_EQ(saveWith([](int, FileStep) { return FaultAction::Proceed; }), true);
        EXPECT_EQ(afterRestart(), newState);
        return static_cast<int>(trail.size());
    }

    // Saves and crashes right after the commit record is safely written: no table is in place yet.
    void crashOnceRecorded() {
        int recordSynced = -1;
        saveWith([&](int i, FileStep s) {
            if (recordSynced < 0 && s == FileStep::SyncDir) recordSynced = i;
            return recordSynced >= 0 && i > recordSynced ? FaultAction::Crash : FaultAction::Proceed;
        });
    }

    // Fails every rename that would put `name` in place (its .bak is still made).
    static void failInstalling(const std::string& name) {
        engine::FileSystem::instance().setFaultHook([name](FileStep step, const std::string& path) {
            return step == FileStep::Rename && path.ends_with("/" + name) ? FaultAction::Fail : FaultAction::Proceed;
        });
    }

    bool exists(const std::string& name) const { return engine::FileSystem::instance().exists(data.file(name)); }

    std::vector<std::string> trail;
};

TEST_F(SaveCrashTest, ACrashAtAnyStepLeavesAllOldOrAllNew) {
    int steps = stepsOfOneSave();
    ASSERT_GT(steps, 20);   // three tables staged, recorded and installed
    bool sawOld = false, sawNew = false;
    for (int k = 0; k < steps; ++k) {
        Tables oldState, newState;
        prepare(oldState, newState);
        trail.clear();
        ASSERT_EQ(saveWith([k](int i, FileStep) { return i == k ? FaultAction::Crash : FaultAction::Proceed; }),
                  std::nullopt);
        SCOPED_TRACE("crash at step " + std::to_string(k) + ": " + trail.back());
        Tables found = afterRestart();
        EXPECT_TRUE(found == oldState || found == newState);
        sawOld = sawOld || found == oldState;
        sawNew = sawNew || found == newState;
        expectTidy();
    }
    EXPECT_TRUE(sawOld && sawNew);  // the commit point lies inside the save
}

TEST_F(SaveCrashTest, AFailedStepKeepsTheOldSaveOrIsFinishedLater) {
    int steps = stepsOfOneSave();
    for (int k = 0; k < steps; ++k) {
        Tables oldState, newState;
        prepare(oldState, newState);
        trail.clear();
        std::optional<bool> saved =
            saveWith([k](int i, FileStep) { return i == k ? FaultAction::Fail : FaultAction::Proceed; });
        SCOPED_TRACE("failure at step " + std::to_string(k) + ": " + trail[k]);
        ASSERT_TRUE(saved.has_value());

        // Within the same run, the next save finishes the job.
        Tables beforeRestart = inMemory();
        ASSERT_TRUE(CsvManager::getInstance()->saveAll());
        EXPECT_EQ(afterRestart(), beforeRestart);

        // And a process that stops right after the failure finds one whole state.
        prepare(oldState, newState);
        saved = saveWith([k](int i, FileStep) { return i == k ? FaultAction::Fail : FaultAction::Proceed; });
        Tables found = afterRestart();
        if (*saved) {
            EXPECT_EQ(found, newState);
        } else {
            EXPECT_TRUE(found == oldState || found == newState);
        }
        expectTidy();
    }
}

TEST_F(SaveCrashTest, ACrashWhileCleaningUpAFailureStillLeavesOneWholeState) {
    int steps = stepsOfOneSave();
    for (int k = 0; k < steps; ++k) {
        Tables oldState, newState;
        prepare(oldState, newState);
        trail.clear();
        saveWith([k](int i, FileStep) { return i == k ? FaultAction::Fail : FaultAction::Proceed; });
        int cleanup = static_cast<int>(trail.size()) - k - 1;
        for (int j = 1; j <= cleanup; ++j) {
            prepare(oldState, newState);
            trail.clear();
            saveWith([k, j](int i, FileStep) {
                return i == k ? FaultAction::Fail : i == k + j ? FaultAction::Crash : FaultAction::Proceed;
            });
            SCOPED_TRACE("failure at " + std::to_string(k) + ", crash at " + trail.back());
            Tables found = afterRestart();
            EXPECT_TRUE(found == oldState || found == newState);
            expectTidy();
        }
    }
}

TEST_F(SaveCrashTest, AFullDiskOrALockedFolderKeepsTheOldSave) {
    struct Case {
        const char* what;
        std::function<bool(FileStep, const std::string&)> fails;
    };
    const Case cases[] = {
        {"full disk", [](FileStep s, const std::string&) { return s == FileStep::Write; }},
        {"the disk full at the last table",
         [](FileStep s, const std::string& path) { return s == FileStep::Write && path.ends_with("/Item.csv.new"); }},
        {"the disk full at the record",
         [](FileStep s, const std::string& path) { return s == FileStep::Write && path.ends_with("/save.commit"); }},
        {"read-only folder", [](FileStep s, const std::string&) {
             return s == FileStep::Open || s == FileStep::Rename || s == FileStep::Remove;
         }},
        {"sync errors", [](FileStep s, const std::string&) { return s == FileStep::Sync || s == FileStep::SyncDir; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tables oldState, newState;
        prepare(oldState, newState);
        engine::LogBook::clear();
        auto fails = c.fails;
        engine::FileSystem::instance().setFaultHook([fails](FileStep s, const std::string& path) {
            return fails(s, path) ? FaultAction::Fail : FaultAction::Proceed;
        });
        EXPECT_FALSE(CsvManager::getInstance()->saveAll());
        engine::FileSystem::instance().setFaultHook(nullptr);
        EXPECT_TRUE(engine::LogBook::contains("saving Condition.csv, Hint_1.0.0.csv, Item.csv failed; the previous save is kept"));
        EXPECT_TRUE(SaveNotices::reported(SaveNotices::SAVE_FAILED)) << "the player is told";
        if (!c.fails(FileStep::Remove, "")) {
            // Cleaned up at once, not only at the next start: a full disk gets its room back.
            for (const char* name : kTables) EXPECT_FALSE(exists(std::string(name) + ".new")) << name;
        }
        EXPECT_EQ(afterRestart(), oldState);
        expectTidy();
    }
}

TEST_F(SaveCrashTest, ASaveLeftUnfinishedIsFinishedBeforeAnyTableIsRead) {
    Tables oldState, newState;
    prepare(oldState, newState);
    crashOnceRecorded();
    EXPECT_TRUE(engine::FileSystem::instance().exists(data.file("save.commit")));

    restart();      // even a table read directly, without the store, sees the finished save
    auto items = CsvData::create("Item.csv");
    EXPECT_EQ(items->toText(), newState.item);
    EXPECT_TRUE(engine::LogBook::contains("save.commit: finishing the interrupted save"));
    EXPECT_EQ(afterRestart(), newState);
    expectTidy();
}

// Once its record is made a save is promised: when a table cannot be put in place, the next save in
// the same run finishes it first, even a save of another table alone (whose record replaces it).
TEST_F(SaveCrashTest, ASaveLeftUnfinishedInARunIsFinishedByTheNextSaveOfAnyTable) {
    Tables oldState, newState;
    prepare(oldState, newState);
    failInstalling("Item.csv");
    EXPECT_FALSE(CsvManager::getInstance()->saveAll());
    engine::FileSystem::instance().setFaultHook(nullptr);
    ASSERT_TRUE(exists("save.commit"));

    table("Hint_1.0.0.csv")->setValue("3001", "isOpen", "1");
    Tables latest = inMemory();
    ASSERT_TRUE(table("Hint_1.0.0.csv")->save());
    EXPECT_EQ(afterRestart(), latest);
    expectTidy();
}

// A start that cannot finish a save keeps what it needs (the record and the staged tables) for a later one.
TEST_F(SaveCrashTest, AStartThatCannotFinishASaveLeavesItForTheNext) {
    Tables oldState, newState;
    prepare(oldState, newState);
    crashOnceRecorded();
    restart();
    failInstalling("Item.csv");
    CsvManager::getInstance();
    engine::FileSystem::instance().setFaultHook(nullptr);
    EXPECT_TRUE(exists("save.commit"));
    EXPECT_TRUE(exists("Item.csv.new"));
    EXPECT_EQ(afterRestart(), newState);
    expectTidy();
}

TEST_F(SaveCrashTest, ATornCommitRecordIsDiscarded) {
    Tables oldState, newState;
    prepare(oldState, newState);
    for (const char* name : kTables) data.write(std::string(name) + ".new", "id,isGet\n1001,1");
    data.write("save.commit", "Hint_1.0.0.csv\nItem.csv\nCondition.csv\ne");
    EXPECT_EQ(afterRestart(), oldState);
    EXPECT_TRUE(engine::LogBook::contains("save.commit: the record was cut short; discarding the save it began"));
    expectTidy();
}

// The record is data: only the game's table names, each once, closed by "end". Anything else is
// damage, and a damaged record touches no table (a NUL used to cut a path short and delete Item.csv).
TEST_F(SaveCrashTest, ADamagedCommitRecordTouchesNoTable) {
    struct Case {
        const char* what;
        std::string record;
        const char* reason;
    };
    const Case cases[] = {
        {"NUL after a name", std::string("Item.csv\0.x\nend", 14), "the record holds NUL bytes"},
        {"a path out of the folder", "../escape.csv\nend", "line 1 is not a table of the game"},
        {"a path into a folder", "sub/Item.csv\nend", "line 1 is not a table of the game"},
        {"an unknown name", "Item.csv\nSecret.csv\nend", "line 2 is not a table of the game"},
        {"a repeated name", "Item.csv\nItem.csv\nend", "line 2 is not a table of the game"},
        {"no name", "end", "the record names no table"},
        {"cut short", "Item.csv\nCondition.csv\ne", "the record was cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        EXPECT_EQ(SaveTransaction::parseRecord(c.record, &problem), std::nullopt);
        EXPECT_EQ(problem.substr(0, std::string(c.reason).size()), c.reason);

        Tables oldState, newState;
        prepare(oldState, newState);
        for (const char* name : kTables) data.write(std::string(name) + ".new", "id,isGet\n1001,1");
        data.write("save.commit", c.record);
        restart();
        CsvData::create("Item.csv");        // one table read on its own clears them too
        for (const char* name : kTables) EXPECT_FALSE(exists(std::string(name) + ".new")) << name;
        data.write("save.commit", c.record);
        for (const char* name : kTables) data.write(std::string(name) + ".new", "id,isGet\n1001,1");
        EXPECT_EQ(afterRestart(), oldState);
        EXPECT_TRUE(engine::LogBook::contains(std::string("save.commit: ") + c.reason));
        expectTidy();
    }
    EXPECT_EQ(SaveTransaction::parseRecord("Item.csv\nHint_1.0.0.csv\nend", nullptr),
              (std::vector<std::string>{"Item.csv", "Hint_1.0.0.csv"}));
}

// A staged table damaged after the record was made (not by our own writes) is never installed.
TEST_F(SaveCrashTest, ADamagedStagedTableNeverReachesTheTables) {
    Tables oldState, newState;
    prepare(oldState, newState);
    std::string cut = table("Item.csv")->toText();
    cut = cut.substr(0, cut.rfind('\n'));      // a whole table but its last row: passes a width check
    data.write("Item.csv.new", cut);
    data.write("Condition.csv.new", newState.condition);
    data.write("save.commit", "Item.csv\nCondition.csv\nend");
    Tables found = afterRestart();
    EXPECT_EQ(found.item, oldState.item);
    EXPECT_EQ(found.condition, newState.condition);
    EXPECT_TRUE(engine::LogBook::contains("Item.csv.new: it has 108 rows, not 109; dropped"));
    expectTidy();
}

}  // namespace
