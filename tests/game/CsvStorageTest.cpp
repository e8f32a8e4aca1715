// Where a table's text comes from when the writable copy cannot be right: it is set aside, logged, and
// the last good copy or else the shipped default is read.
#include "game/data/CsvStorage.h"

#include <cstdio>

#include "game/data/CsvData.h"
#include "tests/game/DataFixture.h"

namespace {

const std::string kDefault = "id,isGet,isUse\n1001,0,0\n1002,0,0";
const std::string kGood = "id,isGet,isUse\n1001,1,0\n1002,1,1";
const std::string kOlder = "id,isGet,isUse\n1001,1,0\n1002,0,0";

struct Damage {
    const char* what;
    std::string content;
    const char* logged;     // the reason the log line gives
};

const Damage kDamage[] = {
    {"empty", "", "the file is empty"},
    {"zero-filled", std::string(kGood.size(), '\0'), "the file holds NUL bytes"},
    {"NUL inside", "id,isGet,isUse\n1001,1,0\n10" + std::string(3, '\0'), "the file holds NUL bytes"},
    {"truncated mid-row", kGood.substr(0, kGood.size() - 3), "line 3 has 2 cells for 3 columns"},
    {"no header", "\n1001,1,0", "the header line is empty"},
    {"a row without cells", "id,isGet,isUse\n1001,1,0\n\n1002,1,1", "line 3 has 1 cells for 3 columns"},
};

class CsvStorageTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        res.write("Item.csv", kDefault);
    }
    std::string loaded() { return CsvData::create("Item.csv")->toText(); }
};

TEST_F(CsvStorageTest, ADamagedCopyFallsBackToTheLastGoodCopy) {
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.what);
        data.write("Item.csv", d.content);
        data.write("Item.csv.bak", kOlder);
        restart();
        EXPECT_EQ(loaded(), kOlder);
        EXPECT_EQ(data.read("Item.csv.damaged"), d.content);    // kept for inspection
        EXPECT_FALSE(engine::FileSystem::instance().exists(data.file("Item.csv")));
        EXPECT_TRUE(engine::LogBook::contains(data.file("Item.csv") + ": " + d.logged));
    }
}

TEST_F(CsvStorageTest, WithoutAGoodLastCopyTheDefaultIsRead) {
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.what);
        data.write("Item.csv", d.content);
        data.write("Item.csv.bak", "");
        restart();
        EXPECT_EQ(loaded(), kDefault);
        EXPECT_TRUE(engine::LogBook::contains("Item.csv:デフォルトデータ"));
        std::remove(data.file("Item.csv.bak").c_str());
        data.write("Item.csv", d.content);
        restart();
        EXPECT_EQ(loaded(), kDefault);
    }
}

TEST_F(CsvStorageTest, AHeaderCutBeforeItsRowsIsAnEmptyTableNotDamage) {
    // Nothing in such a file says it lost rows: it is a table without rows. Atomic replacement is what
    // keeps a save from ever looking like this.
    EXPECT_EQ(CsvStorage::check("id,isG"), "");
    EXPECT_EQ(CsvStorage::check("id"), "");
}

TEST_F(CsvStorageTest, AGoodCopyIsNeverReplacedByOlderOnes) {
    data.write("Item.csv", kGood);
    data.write("Item.csv.bak", kOlder);
    restart();
    EXPECT_EQ(loaded(), kGood);
    EXPECT_FALSE(engine::FileSystem::instance().exists(data.file("Item.csv.damaged")));

    // A deleted copy means "start over", whatever older copies lie beside it.
    std::remove(data.file("Item.csv").c_str());
    restart();
    EXPECT_EQ(loaded(), kDefault);
}

TEST_F(CsvStorageTest, AfterAFallBackTheNextSaveWritesAGoodCopy) {
    data.write("Item.csv", std::string(40, '\0'));
    data.write("Item.csv.bak", kOlder);
    restart();
    auto table = CsvData::create("Item.csv");
    table->setValue("1002", "isGet", "1");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(data.read("Item.csv"), "id,isGet,isUse\n1001,1,0\n1002,1,0");
    EXPECT_EQ(data.read("Item.csv.bak"), kOlder);     // the damaged file never becomes the last good copy
    restart();
    EXPECT_EQ(loaded(), "id,isGet,isUse\n1001,1,0\n1002,1,0");
}

TEST_F(CsvStorageTest, WhatASaveWritesIsReadBackWhateverTheTableHolds) {
    // A list without an id column, and a row added shorter than the header: both are the caller's to
    // make, and a save that reported success must not come back as damage.
    res.write("FileName.csv", "fileName\na.png");
    auto list = CsvData::create("FileName.csv");
    list->addValue({"b.png"});
    ASSERT_TRUE(list->save());
    auto table = CsvData::create("Item.csv");
    table->addValue({"1003", "1"});
    ASSERT_TRUE(table->save());

    restart();
    EXPECT_EQ(CsvData::create("FileName.csv")->toText(), "fileName\na.png\nb.png");
    EXPECT_EQ(loaded(), "id,isGet,isUse\n1001,0,0\n1002,0,0\n1003,1,");
    EXPECT_FALSE(engine::FileSystem::instance().exists(data.file("Item.csv.damaged")));
    EXPECT_FALSE(engine::FileSystem::instance().exists(data.file("FileName.csv.damaged")));
}

TEST_F(CsvStorageTest, ShippedDefaultsAreTrustedButShortRowsReadEmpty) {
    res.write("Item.csv", "id,isGet,isUse\n1001\n1002,1,1");
    auto table = CsvData::create("Item.csv");
    EXPECT_EQ(table->getValue("1001", "isUse"), "");
    EXPECT_EQ(table->getValue("1002", "isUse"), "1");
    EXPECT_TRUE(engine::LogBook::contains("Item.csv: line 2 has 1 cells for 3 columns"));
}

}  // namespace
