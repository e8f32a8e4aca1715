// One table in memory: the file format both ways, look-ups by id and column, changes, and
// copy-on-write between the shipped default and the writable copy.
#include "game/data/CsvData.h"

#include <cstdio>

#include "tests/game/DataFixture.h"

namespace {

using Cells = CsvData::Cells;

// Tests put the shipped default into res, and save() writes to data. A copy in data hides the
// default of the same name, so what a test reads depends on what it saved before.
class CsvDataTest : public DataFixture {
protected:
    // Ships `content` as the default `name` and loads it.
    engine::RefPtr<CsvData> load(const std::string& name, const std::string& content) {
        res.write(name, content);
        return CsvData::create(name);
    }
    // Rebuilds each row from its record in header order, because a record is looked up by column
    // name. at() makes a record that lacks a column fail here instead of passing as an empty cell.
    static std::vector<Cells> rows(const CsvData& table) {
        std::vector<Cells> all;
        for (const auto& record : table.getAllValues()) {
            Cells row;
            for (const std::string& key : table.getKeys()) row.push_back(record.at(key));
            all.push_back(row);
        }
        return all;
    }
};

TEST_F(CsvDataTest, LineEndsReadAlikeAndSaveAsLfWithoutAFinalBreak) {
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"LF", "id,isGet,text\n1001,0,a\\nb\n1002,1,c"},
        {"CR LF", "id,isGet,text\r\n1001,0,a\\nb\r\n1002,1,c"},
        {"stray CR", "id,isGet,te\rxt\r\n1001,0\r,a\\nb\r\n1002,1,c\r"},
        {"CR inside a cell's line break: dropped first", "id,isGet,text\n1001,0,a\\\rnb\n1002,1,c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto table = load("T.csv", c.content);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->getKeys(), (Cells{"id", "isGet", "text"}));
        EXPECT_EQ(rows(*table), (std::vector<Cells>{{"1001", "0", "a\nb"}, {"1002", "1", "c"}}));
        ASSERT_TRUE(table->save());
        EXPECT_EQ(data.read("T.csv"), "id,isGet,text\n1001,0,a\\nb\n1002,1,c");
        std::remove(data.file("T.csv").c_str());
    }
}

TEST_F(CsvDataTest, LineFeedsInCellsRoundTrip) {
    auto table = load("T.csv", "id,text\n3000,one\\ntwo\\n\n3001,");
    EXPECT_EQ(table->getValue("3000", "text"), "one\ntwo\n");
    table->setValue("3000", "text", "x\ny");
    table->setValue("3001", "text", "\nlead");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(data.read("T.csv"), "id,text\n3000,x\\ny\n3001,\\nlead");

    restart();
    auto again = CsvData::create("T.csv");
    EXPECT_EQ(again->getKeys(), table->getKeys());
    EXPECT_EQ(rows(*again), rows(*table));
}

TEST_F(CsvDataTest, FinalLineBreaksAreNotRows) {
    // What most editors add at the end of a file is not part of the table.
    auto list = load("List.csv", "fileName\na.png\nb.png\n");
    EXPECT_EQ(list->getValues("fileName"), (Cells{"a.png", "b.png"}));
    auto wide = load("Wide.csv", "id,isGet\r\n1001,1\r\n\n");
    EXPECT_EQ(wide->getCount(), 1);
    EXPECT_EQ(wide->getValues("isGet"), (Cells{"1"}));
    // An empty line between rows is still a row (and short in a wider table).
    auto gap = load("Gap.csv", "id,isGet\n\n1001,1");
    EXPECT_EQ(gap->getCount(), 2);
    EXPECT_TRUE(engine::LogBook::contains("Gap.csv: line 2 has 1 cells for 2 columns"));
}

TEST_F(CsvDataTest, WritableCopyWinsOnceWritten) {
    load("T.csv", "id,isGet\n1001,0");
    auto table = CsvData::create("T.csv");
    EXPECT_TRUE(engine::LogBook::contains("T.csv:デフォルトデータ"));
    table->setValue("1001", "isGet", "1");
    ASSERT_TRUE(table->save());

    // An updated default never reaches this player (its rows stay: a copy with other rows than the
    // shipped table's is damage, which is why a changed hint table ships under a new name).
    res.write("T.csv", "id,isGet\n1001,2");
    restart();
    auto again = CsvData::create("T.csv");
    EXPECT_TRUE(engine::LogBook::contains("T.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
    EXPECT_EQ(again->getValue("1001", "isGet"), "1");

    std::remove(data.file("T.csv").c_str());          // deleting the copy brings the default back
    restart();
    auto fresh = CsvData::create("T.csv");
    EXPECT_EQ(fresh->getValue("1001", "isGet"), "2");
}

TEST_F(CsvDataTest, NothingToReadGivesOneEmptyKeyAndNoRows) {
    auto table = CsvData::create("Missing.csv");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getKeys(), (Cells{""}));
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_TRUE(table->getLastValue().empty());
    EXPECT_EQ(table->getValue("3000", ""), "");
    EXPECT_TRUE(table->getByID("3000").empty());
}

TEST_F(CsvDataTest, AbsentIdsAndColumnsReadEmptyAndAreLogged) {
    auto table = load("Item.csv", "id,isGet\n1001,1");
    // Cleared after loading, so the checks below can only match messages from the look-ups
    // themselves.
    engine::LogBook::clear();

    EXPECT_TRUE(table->getByID("1999").empty());
    EXPECT_TRUE(engine::LogBook::contains("該当のIDが存在しません\ngetByID:1999file :Item.csv"));
    EXPECT_EQ(table->getValue("1999", "isGet"), "");
    EXPECT_EQ(table->getIndexByID("1999"), -1);

    EXPECT_EQ(table->checkColumnNumber("isUse"), -1);
    EXPECT_TRUE(engine::LogBook::contains("key = isUse"));
    EXPECT_EQ(table->getValue("1001", "isUse"), "");
    EXPECT_TRUE(table->getValues("isUse").empty());
    EXPECT_TRUE(table->getValues("isUse", "1").empty());

    // Writing to an absent id or column is dropped, even when a whole row is given. setValue()
    // never appends; a new row needs addValue().
    std::string before = table->toText();
    table->setValue("1999", "isGet", "1");
    table->setValue("1001", "isUse", "1");
    table->setValue("1999", Cells{"1999", "1"});
    table->removeValue("1999");
    EXPECT_EQ(table->toText(), before);
}

// A search by id stops at the first match, so the row 7,b is out of reach until 7,y,extra is
// removed. A whole-row setValue() stores the cells as given, also when there are more of them than
// columns.
TEST_F(CsvDataTest, DuplicateIdsReachOnlyTheFirstRow) {
    auto table = load("T.csv", "id,v\n7,a\n7,b\n8,c");
    EXPECT_EQ(table->getValue("7", "v"), "a");
    EXPECT_EQ(table->getIndexByID("7"), 0);
    table->setValue("7", "v", "x");
    EXPECT_EQ(table->toText(), "id,v\n7,x\n7,b\n8,c");
    table->setValue("7", Cells{"7", "y", "extra"});
    EXPECT_EQ(table->toText(), "id,v\n7,y,extra\n7,b\n8,c");
    table->removeValue("7");
    EXPECT_EQ(table->toText(), "id,v\n7,b\n8,c");
    EXPECT_EQ(table->getValues("v", "b").size(), 1u);
}

// Both v columns share one name in the record, so it keeps "a" from index 1 and drops "b". The
// column w still takes "c" from index 3, since cells are matched by position.
TEST_F(CsvDataTest, RecordsPairKeysWithCellsTheFirstNameWinning) {
    auto table = load("T.csv", "id,v,v,w\n1,a,b,c,extra\n2,d,e,f");
    CsvData::Record record = table->getByID("1");
    EXPECT_EQ(record, (CsvData::Record{{"id", "1"}, {"v", "a"}, {"w", "c"}}));
    EXPECT_EQ(table->getLastValue().at("v"), "d");
    EXPECT_EQ(table->checkColumnNumber("v"), 1);
    EXPECT_EQ(table->getColumnCount(), 4);
    // The extra cell has no column but stays in the row.
    table->setValue("1", "w", "z");
    EXPECT_EQ(table->toText(), "id,v,v,w\n1,a,b,z,extra\n2,d,e,f");
}

TEST_F(CsvDataTest, QueriesAndChanges) {
    auto table = load("T.csv", "id,isGet,name\n1001,0,パン\n1002,1,broom\n1003,1,candy");
    EXPECT_EQ(table->getCount(), 3);
    EXPECT_EQ(table->getValues("id"), (Cells{"1001", "1002", "1003"}));
    // With a second argument getValues() returns the matching records in table order, not the
    // cells of one column. The number 1 is compared as the text "1", and 1002 and 1003 match.
    EXPECT_EQ(table->getValues("isGet", 1).size(), 2u);
    EXPECT_EQ(table->getValues("isGet", "1")[1].at("name"), "candy");
    EXPECT_EQ(table->getValueCount("1001", "name"), 6);    // bytes, not characters

    table->setValue("1001", "isGet", 1);
    table->addValue({"1004", "0"});                         // appended as is, short or not
    table->removeValue("1002");
    // Written full width, so the saved copy does not look like a file cut short mid-row.
    EXPECT_EQ(table->toText(), "id,isGet,name\n1001,1,パン\n1003,1,candy\n1004,0,");
    EXPECT_EQ(table->getValue("1004", "name"), "");

    // Only the rows go. The header stays, so the table can be filled and saved again.
    table->resetValue();
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_EQ(table->toText(), "id,isGet,name");
}

// Nested lists use | so that they fit into one cell of a comma-separated line. An empty cell gives
// a list holding one empty string, so its size is 1, not 0.
TEST_F(CsvDataTest, NestedListsAndLines) {
    EXPECT_EQ(CsvData::getNestData("1010|2030|3074"), (Cells{"1010", "2030", "3074"}));
    EXPECT_EQ(CsvData::getNestData(""), (Cells{""}));
    EXPECT_EQ(CsvData::convertNestDataToString({"isGet", "isComplate"}), "isGet|isComplate");
    EXPECT_EQ(CsvData::subCsvLine("a,,b"), (Cells{"a", "", "b"}));
    EXPECT_EQ(CsvData::makeCsvLine({"a", "", "b"}), "a,,b");
}

TEST_F(CsvDataTest, OutputLogsNameHeaderAndRows) {
    auto table = load("T.csv", "id,v\n1,a\n2,b");
    engine::LogBook::clear();
    // Takes whatever loading left pending, so that the next takeNew() returns exactly the lines
    // written by output().
    engine::LogBook::takeNew();
    table->output();
    EXPECT_EQ(engine::LogBook::takeNew(), (std::vector<std::string>{"T.csv", "id,v", "1,a", "2,b"}));
}

}  // namespace
