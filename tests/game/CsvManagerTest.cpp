// The store: one shared table per name, saving all loaded tables, and the first start.
#include "game/data/CsvManager.h"

#include "game/data/CsvData.h"
#include "game/data/Item.h"
#include "tests/game/DataFixture.h"

namespace {

class CsvManagerTest : public DataFixture {
protected:
    // The tables must be in place before the store exists, because the first getInstance() already
    // writes a file. Each test therefore asks for the store itself.
    void SetUp() override {
        DataFixture::SetUp();
        useResources(fixtureTables("hints"));
    }
    // Every durable step the file system is asked for, as "Step path-without-folder".
    std::vector<std::string> steps;
    // Returning Proceed lets the real operation go on, so the steps are only observed. A path
    // without a slash is kept whole, as npos + 1 is 0. The hook captures this fixture and must not
    // be called after it is gone.
    void recordSteps() {
        engine::FileSystem::instance().setFaultHook([this](engine::FileStep step, const std::string& path) {
            std::string name = path.substr(path.find_last_of('/') + 1);
            steps.push_back(std::to_string(static_cast<int>(step)) + " " + name);
            return engine::FaultAction::Proceed;
        });
    }
};

TEST_F(CsvManagerTest, OneTablePerName) {
    CsvManager* store = CsvManager::getInstance();
    EXPECT_EQ(store, CsvManager::getInstance());
    CsvData* items = store->getCsvData("Item.csv");
    EXPECT_EQ(store->getCsvData("Item.csv"), items);

    ASSERT_TRUE(store->setValue("Item.csv", "1001", "isGet", "1"));
    ASSERT_TRUE(store->addValue("Item.csv", {"1004", "0", "0", "NEW"}));
    EXPECT_EQ(items->getValue("1001", "isGet"), "1");
    EXPECT_EQ(items->getCount(), 4);

    // A fresh load replaces the held table; the records made before keep the old one alive.
    engine::RefPtr<Item> before = Item::createWithId(1001);
    // The changes above were never saved, so the reload reads 1001 as "0" again, while the earlier
    // record still sees "1". A raw pointer such as items does not keep its table alive.
    CsvData* reloaded = store->createCsvData("Item.csv");
    EXPECT_EQ(store->getCsvData("Item.csv"), reloaded);
    EXPECT_EQ(reloaded->getValue("1001", "isGet"), "0");
    EXPECT_TRUE(before->isGet());
}

// Recording starts before getInstance(), since the hint table is written during that call.
// Item.csv gets a file only once it is loaded and saved.
TEST_F(CsvManagerTest, TheFirstStartWritesTheHintTableBeforeAnyOther) {
    recordSteps();
    CsvManager* store = CsvManager::getInstance();
    EXPECT_TRUE(data.read("Hint_1.0.0.csv").size() > 0);
    EXPECT_FALSE(engine::FileSystem::instance().exists(data.file("Item.csv")));
    EXPECT_FALSE(engine::FileSystem::instance().exists(data.file("Condition.csv")));
    ASSERT_FALSE(steps.empty());

    store->getCsvData("Item.csv")->setValue("1001", "isGet", "1");
    ASSERT_TRUE(store->saveAll());
    EXPECT_EQ(data.read("Item.csv"), "id,isGet,isUse,name\n1001,1,0,BREAD\n1002,0,0,BROOM\n1003,0,0,CANDY");
    EXPECT_EQ(data.read("Hint_1.0.0.csv"), store->getCsvData("Hint_1.0.0.csv")->toText());
}

TEST_F(CsvManagerTest, SaveAllWritesOnlyWhatChanged) {
    CsvManager* store = CsvManager::getInstance();
    store->getCsvData("Item.csv");
    store->getCsvData("Condition.csv");
    // The first save writes both tables although nothing was changed, because neither has a copy
    // yet. It runs before recording starts, so the steps below belong to later saves only.
    ASSERT_TRUE(store->saveAll());

    recordSteps();
    ASSERT_TRUE(store->saveAll());
    EXPECT_TRUE(steps.empty());     // nothing changed: the disk is not touched

    store->setValue("Condition.csv", "2002", "isComplate", "1");
    ASSERT_TRUE(store->saveAll());
    for (const std::string& step : steps) EXPECT_EQ(step.find("Item.csv"), std::string::npos) << step;
    EXPECT_EQ(data.read("Condition.csv"), "id,isComplate,name\n2001,0,TUTORIAL_SHOWN\n2002,1,GAME_CLEAR\n"
                                          "2003,0,RESERVED_2003");

    // A copy deleted behind the store's back is written again.
    std::remove(data.file("Item.csv").c_str());
    // The table itself is unchanged here, so saving also has to notice that the file is gone.
    ASSERT_TRUE(store->saveAll());
    EXPECT_EQ(data.read("Item.csv"), store->getCsvData("Item.csv")->toText());
}

// setValue() loads the table by itself when it is not held yet. Saving by name leaves other tables
// without a file.
TEST_F(CsvManagerTest, SaveOneTable) {
    CsvManager* store = CsvManager::getInstance();
    store->setValue("Item.csv", "1003", "isUse", "1");
    ASSERT_TRUE(store->save("Item.csv"));
    EXPECT_EQ(data.read("Item.csv"), store->getCsvData("Item.csv")->toText());
    EXPECT_FALSE(engine::FileSystem::instance().exists(data.file("Condition.csv")));

    // The default has isUse 0 for 1003, so reading "1" after the restart proves that the value
    // came from the saved copy.
    restart();
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getValue("1003", "isUse"), "1");
}

}  // namespace
