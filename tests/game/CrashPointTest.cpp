// The crash-point table: every file operation of a save of all tables (saveAll) and of a save of the
// settings store (the play counters, one write) is, in turn, the point where the process stops, where
// one failure happens, and where failures begin and never end. After each, a fresh start finds all old
// or all new in both stores, never a mix; a failed save said so (false, or a log line when it could
// still finish); no staged file or record outlives the start. The figure is printed.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/Settings.h"
#include "game/data/CsvData.h"
#include "game/data/CsvStorage.h"
#include "tests/game/DataFixture.h"

namespace {

using engine::FaultAction;
using engine::FileStep;

const char* const kTables[] = {"Hint_1.0.0.csv", "Item.csv", "Condition.csv"};

struct State {
    std::string hint, item, condition;
    int time = 0, touch = 0;
    bool operator==(const State&) const = default;
};

enum class Kind { Crash, FailOnce, FailAlways };
const char* kindName(Kind kind) {
    return kind == Kind::Crash ? "crash" : kind == Kind::FailOnce ? "failure once" : "failure from then on";
}

struct Outcome {
    std::optional<bool> result;     // nullopt: the process stopped
    bool injected = false;          // a failure was injected
    size_t logged = 0;              // log lines written during the save
};

class CrashPointTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        useResources(shippedTables());
    }

    static CsvData* table(const char* name) { return CsvManager::getInstance()->getCsvData(name); }
    static State now() {
        auto* data = DataManager::getInstance();
        return {table(kTables[0])->toText(), table(kTables[1])->toText(), table(kTables[2])->toText(),
                data->getTime(), data->getTouchCount()};
    }

    // An empty folder with an "old" save of both stores, then the "new" state of the tables in memory
    // (left unsaved); the new counters are the ones the settings save writes. The old save is made once
    // and copied back for each case (plain writes: the cases' time goes to the saves under test).
    State prepare() {
        if (saved_.empty()) {
            data.clear();
            restart();
            table("Item.csv")->setValue("1010", "isGet", "1");
            table("Condition.csv")->setValue("2030", "isComplate", "1");
            EXPECT_TRUE(CsvManager::getInstance()->saveAll());
            EXPECT_TRUE(DataManager::getInstance()->savePlayCounters(100, 10));
            for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
                std::string name = entry.path().filename();
                saved_.emplace_back(name, data.read(name));
            }
        }
        data.clear();
        for (const auto& [name, content] : saved_) data.write(name, content);
        restart();
        State old = now();
        table("Hint_1.0.0.csv")->setValue("3000", "isOpen", "1");
        table("Item.csv")->setValue("1010", "isUse", "1");
        table("Condition.csv")->setValue("2033", "isComplate", "1");
        return old;
    }

    // Runs `save` with the fault hook numbering every operation but reads; the k-th gets `kind`.
    Outcome run(const std::function<bool()>& save, int k, Kind kind, int* count = nullptr) {
        Outcome out;
        int index = 0;
        engine::FileSystem::instance().setFaultHook([&](FileStep step, const std::string&) {
            if (step == FileStep::Read) return FaultAction::Proceed;
            int i = index++;
            if (i < k || k < 0 || (kind == Kind::FailOnce && i > k)) return FaultAction::Proceed;
            if (kind == Kind::Crash) return FaultAction::Crash;
            out.injected = true;
            return FaultAction::Fail;
        });
        engine::LogBook::takeNew();
        try {
            out.result = save();
        } catch (const engine::FileCrash&) {
        }
        engine::FileSystem::instance().setFaultHook(nullptr);
        out.logged = engine::LogBook::takeNew().size();
        if (count) *count = index;
        return out;
    }

    bool tidy() {
        auto& files = engine::FileSystem::instance();
        if (files.exists(data.file("save.commit"))) return false;
        for (const char* name : kTables) {
            if (files.exists(data.file(std::string(name) + ".new"))) return false;
        }
        return true;
    }

    std::vector<std::pair<std::string, std::string>> saved_;   // the old save's files
};

TEST_F(CrashPointTest, EveryOperationOfBothSavesStoppedOrFailedLeavesOneWholeState) {
    struct Save {
        const char* what;
        std::function<bool()> save;
        std::function<State(State)> apply;  // the new state, from the old one and the tables in memory
    };
    const Save saves[] = {
        {"saveAll", [] { return CsvManager::getInstance()->saveAll(); },
         [](State old) {
             State s = now();
             s.time = old.time;
             s.touch = old.touch;
             return s;
         }},
        {"settings", [] { return DataManager::getInstance()->savePlayCounters(200, 20); },
         [](State old) {
             old.time = 200;
             old.touch = 20;
             return old;
         }},
    };

    int cases = 0, failures = 0;
    std::string points;
    for (const Save& s : saves) {
        State old = prepare();
        State fresh = s.apply(old);
        int operations = 0;
        ASSERT_EQ(run(s.save, -1, Kind::Crash, &operations).result, true);
        ASSERT_GT(operations, 0);
        points += std::string(points.empty() ? "" : ", ") + s.what + " " + std::to_string(operations);

        for (Kind kind : {Kind::Crash, Kind::FailOnce, Kind::FailAlways}) {
            for (int k = 0; k < operations; ++k) {
                SCOPED_TRACE(std::string(s.what) + ", " + kindName(kind) + " at operation " + std::to_string(k));
                ++cases;
                prepare();
                Outcome out = run(s.save, k, kind);
                bool stopped = !out.result.has_value();
                restart();
                State found = now();
                bool whole = found == old || found == fresh;
                bool reported = kind == Kind::Crash ? stopped : out.injected && (out.result == false || out.logged > 0);
                bool keptItsWord = out.result != true || found == fresh;   // "saved" means saved
                bool clean = tidy();
                EXPECT_TRUE(whole) << "neither old nor new";
                EXPECT_TRUE(reported) << "a failure went unreported";
                EXPECT_TRUE(keptItsWord) << "the save said it was made, the next start found the old state";
                EXPECT_TRUE(clean) << "a staged file or the record outlived the start";
                bool ok = whole && reported && keptItsWord && clean;
                if (!ok) ++failures;
            }
        }
    }
    std::printf("crash points: %s operations x 3 kinds = %d cases, %d failures\n", points.c_str(), cases, failures);
    EXPECT_EQ(failures, 0);
}

// The order that makes a save one unit: the record is written, fsynced and its folder fsynced before
// any table is renamed; each table's staged copy is fsynced before the record is written.
TEST_F(CrashPointTest, TheRecordIsDurableBeforeTheFirstRename) {
    prepare();
    std::vector<std::string> trail;
    engine::FileSystem::instance().setFaultHook([&](FileStep step, const std::string& path) {
        const char* names[] = {"Open", "Write", "Sync", "Rename", "SyncDir", "Remove", "Read"};
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (step != FileStep::Read) trail.push_back(std::string(names[static_cast<int>(step)]) + " " + name);
        return FaultAction::Proceed;
    });
    ASSERT_TRUE(CsvManager::getInstance()->saveAll());
    engine::FileSystem::instance().setFaultHook(nullptr);

    auto at = [&](const std::string& step) {
        for (size_t i = 0; i < trail.size(); ++i) {
            if (trail[i].rfind(step, 0) == 0) return static_cast<int>(i);
        }
        return -1;
    };
    int recordSynced = at("Sync save.commit");
    int firstRename = at("Rename");
    ASSERT_GE(recordSynced, 0);
    ASSERT_GE(firstRename, 0);
    EXPECT_LT(at("Write save.commit"), recordSynced);
    int folderSynced = -1;
    for (int i = recordSynced + 1; i < firstRename && folderSynced < 0; ++i) {
        if (trail[i].rfind("SyncDir", 0) == 0) folderSynced = i;
    }
    EXPECT_GE(folderSynced, 0) << "the record's folder is not fsynced before the first rename";
    for (const char* name : kTables) {
        int staged = at(std::string("Sync ") + name + ".new");
        EXPECT_GE(staged, 0) << name;
        EXPECT_LT(staged, at("Write save.commit")) << name;
    }
}

}  // namespace
