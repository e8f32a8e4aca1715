// Item, Condition and Hint: views of one row of a shared table, and the truth of a flag cell.
#include "game/data/Condition.h"
#include "game/data/CsvData.h"
#include "game/data/Hint.h"
#include "game/data/Item.h"
#include "tests/game/DataFixture.h"

namespace {

class RecordTest : public DataFixture {};

TEST_F(RecordTest, AFlagIsTrueUnlessItsCellIsExactlyZero) {
    // The cell is compared as text, with no trimming and no conversion to a number. " 0", "0 " and
    // "00" therefore count as true, and so does an empty cell. Only the exact text "0" is false.
    res.write("Condition.csv", "id,isComplate\n2001,0\n2002,1\n2003, 0\n2004,\n2005,00\n2006,0 \n2007");
    res.write("Item.csv", "id,isGet\n1001,0");
    struct Case {
        int id;
        bool complete;
    };
    const Case cases[] = {
        {2001, false}, {2002, true}, {2003, true}, {2004, true}, {2005, true}, {2006, true},
        {2007, true},   // a short row: the cell is empty
        {2999, true},   // no such row
    };
    for (const Case& c : cases) EXPECT_EQ(Condition::createWithId(c.id)->isComplate(), c.complete) << c.id;

    Item* item = Item::createWithId(1001);
    EXPECT_FALSE(item->isGet());
    // A column that does not exist reads like an empty cell, so the flag is true. Code that tests
    // a flag cannot tell a missing cell from one that was set.
    EXPECT_TRUE(item->isUse());     // no such column
}

TEST_F(RecordTest, RecordsShareTheStoresTable) {
    useResources(fixtureTables("hints"));
    Item* one = Item::createWithId(1002);
    Item* other = Item::createWithId("1002");
    // Both records work on the same table, so a write through one is seen at once through the
    // other, with no save in between.
    one->setValue("isGet", "1");
    EXPECT_TRUE(other->isGet());
    EXPECT_EQ(one->getTable(), CsvManager::getInstance()->getCsvData("Item.csv"));
    EXPECT_EQ(other->getItemId(), 1002);
}

TEST_F(RecordTest, ResetWritesZeroIntoBothFlagsAndNothingElse) {
    res.write("Item.csv", "id,isGet,isUse,name\n1001,1,1,BREAD\n1002,1,1,BROOM");
    res.write("Hint_1.0.0.csv", "id,text,fileName,conditionId,conditionKey,isOpen");
    Item::createWithId(1001)->reset();
    ASSERT_TRUE(CsvManager::getInstance()->saveAll());
    // The whole file is compared, so a change to the name column or to row 1002 would show up too.
    EXPECT_EQ(data.read("Item.csv"), "id,isGet,isUse,name\n1001,0,0,BREAD\n1002,1,1,BROOM");
}

TEST_F(RecordTest, AMissingRowReadsEmptyAndIsLogged) {
    useResources(fixtureTables("hints"));
    Hint* hint = Hint::createWithId(3999);
    // Cleared after the record was created, so the message checked below comes from the reads and
    // not from createWithId.
    engine::LogBook::clear();
    EXPECT_EQ(hint->getHintText(), "");
    // The missing row gives an empty cell, and by the flag rule that is true: a hint that does not
    // exist reports itself as open.
    EXPECT_TRUE(hint->isOpen());
    EXPECT_TRUE(engine::LogBook::contains("getByID:3999file :Hint_1.0.0.csv"));
    hint->setValue("isOpen", "0");      // changes nothing, crashes nothing
    EXPECT_EQ(Hint::createWithId(3005)->getHintText(), "最后一条\n第二行");
    EXPECT_EQ(Hint::createWithId(3005)->getHintId(), 3005);
}

}  // namespace
