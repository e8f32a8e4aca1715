// Progress: completing conditions, choosing and opening the current hint, and the two resets.
#include "game/data/ProgressManager.h"

#include "engine/base/Log.h"
#include "game/data/Condition.h"
#include "game/data/CsvData.h"
#include "game/data/Hint.h"
#include "game/data/Item.h"
#include "tests/game/DataFixture.h"

namespace {

// Each test writes cells straight into the CSV tables, then asks ProgressManager for the current
// hint or runs one of its operations and looks at the tables afterwards. The small "hints" tables
// are the default ground, and two of the reset tests load the shipped tables over them. Edits made
// through the helper live in memory until something saves them, so a check placed after restart()
// proves that the operation under test wrote its result to disk.
class ProgressManagerTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        useResources(fixtureTables("hints"));
    }
    // The presenter and the input resets are held statically by ProgressManager and would outlive
    // the test. Their lambdas capture the test's locals by reference, so one left registered would
    // write into dead variables when a later test triggers it.
    void TearDown() override {
        ProgressManager::setHintPresenter(nullptr);
        for (int handle : handles) ProgressManager::removeInputReset(handle);
        DataFixture::TearDown();
    }
    // Changes the cell in memory only. A test that restarts afterwards needs a saveAll, or an
    // operation that saves by itself, to find the value again.
    static void set(const char* table, int id, const char* column, const char* value) {
        CsvManager::getInstance()->getCsvData(table)->setValue(std::to_string(id), column, value);
    }
    static int currentHint() { return ProgressManager::getInstance()->getHint()->getHintId(); }
    // Resets that a test leaves registered; TearDown removes them by these numbers.
    std::vector<int> handles;
};

TEST_F(ProgressManagerTest, TheCurrentHintIsTheFirstWhoseFactsAreAllFalse) {
    struct Step {
        const char* what;
        std::function<void()> change;
        int hint;
    };
    // The steps build on each other, as nothing is put back between them; reordering them changes
    // the expected ids. The third takes back the second's isUse before setting isGet, so 3001
    // comes from the got flag alone. The last makes 3005 obsolete as well, and it is still the
    // answer because no later row exists.
    const Step steps[] = {
        {"nothing done", [] {}, 3000},
        {"used without being got: a got-fact still reads false",
         [] { set("Item.csv", 1001, "isUse", "1"); }, 3000},
        {"got, not used", [] { set("Item.csv", 1001, "isUse", "0"); set("Item.csv", 1001, "isGet", "1"); }, 3001},
        {"used", [] { set("Item.csv", 1001, "isUse", "1"); }, 3002},
        {"one fact of two holds; an absent condition row always holds",
         [] { set("Item.csv", 1002, "isGet", "1"); }, 3004},
        {"opening a hint that names itself", [] { set("Hint_1.0.0.csv", 3004, "isOpen", "1"); }, 3005},
        {"every hint obsolete: the last row", [] { set("Item.csv", 1003, "isUse", "1"); }, 3005},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(currentHint(), step.hint) << step.what;
    }
}

// A fact's id says its table: items below 2000, conditions 2000 to 2999, hints from 3000. Each id here
// has a row in its own table only, so reading it from another table would find no row (and an absent
// row holds).
TEST_F(ProgressManagerTest, AFactIsReadFromTheTableItsIdRangeNames) {
    // The result is dropped: the call makes sure the manager exists before the rows are added.
    ProgressManager::getInstance();
    CsvManager* store = CsvManager::getInstance();
    store->addValue("Item.csv", {"1999", "0", "0", "LAST_ITEM"});
    store->addValue("Condition.csv", {"2000", "0", "FIRST_CONDITION"});
    store->addValue("Condition.csv", {"2999", "0", "LAST_CONDITION"});
    // Both ends of the condition range, with the last item id and the first hint id on either
    // side, so a boundary shifted by one fails here.
    const struct {
        int id;
        const char* table;
        const char* column;
    } cases[] = {
        {1999, "Item.csv", "isGet"}, {2000, "Condition.csv", "isComplate"},
        {2999, "Condition.csv", "isComplate"}, {3000, "Hint_1.0.0.csv", "isOpen"},
    };
    // Hint 3000 is rewritten to depend on one fact at a time. While that fact is false the hint
    // stays current, and once it is true the choice must move past it.
    for (const auto& c : cases) {
        set("Hint_1.0.0.csv", 3000, "conditionId", std::to_string(c.id).c_str());
        set("Hint_1.0.0.csv", 3000, "conditionKey", c.column);
        // This catches a wrong table: 1999 looked up among the conditions would find no row, count
        // as true and skip hint 3000 at once.
        EXPECT_EQ(currentHint(), 3000) << c.id << " is a fact not yet true";
        set(c.table, c.id, c.column, "1");
        EXPECT_NE(currentHint(), 3000) << c.id << " holds";
        set(c.table, c.id, c.column, "0");
    }
}

// A hint may list fewer keys than facts (a row edited by hand): each fact without a key tests use.
TEST_F(ProgressManagerTest, AFactWithoutAKeyTestsUse) {
    set("Hint_1.0.0.csv", 3000, "conditionId", "1001|1002");
    set("Hint_1.0.0.csv", 3000, "conditionKey", "isGet");
    EXPECT_EQ(currentHint(), 3000);
    // Checked after the first currentHint, since that call is what reads the edited row.
    EXPECT_TRUE(engine::LogBook::contains("Hint_1.0.0.csv: hint 3000 lists 2 facts but 1 keys; a missing key tests use"));
    set("Item.csv", 1002, "isGet", "1");
    // Item 1002 is now got but not used. Had the missing key borrowed "isGet" from the first fact,
    // this hint would already be passed over.
    EXPECT_EQ(currentHint(), 3000) << "the second fact's missing key is not its first's";
    set("Item.csv", 1002, "isUse", "1");
    EXPECT_EQ(currentHint(), 3001);
}

TEST_F(ProgressManagerTest, ConditionsAreFoundByPositionAndSaved) {
    ProgressManager* progress = ProgressManager::getInstance();
    ASSERT_EQ(progress->getConditions().size(), 3u);
    EXPECT_FALSE(progress->getCondition(ProgressManager::GAME_CLEAR)->isComplate());

    // No saveAll follows in this test, so the flag found after the restart was saved by
    // complateCondition itself.
    progress->complateCondition(ProgressManager::GAME_CLEAR);
    progress->complateCondition(ProgressManager::GAME_CLEAR);    // again: same value, saved again
    EXPECT_TRUE(progress->getConditions()[1]->isComplate());
    EXPECT_EQ(progress->getCondition(ProgressManager::CIRCLE_TABLE_SHOWN), nullptr);   // the table is short
    // The table holds 2001 to 2003: its last row is found, the first id past it and the one before the
    // first are no rows (logged, nothing read past the list).
    EXPECT_NE(progress->getCondition(ProgressManager::RESERVED_2003), nullptr);
    // With the first row at 2001, position is id minus 2001: 2004 would give 3, one past the three
    // rows, and 2000 would give -1.
    for (int id : {2004, 2000}) {
        engine::LogBook::takeNew();
        EXPECT_EQ(progress->getCondition(static_cast<ProgressManager::ConditionType>(id)), nullptr) << id;
        EXPECT_TRUE(engine::LogBook::contains("no row for condition " + std::to_string(id))) << id;
    }

    restart();
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->isComplate());
    EXPECT_FALSE(ProgressManager::getInstance()->getCondition(ProgressManager::TUTORIAL_SHOWN)->isComplate());
}

TEST_F(ProgressManagerTest, ProvideIncentiveOpensShowsAndSaves) {
    std::vector<int> shown;
    ProgressManager::setHintPresenter([&](Hint* hint) {
        EXPECT_TRUE(hint->isOpen());    // marked before it is shown
        shown.push_back(hint->getHintId());
    });
    set("Item.csv", 1001, "isGet", "1");
    set("Item.csv", 1001, "isUse", "1");
    set("Item.csv", 1002, "isGet", "1");
    // The three cells set above are the state in which the first test finds 3004 current: 1001 got
    // and used, 1002 got.
    ProgressManager* progress = ProgressManager::getInstance();
    progress->provideIncentive();   // 3004 names itself: opening it moves on
    progress->provideIncentive();
    progress->provideIncentive();   // 3005 does not: it comes again
    EXPECT_EQ(shown, (std::vector<int>{3004, 3005, 3005}));

    restart();
    EXPECT_TRUE(Hint::createWithId(3004)->isOpen());
    EXPECT_TRUE(Hint::createWithId(3005)->isOpen());
    // Hint 3000 was passed over because its fact holds, and being passed over must not mark a hint
    // as open.
    EXPECT_FALSE(Hint::createWithId(3000)->isOpen());
}

TEST_F(ProgressManagerTest, WithoutAHintViewTheHintIsStillOpenedAndSaved) {
    ProgressManager::getInstance()->provideIncentive();
    restart();
    EXPECT_TRUE(Hint::createWithId(3000)->isOpen());
    // Opening 3000 does not move the choice on, because its fact is about item 1001 and not about
    // its own isOpen.
    EXPECT_EQ(currentHint(), 3000);
}

TEST_F(ProgressManagerTest, ANewGameClearsEveryFlagAndCounter) {
    useResources(shippedTables());
    std::vector<std::string> order;
    // The strings are mere labels that record the order of the calls: resets run in the order they
    // were registered.
    handles.push_back(ProgressManager::addInputReset([&] { order.push_back("lock"); }));
    handles.push_back(ProgressManager::addInputReset([&] { order.push_back("corn"); }));
    DataManager::getInstance()->saveTime(900);
    DataManager::getInstance()->saveTouchCount(77);
    DataManager::getInstance()->saveHintCount(5);
    for (int id : {1010, 1036, 1101}) {
        set("Item.csv", id, "isGet", "1");
        set("Item.csv", id, "isUse", "1");
    }
    for (int id : {2002, 2030}) ProgressManager::getInstance()->complateCondition(ProgressManager::ConditionType(id));
    set("Hint_1.0.0.csv", 3000, "isOpen", "1");
    // Puts the played state on disk first, so the zeros read after the restart can only come from
    // the reset having saved over it.
    CsvManager::getInstance()->saveAll();

    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(order, (std::vector<std::string>{"lock", "corn"}));
    EXPECT_TRUE(engine::LogBook::contains("Hint_1.0.0.csv"));   // the three tables are logged

    restart();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 5);   // only grows
    CsvManager* store = CsvManager::getInstance();
    // Goes through every row and not just the ids set above, so a flag the reset leaves behind
    // anywhere in the table fails.
    for (const char* column : {"isGet", "isUse"}) {
        for (const std::string& value : store->getCsvData("Item.csv")->getValues(column)) EXPECT_EQ(value, "0");
    }
    for (const std::string& value : store->getCsvData("Condition.csv")->getValues("isComplate")) EXPECT_EQ(value, "0");
    for (const std::string& value : store->getCsvData("Hint_1.0.0.csv")->getValues("isOpen")) EXPECT_EQ(value, "0");
    EXPECT_EQ(currentHint(), 3000);
}

TEST_F(ProgressManagerTest, TheBonusResetDealsTheHuntAndKeepsTheRest) {
    useResources(shippedTables());
    int resets = 0;
    handles.push_back(ProgressManager::addInputReset([&] { ++resets; }));
    CsvData* items = CsvManager::getInstance()->getCsvData("Item.csv");
    // Every item starts as got and used, so each outcome below shows: a kept item reads 1 and 1,
    // one dealt for the hunt 1 and 0, one to be found again 0 and 0.
    for (const std::string& id : items->getValues("id")) {
        items->setValue(id, "isGet", "1");
        items->setValue(id, "isUse", "1");
    }
    ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
    DataManager::getInstance()->saveTime(1200);

    ProgressManager::getInstance()->resetGingerBread();
    EXPECT_EQ(resets, 1);

    restart();
    struct Case {
        int id;
        bool got, used;
    };
    // The kept ids 1031 and 1100 lie right beside reset ones, 1032 and 1101, and so guard against
    // a reset that reaches one row too far.
    const Case cases[] = {
        {1029, true, false}, {1033, true, false}, {1036, true, false},      // in hand for the hunt
        {1032, false, false}, {1034, false, false}, {1035, false, false},   // to be found again
        {1101, false, false}, {1105, false, false}, {1109, false, false},   // the figures
        {1001, true, true}, {1031, true, true}, {1100, true, true},         // the rest stays
    };
    for (const Case& c : cases) {
        Item* item = Item::createWithId(c.id);
        EXPECT_EQ(item->isGet(), c.got) << c.id;
        EXPECT_EQ(item->isUse(), c.used) << c.id;
    }
    // The bonus reset leaves the game's completion and the play time alone, unlike resetAllData,
    // which clears both.
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR)->isComplate());
    EXPECT_EQ(DataManager::getInstance()->getTime(), 1200);
}

// Conditions above 2100 belong to the hunt (the shipped table has none yet). Rows the shipped table lacks
// are never saved, so the cells are read in memory.
TEST_F(ProgressManagerTest, TheBonusResetClearsTheConditionsAbove2100Only) {
    ProgressManager::getInstance();
    // Both rows start complete and differ by one in id, so the pair pins the limit: 2100 must stay
    // and 2101 must go.
    CsvManager::getInstance()->addValue("Condition.csv", {"2100", "1", "LAST_KEPT"});
    CsvManager::getInstance()->addValue("Condition.csv", {"2101", "1", "FIRST_RESET"});
    ProgressManager::getInstance()->resetGingerBread();
    EXPECT_TRUE(Condition::createWithId(2100)->isComplate());
    EXPECT_FALSE(Condition::createWithId(2101)->isComplate());
}

TEST_F(ProgressManagerTest, ARegisteredResetCanBeRemoved) {
    int runs = 0;
    // The handle is not added to the fixture's list, as the test removes it itself.
    int handle = ProgressManager::addInputReset([&] { ++runs; });
    ProgressManager::getInstance()->resetGingerBread();
    ProgressManager::removeInputReset(handle);
    ProgressManager::getInstance()->resetAllData();
    // One run comes from the bonus reset while registered. A count of 2 would mean the full reset
    // still called the removed function, and 0 that it was never called.
    EXPECT_EQ(runs, 1);
}

}  // namespace
