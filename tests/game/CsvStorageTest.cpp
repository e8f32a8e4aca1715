// Where a table's text comes from when the writable copy cannot be right: it is set aside, logged, the
// last good copy or else the shipped default is read and written back at once; and the check that tells
// a complete table, on bytes alone.
#include "game/data/CsvStorage.h"

#include <sys/stat.h>

#include <cstdio>

#include "game/data/CsvData.h"
#include "game/data/SaveNotices.h"
#include "tests/game/DataFixture.h"

namespace {

// Three texts with the same header and ids but different flags, so comparing a loaded table's text
// shows which source it came from: the shipped default, the newer save or the older one.
const std::string kDefault = "id,isGet,isUse\n1001,0,0\n1002,0,0\n1003,0,0";
const std::string kGood = "id,isGet,isUse\n1001,1,0\n1002,1,1\n1003,1,0";
const std::string kOlder = "id,isGet,isUse\n1001,1,0\n1002,0,0\n1003,0,0";

struct Damage {
    const char* what;
    std::string content;
    const char* logged;     // the reason the log line gives
};

const Damage kDamage[] = {
    {"empty", "", "the file is empty"},
    {"zero-filled", std::string(kGood.size(), '\0'), "the file holds NUL bytes"},
    {"NUL inside", "id,isGet,isUse\n1001,1,0\n10" + std::string(3, '\0'), "the file holds NUL bytes"},
    {"cut inside the last cell", kGood.substr(0, kGood.size() - 2), "line 4 has 2 cells for 3 columns"},
    {"cut at a row boundary", kGood.substr(0, kGood.rfind('\n')), "it has 2 rows, not 3"},
    {"header only", "id,isGet,isUse", "it has 0 rows, not 3"},
    {"cut inside the header", "id,isG", "the header \"id,isG\" is not \"id,isGet,isUse\""},
    {"no header", "\n1001,1,0", "the header line is empty"},
    {"a row without cells", "id,isGet,isUse\n1001,1,0\n\n1002,1,1", "line 3 has 1 cells for 3 columns"},
    {"wrong header", "id,isGot,isUse\n1001,1,0\n1002,1,1\n1003,1,0", "the header \"id,isGot,isUse\""},
    {"reversed rows", "id,isGet,isUse\n1003,1,0\n1002,1,1\n1001,1,0", "line 2 holds id \"1003\" where \"1001\" belongs"},
    {"the last row's id changed", "id,isGet,isUse\n1001,1,0\n1002,1,1\n1009,1,0", "line 4 holds id \"1009\" where \"1003\" belongs"},
    {"a row too many", kGood + "\n1004,1,1", "it has 4 rows, not 3"},
    {"bad UTF-8", "id,isGet,isUse\n1001,1,0\n1002,\xC3(,1\n1003,1,0", "the file is not valid UTF-8"},
};

class CsvStorageTest : public DataFixture {
protected:
    // Ships kDefault as Item.csv for every test here, which fixes the header, the row count and
    // the order of ids that a writable copy is compared with.
    void SetUp() override {
        DataFixture::SetUp();
        res.write("Item.csv", kDefault);
    }
    // Creates the table anew on each call, so the whole choice of source runs again; the text
    // returned is the table written out, not the raw bytes of the file.
    std::string loaded() { return CsvData::create("Item.csv")->toText(); }
    bool exists(const std::string& name) { return engine::FileSystem::instance().exists(data.file(name)); }
};

TEST_F(CsvStorageTest, ADamagedCopyFallsBackToTheLastGoodCopyAndPutsItBack) {
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.what);
        // Empties the writable folder so that a ".damaged" file or a copy put back by the previous
        // case cannot satisfy this one.
        data.clear();
        data.write("Item.csv", d.content);
        data.write("Item.csv.bak", kOlder);
        restart();
        EXPECT_EQ(loaded(), kOlder);
        EXPECT_EQ(data.read("Item.csv.damaged"), d.content);    // kept for inspection
        EXPECT_TRUE(engine::LogBook::contains(data.file("Item.csv") + ": " + d.logged));
        EXPECT_TRUE(SaveNotices::reported(SaveNotices::DAMAGE_RECOVERED));
        // Written back at once: the second start reads the same, without new damage.
        EXPECT_EQ(data.read("Item.csv"), kOlder);
        restart();
        // Drops the first start's lines. The notice checked below must be absent too: a new one
        // would mean that the copy put back was itself judged damaged.
        engine::LogBook::clear();
        EXPECT_EQ(loaded(), kOlder);
        EXPECT_FALSE(SaveNotices::reported(SaveNotices::DAMAGE_RECOVERED));
    }
}

TEST_F(CsvStorageTest, WithoutAGoodLastCopyTheDefaultIsReadAndPutBack) {
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(d.what);
        data.clear();
        data.write("Item.csv", d.content);
        // An empty backup fails the same check as an empty table, so the search has to go past it
        // to the shipped default.
        data.write("Item.csv.bak", "");
        restart();
        EXPECT_EQ(loaded(), kDefault);
        EXPECT_TRUE(engine::LogBook::contains("Item.csv:デフォルトデータ"));
        EXPECT_EQ(data.read("Item.csv"), kDefault);
    }
}

TEST_F(CsvStorageTest, AFolderOrAnUnreadableFileInTheTablesPlaceIsDamage) {
    data.write("Item.csv.bak", kOlder);
    ASSERT_EQ(::mkdir(data.file("Item.csv").c_str(), 0755), 0);
    restart();
    EXPECT_EQ(loaded(), kOlder);
    EXPECT_TRUE(engine::LogBook::contains(data.file("Item.csv") + ": it is not a file"));
    EXPECT_EQ(data.read("Item.csv"), kOlder);
    struct stat info {};
    // The folder itself was moved aside under the new name, which frees the path for the regular
    // file written back above.
    EXPECT_TRUE(::stat(data.file("Item.csv.damaged").c_str(), &info) == 0 && S_ISDIR(info.st_mode));

    // Unreadable: root reads through any permission, so the refusal is injected at the read.
    engine::FileSystem::instance().setFaultHook([&](engine::FileStep step, const std::string& path) {
        // Only the table's own path is refused; reads of the backup and of the shipped default go
        // through, so there is still something to fall back to.
        bool table = path == data.file("Item.csv");
        return step == engine::FileStep::Read && table ? engine::FaultAction::Fail : engine::FaultAction::Proceed;
    });
    CsvManager::resetForTests();
    EXPECT_EQ(loaded(), kOlder);
    // Item.csv already holds kOlder from the first half, the same text as the backup, so the
    // table's text alone cannot show that the read was refused. This log line does.
    EXPECT_TRUE(engine::LogBook::contains(data.file("Item.csv") + ": it cannot be read"));
}

TEST_F(CsvStorageTest, EditorHabitsAreNotDamage) {
    // The last field stays empty because no reason is expected. The backup holds kOlder, so a
    // needless fall back would show as older flags instead of kGood.
    const Damage harmless[] = {
        {"byte-order mark", "\xEF\xBB\xBF" + kGood, ""},
        {"CR LF", "id,isGet,isUse\r\n1001,1,0\r\n1002,1,1\r\n1003,1,0", ""},
        {"a final line feed", kGood + "\n", ""},
        {"three final line feeds", kGood + "\r\n\n\n", ""},
    };
    for (const Damage& d : harmless) {
        SCOPED_TRACE(d.what);
        data.clear();
        data.write("Item.csv", d.content);
        data.write("Item.csv.bak", kOlder);
        restart();
        EXPECT_EQ(loaded(), kGood);
        EXPECT_FALSE(exists("Item.csv.damaged"));
        EXPECT_FALSE(SaveNotices::reported(SaveNotices::DAMAGE_RECOVERED));
    }
}

TEST_F(CsvStorageTest, TheCheckComparesWithTheShippedTableOnlyWhenThereIsOne) {
    // Pure: the same verdicts as the loads above, on bytes alone.
    EXPECT_EQ(CsvStorage::check(kGood, kDefault), "");
    EXPECT_EQ(CsvStorage::check("id", ""), "");     // no shipped table: only the shape is checked
    EXPECT_EQ(CsvStorage::check("id", kDefault), "the header \"id\" is not \"id,isGet,isUse\"");
    // A row may have more cells than the header has columns; only too few count as damage.
    EXPECT_EQ(CsvStorage::check("id,isGet,isUse\n1001,1,0,extra\n1002,1,1\n1003,0,0", kDefault), "");
    EXPECT_EQ(CsvStorage::check("id,isGet,isUse\n1001,1,0\n1002,1,1\n1003,0,0\n", kDefault), "");
    // A line of 1,048,576 characters without a comma is one cell, so it is reported as a short row
    // whatever its length. Only the start of the reason is compared.
    std::string huge = "id,isGet,isUse\n1001,1,0\n" + std::string(1 << 20, 'x') + "\n1003,0,0";
    EXPECT_EQ(CsvStorage::check(huge, kDefault).substr(0, 20), "line 3 has 1 cells f");
    EXPECT_EQ(CsvStorage::check("id,isGet,isUse\n1001,1,0\n1002,\xED\xA0\x80,1\n1003,1,0", kDefault),
              "the file is not valid UTF-8");     // an encoded surrogate
}

TEST_F(CsvStorageTest, AGoodCopyIsNeverReplacedByOlderOnes) {
    data.write("Item.csv", kGood);
    data.write("Item.csv.bak", kOlder);
    restart();
    EXPECT_EQ(loaded(), kGood);
    EXPECT_FALSE(exists("Item.csv.damaged"));

    // A deleted copy means "start over", whatever older copies lie beside it.
    std::remove(data.file("Item.csv").c_str());
    restart();
    EXPECT_EQ(loaded(), kDefault);
    EXPECT_FALSE(SaveNotices::reported(SaveNotices::DAMAGE_RECOVERED));
}

TEST_F(CsvStorageTest, AfterAFallBackTheNextSaveKeepsTheGoodCopyAsBackup) {
    data.write("Item.csv", std::string(40, '\0'));
    data.write("Item.csv.bak", kOlder);
    restart();
    auto table = CsvData::create("Item.csv");
    table->setValue("1002", "isGet", "1");
    // Loading has already put kOlder back in Item.csv, so the file this save replaces is kOlder
    // and not the zeros.
    ASSERT_TRUE(table->save());
    EXPECT_EQ(data.read("Item.csv"), "id,isGet,isUse\n1001,1,0\n1002,1,0\n1003,0,0");
    EXPECT_EQ(data.read("Item.csv.bak"), kOlder);     // the damaged file never becomes the last good copy
    restart();
    EXPECT_EQ(loaded(), "id,isGet,isUse\n1001,1,0\n1002,1,0\n1003,0,0");
}

TEST_F(CsvStorageTest, ASaveWritesOnlyWhatReadsBackAsTheSameTable) {
    // Without a shipped table, a short row added in memory is written full width and reads back.
    data.write("Free.csv", "id,isGet,isUse\n1001,0,0");
    // Nothing is shipped under this name, so the added id 1003 has no row list to contradict and
    // the save goes through.
    auto free = CsvData::create("Free.csv");
    free->addValue({"1003", "1"});
    ASSERT_TRUE(free->save());
    restart();
    EXPECT_EQ(CsvData::create("Free.csv")->toText(), "id,isGet,isUse\n1001,0,0\n1003,1,");

    // A row the shipped table lacks would read back as damage: that save is refused, the copy kept.
    auto table = CsvData::create("Item.csv");
    table->setValue("1001", "isGet", "1");
    ASSERT_TRUE(table->save());
    table->addValue({"1004", "1", "1"});
    EXPECT_FALSE(table->save());
    EXPECT_TRUE(engine::LogBook::contains("Item.csv: not saved, it has 4 rows, not 3; the previous save is kept"));
    // Discards the refused row along with the tables in memory, so the next load shows what is on
    // disk: the save made before 1004 was added.
    restart();
    EXPECT_EQ(loaded(), "id,isGet,isUse\n1001,1,0\n1002,0,0\n1003,0,0");
}

TEST_F(CsvStorageTest, CellsTheFileCannotHoldAreRefused) {
    auto table = CsvData::create("Item.csv");
    const char* refused[] = {"1,2", "a\rb", "a\0b"};
    const char* reasons[] = {"a comma", "a carriage return", "a NUL byte"};
    for (int i = 0; i < 3; ++i) {
        // The length of the third value is given by hand, because measuring it would stop at the
        // NUL and yield just "a", which is a valid cell.
        std::string value(refused[i], i == 2 ? 3 : std::char_traits<char>::length(refused[i]));
        SCOPED_TRACE(reasons[i]);
        EXPECT_FALSE(table->setValue("1001", "isGet", value));
        EXPECT_EQ(table->getValue("1001", "isGet"), "0");
        EXPECT_FALSE(table->addValue({"1004", value, "0"}));
        EXPECT_EQ(CsvData::cellProblem(value), std::string("a cell cannot hold ") + reasons[i]);
        EXPECT_TRUE(engine::LogBook::contains(std::string("Item.csv: not stored: a cell cannot hold ") + reasons[i]));
    }
    // None of the three refused rows was added, not even in part.
    EXPECT_EQ(table->getCount(), 3);
    EXPECT_TRUE(table->setValue("1001", "isGet", "1"));
    EXPECT_TRUE(table->setValue("1002", "isGet", "line\nbreak"));   // stored as backslash-n, reads back
}

TEST_F(CsvStorageTest, ShippedDefaultsAreTrustedButShortRowsReadEmpty) {
    // The row for 1001 lacks two cells. In a writable copy that would be damage; in the default it
    // is logged, the missing cells read as empty, and the full row after it is unaffected.
    res.write("Item.csv", "id,isGet,isUse\n1001\n1002,1,1");
    auto table = CsvData::create("Item.csv");
    EXPECT_EQ(table->getValue("1001", "isUse"), "");
    EXPECT_EQ(table->getValue("1002", "isUse"), "1");
    EXPECT_TRUE(engine::LogBook::contains("Item.csv: line 2 has 1 cells for 3 columns"));
}

}  // namespace
