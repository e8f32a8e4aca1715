// Settings and counters: first-start defaults, values kept across runs under their exact keys, and a
// store that survives a failed or interrupted write.
#include "game/data/DataManager.h"

#include <optional>

#include "engine/platform/Settings.h"

#include "tests/game/DataFixture.h"

namespace {

// Saves settings and counters through DataManager, restarts, and checks what the next run reads
// back. restart() drops the singletons and keeps the data folder, so a value read after it comes
// from disk and not from the old manager's memory. The failure tests put a fault hook into the
// file system to steer how far a write gets.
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
    // Zero and false are real choices: a load that took them for missing values would bring back
    // the defaults, 100 and true.
    DataManager::getInstance()->saveSeVolume(0);
    DataManager::getInstance()->saveBgmVolume(0);
    DataManager::getInstance()->saveVibFlg(false);
    // The second restart shows that a run which only reads the settings leaves them as they were.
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
    // initialSetting has an empty save because it must get stored without a save call of its own.
    // Flags are read as 0 or 1 so that one table holds them together with the numbers.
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
    for (const Case& c : cases) c.save(DataManager::getInstance());
    restart();
    const auto& stored = engine::Settings::instance().all();
    // Eight cases, eight stored keys: the count catches a value under an extra key, which the
    // look-ups by name below would miss.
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
        // The failed write must leave the stored 0 in place, so the next pass starts from 0 again
        // without another save.
        DataManager::getInstance()->saveSeVolume(100);
        restart();
        EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0) << static_cast<int>(failing);
        EXPECT_TRUE(DataManager::getInstance()->isVib());
    }
}

TEST_F(DataManagerTest, AnInterruptedWriteLeavesTheOldOrTheNewValue) {
    DataManager::getInstance()->saveTime(10);
    int steps = 0;
    // This hook lets the save through and counts its calls, so the test need not know how many
    // steps a write has.
    engine::FileSystem::instance().setFaultHook([&](engine::FileStep, const std::string&) {
        ++steps;
        return engine::FaultAction::Proceed;
    });
    DataManager::getInstance()->saveTime(20);
    for (int k = 0; k < steps; ++k) {
        // The pass before may have left 20 on disk, so 10 is put back as the old value.
        DataManager::getInstance()->saveTime(10);
        int index = 0;
        // index counts from zero: with k = 2 the first two steps proceed and the third crashes.
        // The hook holds index by reference, so it must not be called once this pass is over.
        engine::FileSystem::instance().setFaultHook([&](engine::FileStep, const std::string&) {
            return index++ == k ? engine::FaultAction::Crash : engine::FaultAction::Proceed;
        });
        try {
            DataManager::getInstance()->saveTime(20);
        } catch (const engine::FileCrash&) {
        }
        restart();
        int time = DataManager::getInstance()->getTime();
        EXPECT_TRUE(time == 10 || time == 20) << "crash at step " << k << ": " << time;
        EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 100);
    }
}

}  // namespace
