// Settings and counters: first-start defaults, values kept across runs under their exact keys, and a
// store that survives a failed or interrupted write.
#include "game/data/DataManager.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Settings.h"
#include "game/data/SaveNotices.h"

#include "tests/game/DataFixture.h"

namespace {

// Saves through the DataManager singleton, throws the singletons away with restart() and reads
// back from the same scratch folder, so the values checked after a restart come from disk and not
// from memory. Faults are put in through the engine::FileSystem hook, which sees each file step
// and answers Proceed, Fail or Crash. getInstance() is asked again after every restart(), since
// the instance from before belongs to the run that ended.
class DataManagerTest : public DataFixture {};

TEST_F(DataManagerTest, FirstStartDefaults) {
    DataManager* settings = DataManager::getInstance();
    EXPECT_TRUE(settings->isInitialSetting());
    EXPECT_TRUE(settings->isVib());
    EXPECT_EQ(settings->getSeVolume(), 100);
    EXPECT_EQ(settings->getBgmVolume(), 100);
    EXPECT_EQ(settings->getTime(), 0);
    EXPECT_EQ(settings->getTouchCount(), 0);
    EXPECT_EQ(settings->getHintCount(), 0);
    EXPECT_FALSE(settings->isReview());
}

TEST_F(DataManagerTest, ThePlayersChoicesSurviveRestarts) {
    DataManager::getInstance()->saveSeVolume(0);
    DataManager::getInstance()->saveBgmVolume(0);
    DataManager::getInstance()->saveVibFlg(false);
    // The second pass restarts without saving again, so a start that wrote defaults over the
    // stored choices would show there. Zero and false differ from the defaults of 100 and true, so
    // a lost value cannot pass for a kept one.
    for (int run = 0; run < 2; ++run) {
        restart();
        DataManager* settings = DataManager::getInstance();
        EXPECT_EQ(settings->getSeVolume(), 0);
        EXPECT_EQ(settings->getBgmVolume(), 0);
        EXPECT_FALSE(settings->isVib());
    }
}

TEST_F(DataManagerTest, EachValueIsKeptUnderItsOwnKey) {
    struct Case {
        const char* key;
        std::function<void(DataManager*)> save;
        std::function<int(DataManager*)> read;
        int expected;
    };
    // The first row saves nothing and still expects its key in the store: that value has to be
    // written without a call from the test.
    const Case cases[] = {
        {"initialSetting", [](DataManager*) {}, [](DataManager* d) { return int(d->isInitialSetting()); }, 1},
        {"isVib", [](DataManager* d) { d->saveVibFlg(false); }, [](DataManager* d) { return int(d->isVib()); }, 0},
        {"se", [](DataManager* d) { d->saveSeVolume(40); }, [](DataManager* d) { return d->getSeVolume(); }, 40},
        {"bgm", [](DataManager* d) { d->saveBgmVolume(60); }, [](DataManager* d) { return d->getBgmVolume(); }, 60},
        {"time", [](DataManager* d) { d->saveTime(3725); }, [](DataManager* d) { return d->getTime(); }, 3725},
        {"touch", [](DataManager* d) { d->saveTouchCount(512); }, [](DataManager* d) { return d->getTouchCount(); }, 512},
        {"hint", [](DataManager* d) { d->saveHintCount(3); }, [](DataManager* d) { return d->getHintCount(); }, 3},
        {"isReview", [](DataManager* d) { d->saveReviewFlg(true); }, [](DataManager* d) { return int(d->isReview()); }, 1},
    };
    // All rows save before the single restart, so a save that overwrote another row's value would
    // show in the reads below.
    for (const Case& c : cases) c.save(DataManager::getInstance());
    restart();
    const auto& stored = engine::Settings::instance().all();
    // The table has eight different keys. An equal size, together with the presence check for each
    // key, leaves no room for an extra one.
    EXPECT_EQ(stored.size(), std::size(cases));
    for (const Case& c : cases) {
        EXPECT_TRUE(stored.count(c.key)) << c.key;
        EXPECT_EQ(c.read(DataManager::getInstance()), c.expected) << c.key;
    }
}

TEST_F(DataManagerTest, AFailedWriteKeepsThePreviousValue) {
    DataManager::getInstance()->saveSeVolume(0);
    for (engine::FileStep failing : {engine::FileStep::Open, engine::FileStep::Write, engine::FileStep::Sync,
                                     engine::FileStep::Rename}) {
        engine::FileSystem::instance().setFaultHook([failing](engine::FileStep step, const std::string&) {
            return step == failing ? engine::FaultAction::Fail : engine::FaultAction::Proceed;
        });
        // Has to be false at the start of each pass, or the check after the save could pass on the
        // notice of the pass before.
        EXPECT_FALSE(SaveNotices::reported(SaveNotices::SAVE_FAILED));
        DataManager::getInstance()->saveSeVolume(100);
        EXPECT_TRUE(SaveNotices::reported(SaveNotices::SAVE_FAILED)) << "the player is told";
        // The value is read in a new run because the question is what the disk holds after the
        // failed save of 100.
        restart();
        EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0) << static_cast<int>(failing);
        EXPECT_TRUE(DataManager::getInstance()->isVib());
    }
}

TEST_F(DataManagerTest, DamagedSettingsAreReadFromTheirLastCopyAndThePlayerIsTold) {
    // Two saves leave 30 in the settings file and 40 in its copy, which is one save behind.
    DataManager::getInstance()->saveSeVolume(40);
    DataManager::getInstance()->saveSeVolume(30);
    restart();
    DataManager::getInstance();
    EXPECT_FALSE(SaveNotices::reported(SaveNotices::DAMAGE_RECOVERED)) << "a good file is no damage";

    // Cut off after the colon, so it cannot be parsed. The start falls back to the copy and gives
    // 40; the newer 30 is lost.
    data.write("settings.json", "{\"se\":");
    restart();
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 40);
    EXPECT_TRUE(SaveNotices::reported(SaveNotices::DAMAGE_RECOVERED));
}

TEST_F(DataManagerTest, AnInterruptedWriteLeavesTheOldOrTheNewValue) {
    DataManager::getInstance()->saveTime(10);
    int steps = 0;
    // A first save only counts its file steps, which gives the crash loop its range.
    engine::FileSystem::instance().setFaultHook([&](engine::FileStep, const std::string&) {
        ++steps;
        return engine::FaultAction::Proceed;
    });
    DataManager::getInstance()->saveTime(20);
    for (int k = 0; k < steps; ++k) {
        DataManager::getInstance()->saveTime(10);
        int index = 0;
        engine::FileSystem::instance().setFaultHook([&](engine::FileStep, const std::string&) {
            // The count starts at zero: with k = 2 two steps proceed and the third crashes. The
            // hook refers to the local index, so it must be gone before the pass ends; restart()
            // sees to that.
            return index++ == k ? engine::FaultAction::Crash : engine::FaultAction::Proceed;
        });
        try {
            DataManager::getInstance()->saveTime(20);
        } catch (const engine::FileCrash&) {
        }
        restart();
        int time = DataManager::getInstance()->getTime();
        // Zero, the default, would mean that the crash lost both the old and the new save.
        EXPECT_TRUE(time == 10 || time == 20) << "crash at step " << k << ": " << time;
        EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 100);
    }
}

// The play scene's save (time and touches) is one durable replace: one file fsync and one folder fsync,
// whatever number of keys it changes; a save that changes nothing touches no file.
TEST_F(DataManagerTest, APlaySaveIsOneReplaceAndNothingWhenNothingChanged) {
    DataManager::getInstance()->savePlayCounters(5, 50);
    std::vector<engine::FileStep> steps;
    engine::FileSystem::instance().setFaultHook([&](engine::FileStep step, const std::string&) {
        if (step != engine::FileStep::Read) steps.push_back(step);
        return engine::FaultAction::Proceed;
    });
    EXPECT_TRUE(DataManager::getInstance()->savePlayCounters(6, 51));
    auto count = [&](engine::FileStep which) { return std::count(steps.begin(), steps.end(), which); };
    EXPECT_EQ(count(engine::FileStep::Sync), 1);
    EXPECT_EQ(count(engine::FileStep::SyncDir), 1);
    steps.clear();
    EXPECT_TRUE(DataManager::getInstance()->savePlayCounters(6, 51));
    EXPECT_TRUE(steps.empty());
    engine::FileSystem::instance().setFaultHook(nullptr);

    restart();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 6);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 51);
    // The copy still holds 5 because the repeated save touched nothing; another replace would have
    // moved 6 into it. The comma in the pattern keeps 5 from matching a longer number such as 50.
    EXPECT_NE(data.read("settings.json.bak").find("\"time\":5,"), std::string::npos) << "the kept copy is the save before";
}

}  // namespace
