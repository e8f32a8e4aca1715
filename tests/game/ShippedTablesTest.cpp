// The tables shipped in res/CsvData: the id rules the code relies on, and a hint table whose rows
// become current one after another as the game is played.
#include <set>

#include "game/constants/CsvConstants.h"
#include "game/data/Common.h"
#include "game/data/CsvData.h"
#include "game/data/CsvStorage.h"
#include "game/data/Hint.h"
#include "tests/game/DataFixture.h"

namespace {

// Fetches the tables through CsvManager and checks them as raw text, as id sequences and as
// references from one table to another. The helpers turn an id column into ints, so one comparison
// with a range catches gaps, duplicates and wrong order together. The last test also writes to the
// tables and reads the effect back through ProgressManager, so it depends on both working on the
// same table data.
int number(const std::string& text) { return Orlun::Common::stoi(text); }

class ShippedTablesTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Comes after the base set-up and before a test body fetches its first table, so the
        // lookups below read the shipped rows.
        useResources(shippedTables());
    }
    static CsvData* table(const char* name) { return CsvManager::getInstance()->getCsvData(name); }
    static std::vector<int> ids(const char* name) {
        std::vector<int> all;
        for (const std::string& id : table(name)->getValues("id")) all.push_back(number(id));
        return all;
    }
    // Both ends are included: range(2001, 2043) gives 43 ids. A last below first gives an empty
    // list.
    static std::vector<int> range(int first, int last) {
        std::vector<int> all;
        for (int id = first; id <= last; ++id) all.push_back(id);
        return all;
    }
};

TEST_F(ShippedTablesTest, EveryTablePassesTheCheckOfASavedCopy) {
    for (const char* name : {"Item.csv", "Condition.csv", "Hint_1.0.0.csv"}) {
        std::string text = engine::FileSystem::instance().readResource(name);
        // An empty string from check means no complaint; otherwise the failure output shows what
        // it said.
        EXPECT_EQ(CsvStorage::check(text), "") << name;
        EXPECT_EQ(text.find('\r'), std::string::npos) << name;
        EXPECT_NE(text.back(), '\n') << name;
        EXPECT_EQ(table(name)->toText(), text) << name;     // a save writes the same bytes back
    }
    // This table has fileName as its sole column, so the id helpers do not apply to it.
    auto textures = CsvData::create("FileName.csv");
    EXPECT_EQ(textures->getKeys(), (CsvData::Cells{"fileName"}));
    for (const std::string& file : textures->getValues("fileName")) EXPECT_FALSE(file.empty());
}

TEST_F(ShippedTablesTest, IdsFollowThePositionRules) {
    EXPECT_EQ(ids("Item.csv"), range(1001, 1109));
    EXPECT_EQ(ids("Condition.csv"), range(2001, 2043));
    EXPECT_EQ(table("Item.csv")->getKeys(), (CsvData::Cells{"id", "isGet", "isUse", "name"}));
    EXPECT_EQ(table("Condition.csv")->getKeys(), (CsvData::Cells{"id", "isComplate", "name"}));
    // The ranges above cannot notice names that moved to another id, so a few names are pinned to
    // their numbers, here the second row and below it the last.
    EXPECT_EQ(table("Condition.csv")->getValue("2002", "name"), "GAME_CLEAR");
    EXPECT_EQ(table("Condition.csv")->getValue("2043", "name"), "CIRCLE_TABLE_SHOWN");
    EXPECT_EQ(table("Item.csv")->getValue("1036", "name"), "PHONE");
    for (const char* flag : {"isGet", "isUse"}) {
        for (const std::string& value : table("Item.csv")->getValues(flag)) EXPECT_EQ(value, "0");
    }
    for (const std::string& value : table("Condition.csv")->getValues("isComplate")) EXPECT_EQ(value, "0");
}

TEST_F(ShippedTablesTest, EveryHintNamesFactsThatExist) {
    CsvData* hints = table("Hint_1.0.0.csv");
    EXPECT_EQ(hints->getKeys(), (CsvData::Cells{"id", "text", "fileName", "conditionId", "conditionKey", "isOpen"}));
    std::vector<int> hintIds = ids("Hint_1.0.0.csv");
    // The number of hints is left open: the expected end comes from the row count, so 5 rows would
    // have to be 3000 to 3004.
    EXPECT_EQ(hintIds, range(3000, 3000 + static_cast<int>(hintIds.size()) - 1));
    std::vector<int> itemIds = ids("Item.csv");
    std::set<int> items(itemIds.begin(), itemIds.end());
    std::vector<int> conditionIds = ids("Condition.csv");
    std::set<int> conditions(conditionIds.begin(), conditionIds.end());
    // Holds the whole hint column, so a row may refer to itself or to a later row.
    std::set<int> known(hintIds.begin(), hintIds.end());
    for (const std::string& id : hints->getValues("id")) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(hints->getValue(id, "text").empty());
        EXPECT_EQ(hints->getValue(id, "fileName"), "");
        EXPECT_EQ(hints->getValue(id, "isOpen"), "0");
        // The two cells are parallel lists: the key at position n is the column to look at in the
        // row named by the fact at position n.
        CsvData::Cells facts = CsvData::getNestData(hints->getValue(id, "conditionId"));
        CsvData::Cells keys = CsvData::getNestData(hints->getValue(id, "conditionKey"));
        // Stops the test here because keys[n] is indexed up to facts.size() below. Surplus keys
        // are tolerated and not looked at.
        ASSERT_GE(keys.size(), facts.size());
        for (size_t n = 0; n < facts.size(); ++n) {
            int fact = number(facts[n]);
            // The size of the id selects the table: 1036 is looked up among the items, 2002 among
            // the conditions and 3001 among the hints.
            if (fact < 2000) {
                EXPECT_TRUE(items.count(fact)) << fact;
                EXPECT_TRUE(keys[n] == "isGet" || keys[n] == "isUse") << keys[n];
            } else if (fact < 3000) {
                EXPECT_TRUE(conditions.count(fact)) << fact;
                EXPECT_EQ(keys[n], "isComplate");
            } else {
                EXPECT_TRUE(known.count(fact)) << fact;
                EXPECT_EQ(keys[n], "isOpen");
            }
        }
    }
    EXPECT_EQ(hints->getValue("3001", "text"), "邮筒打开了*里面有东西。");  // "*" stands for the comma
    // The last row waits on its own id alone.
    EXPECT_EQ(hints->getLastValue().at("conditionId"), hints->getLastValue().at("id"));
}

TEST_F(ShippedTablesTest, HintsBecomeCurrentInTableOrder) {
    // Making the facts of every earlier row true leaves each row in turn as the advice for now.
    CsvData* hints = table("Hint_1.0.0.csv");
    ProgressManager* progress = ProgressManager::getInstance();
    for (const std::string& id : hints->getValues("id")) {
        // Checked before this row's own facts are written, so at this point just the facts of the
        // rows before it have been set.
        EXPECT_EQ(progress->getHint()->getHintId(), number(id));
        CsvData::Cells facts = CsvData::getNestData(hints->getValue(id, "conditionId"));
        CsvData::Cells keys = CsvData::getNestData(hints->getValue(id, "conditionKey"));
        for (size_t n = 0; n < facts.size(); ++n) {
            int fact = number(facts[n]);
            // Uses the same id bands as the reference check above, so the two must change
            // together.
            const char* name = fact < 2000 ? "Item.csv" : fact < 3000 ? "Condition.csv" : "Hint_1.0.0.csv";
            table(name)->setValue(facts[n], keys[n], "1");
        }
    }
    // The loop has by now set the last row's own flag too, and that row still has to be the
    // current hint instead of leaving none.
    EXPECT_EQ(progress->getHint()->getHintId(), number(hints->getValues("id").back()));
}

}  // namespace
