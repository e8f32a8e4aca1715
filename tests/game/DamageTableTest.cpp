// The damage table: each saved table and the settings file, damaged in each of the ways files get
// damaged outside our own writes (an editor, a torn copy, a stray byte, a folder, a refused read), then
// started twice with no save in between. Progress is never less than the newest complete save on disk
// (the last good copy of the damaged file, the newest save of the others), the second start reads what
// the first did, and what an editor does without harm (a byte-order mark, CR LF, final line feeds)
// loses nothing at all.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>

#include "engine/platform/Settings.h"
#include "game/data/CsvData.h"
#include "tests/game/DataFixture.h"

namespace {

using engine::FaultAction;
using engine::FileStep;

const char* const kTables[] = {"Hint_1.0.0.csv", "Item.csv", "Condition.csv"};
const char* const kSettings = "settings.json";

// What a start holds of one file: its flags set (tables) or its counters' sum (settings).
int progressOf(const std::string& file) {
    if (file == kSettings) {
        DataManager* d = DataManager::getInstance();
        return d->getTime() + d->getTouchCount();
    }
    CsvData* table = CsvManager::getInstance()->getCsvData(file);
    int set = 0;
    for (const char* column : {"isGet", "isUse", "isComplate", "isOpen"}) {
        if (table->checkColumnNumber(column) < 0) continue;
        for (const std::string& cell : table->getValues(column)) set += cell == "1";
    }
    return set;
}

struct Damage {
    std::string what;
    std::string content;            // what is written in the file's place
    bool harmless = false;          // reads as the file itself
    bool folder = false;            // a folder in its place instead
    bool unreadable = false;        // a file the process may not read
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? separator : "") + lines[i];
    return out;
}

// The kinds of damage for one file's good text. Table-only kinds are left out for the settings file
// (a JSON object has no header or rows; its members in another order are the same store).
std::vector<Damage> damagesOf(const std::string& text, bool table) {
    std::mt19937 random(7);
    std::vector<Damage> out;
    out.push_back({"empty", ""});
    for (int i = 1; i <= 12; ++i) {
        size_t at = text.size() * i / 13;
        out.push_back({"cut at byte " + std::to_string(at), text.substr(0, at)});
    }
    for (int n : {1, 1, 3, 8}) {
        std::string flipped = text;
        for (int i = 0; i < n; ++i) flipped[random() % flipped.size()] ^= static_cast<char>(0xFF);
        out.push_back({"flipped bytes x" + std::to_string(n), flipped});
    }
    for (int i = 0; i < 2; ++i) {
        std::string noise(text.size(), '\0');
        for (char& c : noise) c = static_cast<char>(random());
        out.push_back({"random bytes", noise});
    }
    std::vector<std::string> lines = linesOf(text);
    std::string huge(2 << 20, '7');
    out.push_back({"a huge line", table ? joined({lines[0], lines[1], huge}, "\n") + "\n" +
                                              joined({lines.begin() + 2, lines.end()}, "\n")
                                        : text + huge});
    std::string badUtf8 = text;
    badUtf8.insert(text.size() / 2, "\xC3(");
    out.push_back({"bad UTF-8", badUtf8});
    out.push_back({"BOM", "\xEF\xBB\xBF" + text, true});
    out.push_back({"trailing line feeds", text + "\n\n", true});
    if (table) {
        out.push_back({"header only", lines[0]});
        out.push_back({"wrong header", "x" + text});
        std::vector<std::string> reversed(lines.rbegin(), lines.rend() - 1);
        reversed.insert(reversed.begin(), lines[0]);
        out.push_back({"reversed rows", joined(reversed, "\n")});
        out.push_back({"CRLF", joined(lines, "\r\n"), true});
    }
    out.push_back({"a folder", "", false, true});
    out.push_back({"no read permission", text, false, false, true});
    return out;
}

class DamageTableTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        useResources(shippedTables());
        // Two saves, A then B, each changing every table and the counters: every ".bak" holds A.
        table("Item.csv")->setValue("1010", "isGet", "1");
        table("Condition.csv")->setValue("2030", "isComplate", "1");
        table("Hint_1.0.0.csv")->setValue("3000", "isOpen", "1");
        ASSERT_TRUE(CsvManager::getInstance()->saveAll());
        ASSERT_TRUE(DataManager::getInstance()->savePlayCounters(100, 10));
        remember(older);
        table("Item.csv")->setValue("1010", "isUse", "1");
        table("Item.csv")->setValue("1008", "isGet", "1");
        table("Condition.csv")->setValue("2033", "isComplate", "1");
        table("Hint_1.0.0.csv")->setValue("3001", "isOpen", "1");
        ASSERT_TRUE(CsvManager::getInstance()->saveAll());
        ASSERT_TRUE(DataManager::getInstance()->savePlayCounters(200, 20));
        remember(newest);
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            std::string name = entry.path().filename();
            saved.emplace_back(name, data.read(name));
        }
    }

    static CsvData* table(const char* name) { return CsvManager::getInstance()->getCsvData(name); }
    static void remember(std::map<std::string, int>& progress) {
        for (const char* name : kTables) progress[name] = progressOf(name);
        progress[kSettings] = progressOf(kSettings);
    }

    // A new process on the disk of save B with `file` damaged; the progress of every file it reads.
    std::map<std::string, int> startDamaged(const std::string& file, const Damage& d) {
        data.clear();
        for (const auto& [name, content] : saved) data.write(name, content);
        const std::string path = data.file(file);
        std::remove(path.c_str());
        if (d.folder) {
            ::mkdir(path.c_str(), 0755);
        } else {
            data.write(file, d.content);
        }
        restart();
        if (d.unreadable) {
            // Root reads through any permission: there the refusal is injected at the read.
            ::chmod(path.c_str(), 0);
            if (geteuid() == 0) {
                engine::FileSystem::instance().setFaultHook([path](FileStep step, const std::string& p) {
                    return step == FileStep::Read && p == path && !std::filesystem::exists(path + ".damaged")
                               ? FaultAction::Fail
                               : FaultAction::Proceed;
                });
            }
        }
        std::map<std::string, int> first;
        remember(first);
        engine::FileSystem::instance().setFaultHook(nullptr);
        return first;
    }

    std::map<std::string, int> older, newest;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(DamageTableTest, ProgressIsNeverLessThanTheNewestCompleteSaveOnDisk) {
    std::vector<std::string> files(std::begin(kTables), std::end(kTables));
    files.push_back(kSettings);
    int cases = 0;
    for (const std::string& file : files) {
        std::string good;
        for (const auto& [name, content] : saved) {
            if (name == file) good = content;
        }
        ASSERT_FALSE(good.empty()) << file;
        ASSERT_LT(older[file], newest[file]) << file;
        for (const Damage& d : damagesOf(good, file != kSettings)) {
            SCOPED_TRACE(file + ", " + d.what);
            ++cases;
            std::map<std::string, int> first = startDamaged(file, d);
            restart();
            std::map<std::string, int> second;
            remember(second);
            EXPECT_EQ(second, first) << "the second start read other than the first";
            for (const auto& [name, progress] : first) {
                int floor = name == file && !d.harmless ? older[name] : newest[name];
                EXPECT_GE(progress, floor) << name;
            }
            if (d.harmless) EXPECT_EQ(first[file], newest[file]) << "an editor's habit lost progress";
        }
    }
    std::printf("damage table: %d cases, each started twice\n", cases);
}

}  // namespace
