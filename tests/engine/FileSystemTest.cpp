// The file system: search-path resolution, whole-file reads, and writes that never leave a torn file,
// whatever step fails or crashes.
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "support/TestSupport.h"

using engine::FaultAction;
using engine::FileCrash;
using engine::FileStep;
using engine::FileSystem;
using engine::LogBook;
using testing_support::ScratchDir;

namespace {

// Besides labelling traces, these strings are compared literally in
// HookSeesEveryStepWithThePathItWorksOn, so a changed spelling has to be changed there too.
const char* stepName(FileStep step) {
    switch (step) {
        case FileStep::Open:
            return "Open";
        case FileStep::Write:
            return "Write";
        case FileStep::Sync:
            return "Sync";
        case FileStep::Rename:
            return "Rename";
        case FileStep::SyncDir:
            return "SyncDir";
        case FileStep::Remove:
            return "Remove";
        case FileStep::Read:
            return "Read";
    }
    // Only a value outside the enumerators gets here.
    return "?";
}

// The names in a folder, sorted, to show stray temporary files.
std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    // directory_iterator gives no guaranteed order, and the callers compare against fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

// FileSystem and LogBook are shared by the whole process, so each test starts by pointing them at
// its own scratch folders and ends by removing its hook. A fault left armed would otherwise strike
// in a later test.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook goes first, so that no leftover fault can interfere with the setup calls below.
        files.setFaultHook(nullptr);
        files.setResourceRoot(root.path());
        files.setSearchPaths({});
        files.setWritableDir(data.path());
        LogBook::setEcho(false);
        // Several tests assert an exact number of log lines, which holds only if the book starts
        // empty.
        LogBook::clear();
    }
    void TearDown() override {
        files.setFaultHook(nullptr);
        LogBook::setEcho(true);
    }
    // Injects `action` at the first occurrence of `step`.
    void faultAt(FileStep step, FaultAction action) {
        // The hook carries its own fired flag, which is why the lambda is mutable. After the one
        // injected fault the same step proceeds again, so a second call can succeed without
        // disarming; to inject another fault, call faultAt again, which installs a fresh hook.
        files.setFaultHook([step, action, fired = false](FileStep s, const std::string&) mutable {
            if (s != step || fired) return FaultAction::Proceed;
            fired = true;
            return action;
        });
    }

    FileSystem& files = FileSystem::instance();
    // Resources and written data get separate folders, so a listing of data shows only what the
    // test put or wrote there.
    ScratchDir root;
    ScratchDir data;
};

TEST_F(FileSystemTest, ResolvesNamesThroughRootThenFoldersInOrder) {
    ScratchDir elsewhere;
    root.write("only_root.png", "r");
    root.write("both.png", "r");
    root.write("a/both.png", "a");
    root.write("a/shared.png", "a");
    root.write("b/shared.png", "b");
    root.write("b/only_b.png", "b");
    root.write("a/sub/deep.png", "a");
    // The .keep file exists only to make b/folder a real folder, so that the lookup of "folder"
    // meets something that is there but is not a file.
    root.write("b/folder/.keep", "");
    elsewhere.write("far.png", "e");
    // One folder is given without a closing slash, one with it and one as an absolute path; the
    // first two are taken relative to the resource root.
    files.addSearchPath("a");
    files.addSearchPath("b/");
    files.addSearchPath(elsewhere.path());

    struct Case {
        std::string name, expected;
    } cases[] = {
        {"only_root.png", root.file("only_root.png")},
        {"both.png", root.file("both.png")},  // the root comes before every folder
        {"shared.png", root.file("a/shared.png")},
        {"only_b.png", root.file("b/only_b.png")},
        {"sub/deep.png", root.file("a/sub/deep.png")},
        {"far.png", elsewhere.file("far.png")},
        {elsewhere.file("far.png"), elsewhere.file("far.png")},
        {elsewhere.file("gone.png"), ""},
        {"missing.png", ""},
        {"folder", ""},  // a folder is not a resource
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(files.fullPathFor(c.name), c.expected) << "name: " << c.name;
    EXPECT_TRUE(LogBook::recent().empty()) << "a miss is the caller's to report";

    // Setting the paths replaces the whole list. With "a" gone, shared.png now comes from b, and
    // sub/deep.png, which exists only under a, is no longer found. The stored path has gained its
    // closing slash.
    files.setSearchPaths({"b"});
    EXPECT_EQ(files.getSearchPaths(), std::vector<std::string>{"b/"});
    EXPECT_EQ(files.fullPathFor("shared.png"), root.file("b/shared.png"));
    EXPECT_EQ(files.fullPathFor("sub/deep.png"), "");
}

TEST_F(FileSystemTest, RelativeFoldersFollowTheRoot) {
    ScratchDir otherRoot;
    otherRoot.write("res/icon.png", "x");
    files.addSearchPath("res");
    // This miss comes before the root changes, so the hit below also shows that an earlier answer
    // does not outlive the root it was found under. The folder "res" has to be resolved against
    // the current root, not the one in force when it was added.
    EXPECT_EQ(files.fullPathFor("icon.png"), "");
    files.setResourceRoot(otherRoot.path());
    EXPECT_EQ(files.fullPathFor("icon.png"), otherRoot.file("res/icon.png"));
    EXPECT_EQ(files.readResource("icon.png"), "x");
}

TEST_F(FileSystemTest, ReadsWholeFilesAndMissingOnesAsEmpty) {
    // The length is spelled out because the bytes include NULs: built from the pointer alone, the
    // string would stop at the first byte and be empty. The closing NUL checks that the end of a
    // file is not trimmed either.
    const std::string binary("\0\x01\xff\r\nend\0", 9);
    root.write("blob.bin", binary);
    root.write("empty.txt", "");
    std::filesystem::create_directories(root.file("dir"));

    EXPECT_EQ(files.readFile(root.file("blob.bin")), binary);
    // An empty file gives an empty string and a missing one gives nullopt, so readFile callers can
    // tell the two apart. readText and readResource below turn a missing file into "" and lose
    // that difference.
    EXPECT_EQ(files.readFile(root.file("empty.txt")), std::string());
    EXPECT_EQ(files.readFile(root.file("nothing.txt")), std::nullopt);
    EXPECT_EQ(files.readFile(root.file("dir")), std::nullopt);
    EXPECT_EQ(files.readText(root.file("nothing.txt")), "");
    EXPECT_EQ(files.readResource("nothing.txt"), "");
    EXPECT_EQ(files.readResource("blob.bin"), binary);
    EXPECT_EQ(files.readHead(root.file("blob.bin"), 3), binary.substr(0, 3));
    // Asking for more than the file holds is no failure; the result is simply shorter, here 9
    // bytes instead of 100.
    EXPECT_EQ(files.readHead(root.file("blob.bin"), 100), binary);
    EXPECT_EQ(files.readHead(root.file("nothing.txt"), 3), std::nullopt);
    EXPECT_TRUE(files.exists(root.file("blob.bin")));
    EXPECT_FALSE(files.exists(root.file("dir")));
    EXPECT_TRUE(LogBook::recent().empty()) << "a missing file is an ordinary answer, not a fault";

    // The file is there, so this failure differs from a miss: the result is still nullopt, but
    // exactly one line naming the path is logged.
    faultAt(FileStep::Read, FaultAction::Fail);
    EXPECT_EQ(files.readFile(root.file("blob.bin")), std::nullopt);
    const auto lines = LogBook::recent();
    ASSERT_EQ(lines.size(), 1u) << "a file there that cannot be read is worth a line";
    EXPECT_NE(lines[0].find(root.file("blob.bin")), std::string::npos) << lines[0];
}

TEST_F(FileSystemTest, WhereANameWasFoundFollowsWhatTheWritesDo) {
    root.write("b/pic.png", "b");
    root.write("a/.keep", "");
    files.addSearchPath("a");
    files.addSearchPath("b");
    EXPECT_EQ(files.fullPathFor("pic.png"), root.file("b/pic.png"));
    EXPECT_EQ(files.fullPathFor("late.png"), "");

    // pic.png has already been found in b. Writing a copy into the earlier folder must displace
    // that answer, and removing the copy must bring b's back.
    ASSERT_TRUE(files.writeAtomic(root.file("a/pic.png"), "a"));
    EXPECT_EQ(files.fullPathFor("pic.png"), root.file("a/pic.png")) << "written into an earlier folder";
    ASSERT_TRUE(files.removeFile(root.file("a/pic.png")));
    EXPECT_EQ(files.fullPathFor("pic.png"), root.file("b/pic.png"));
    // Both names are affected: the old one must stop resolving and the new one must start.
    ASSERT_TRUE(files.renameDurable(root.file("b/pic.png"), root.file("b/moved.png")));
    EXPECT_EQ(files.fullPathFor("pic.png"), "");
    EXPECT_EQ(files.fullPathFor("moved.png"), root.file("b/moved.png"));

    root.write("b/late.png", "x");  // not through the file system: a name not found is looked for again
    EXPECT_EQ(files.fullPathFor("late.png"), root.file("b/late.png"));

    // Moved and removed behind the file system's back: a listed file gone since is looked for again.
    files.setSearchPaths({"a", "b"});
    root.write("a/drifting.png", "a");
    root.write("a/vanishing.png", "a");
    EXPECT_EQ(files.fullPathFor("drifting.png"), root.file("a/drifting.png"));
    // These two changes bypass FileSystem, so it gets no notice of them. The lookup has to notice
    // that the file is no longer where it was and search again, finding one in b and the other
    // nowhere.
    std::filesystem::rename(root.file("a/drifting.png"), root.file("b/drifting.png"));
    std::filesystem::remove(root.file("a/vanishing.png"));
    EXPECT_EQ(files.fullPathFor("drifting.png"), root.file("b/drifting.png"));
    EXPECT_EQ(files.fullPathFor("vanishing.png"), "");
}

TEST_F(FileSystemTest, WritableDirIsCreatedAndEndsWithSlash) {
    files.setWritableDir(data.file("deep/er/data"));
    // The closing slash is added although the caller gave none, so a file name can be appended
    // directly. A path that already ends in one stays as it is, as the second call shows.
    EXPECT_EQ(files.getWritableDir(), data.file("deep/er/data/"));
    EXPECT_TRUE(std::filesystem::is_directory(data.file("deep/er/data")));
    files.setWritableDir(data.path());
    EXPECT_EQ(files.getWritableDir(), data.path());
}

TEST_F(FileSystemTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
    // The second content is shorter than the first, so any tail of the old file left behind would
    // show. It also holds a NUL, which must not cut the write short.
    EXPECT_TRUE(files.writeAtomic(data.file("t.csv"), "first, and longer than the second"));
    EXPECT_TRUE(files.writeAtomic(data.file("t.csv"), std::string("se\0cond", 7)));
    EXPECT_EQ(data.read("t.csv"), std::string("se\0cond", 7));
    EXPECT_EQ(listing(data.path()), std::vector<std::string>{"t.csv"});
    // Empty content still leaves a file: readFile gives an empty string, not nullopt.
    EXPECT_TRUE(files.writeAtomic(data.file("t.csv"), ""));
    EXPECT_EQ(files.readFile(data.file("t.csv")), std::string());
}

TEST_F(FileSystemTest, WriteIntoAMissingFolderFailsWithOneLine) {
    const std::string path = data.file("no/such/folder/t.csv");
    EXPECT_FALSE(files.writeAtomic(path, "x"));
    EXPECT_FALSE(files.writeDurable(path, "x"));
    // Two failed calls, one line each: a failure must not be logged again on its way up.
    auto lines = LogBook::takeNew();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_NE(line.find(data.file("no/such/folder/t.csv")), std::string::npos) << line;
        // This is the system's own message for ENOENT, so the line has to carry the cause as well
        // as the path.
        EXPECT_NE(line.find("No such file or directory"), std::string::npos) << line;
    }
}

// Whatever step fails or crashes, the target holds the old or the new content, whole.
TEST_F(FileSystemTest, WriteAtomicNeverTearsTheTarget) {
    const std::string oldText = "id,isGet\n1001,0\n1002,0";
    const std::string newText = "id,isGet\n1001,1\n1002,1\n1003,1";
    enum Expect { Old, New };
    struct Case {
        // The dividing step is Rename. A fault there strikes before the file is moved, so the old
        // text stays; a fault at SyncDir comes after the move, so the target already holds the new
        // text even though the call fails.
        FileStep step;
        FaultAction action;
        Expect target;
    } cases[] = {
        {FileStep::Open, FaultAction::Fail, Old},    {FileStep::Write, FaultAction::Fail, Old},
        {FileStep::Sync, FaultAction::Fail, Old},    {FileStep::Rename, FaultAction::Fail, Old},
        {FileStep::SyncDir, FaultAction::Fail, New}, {FileStep::Open, FaultAction::Crash, Old},
        {FileStep::Write, FaultAction::Crash, Old},  {FileStep::Sync, FaultAction::Crash, Old},
        {FileStep::Rename, FaultAction::Crash, Old}, {FileStep::SyncDir, FaultAction::Crash, New},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(stepName(c.step)) + (c.action == FaultAction::Crash ? " crash" : " fail"));
        // Each case gets its own folder, so a temporary left by one crash cannot appear in the
        // next listing.
        ScratchDir dir;
        const std::string path = dir.file("Item.csv");
        dir.write("Item.csv", oldText);
        LogBook::clear();
        faultAt(c.step, c.action);
        if (c.action == FaultAction::Crash) {
            // A simulated crash arrives as a FileCrash exception that names its step. ADD_FAILURE
            // records a missing crash without ending the test, so the remaining cases still run.
            try {
                files.writeAtomic(path, newText);
                ADD_FAILURE() << "no crash";
            } catch (const FileCrash& crash) {
                EXPECT_EQ(crash.step, c.step);
            }
            // A crashed write cleans nothing up: at most a temporary sits beside the target.
            for (const auto& name : listing(dir.path()))
                EXPECT_TRUE(name == "Item.csv" || name == "Item.csv.tmp");
        } else {
            EXPECT_FALSE(files.writeAtomic(path, newText)) << "even past the rename: durability is unknown";
            // Unlike a crash, a reported failure cleans up after itself: no temporary may remain.
            EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"Item.csv"});
            auto lines = LogBook::takeNew();
            ASSERT_EQ(lines.size(), 1u);
            // The closing slash is cut off so that the search matches both a line naming the file
            // and one naming just the folder, as a failed folder sync may do.
            EXPECT_NE(lines[0].find(dir.path().substr(0, dir.path().size() - 1)), std::string::npos)
                << lines[0];
        }
        files.setFaultHook(nullptr);
        EXPECT_EQ(dir.read("Item.csv"), c.target == Old ? oldText : newText);
    }
}

TEST_F(FileSystemTest, CrashDuringWriteLeavesHalfTheTemporary) {
    data.write("t.csv", "old");
    faultAt(FileStep::Write, FaultAction::Crash);
    EXPECT_THROW(files.writeAtomic(data.file("t.csv"), "0123456789"), FileCrash);
    // The simulated crash stops after half the bytes: 5 of the 10 given. The file is torn, but it
    // is the temporary; the target still reads "old".
    EXPECT_EQ(data.read("t.csv.tmp"), "01234");
    files.setFaultHook(nullptr);
    // The next write starts over a stale temporary.
    EXPECT_TRUE(files.writeAtomic(data.file("t.csv"), "new"));
    EXPECT_EQ(data.read("t.csv"), "new");
    EXPECT_EQ(listing(data.path()), std::vector<std::string>{"t.csv"});
}

TEST_F(FileSystemTest, HookSeesEveryStepWithThePathItWorksOn) {
    data.write("t.csv", "old");
    std::vector<std::string> seen;
    files.setFaultHook([&](FileStep s, const std::string& p) {
        seen.push_back(std::string(stepName(s)) + " " + p);
        return FaultAction::Proceed;
    });
    const std::string path = data.file("t.csv");
    // The hook reports a folder without its closing slash, while ScratchDir's path ends with one.
    const std::string folder = data.path().substr(0, data.path().size() - 1);
    ASSERT_TRUE(files.writeAtomic(path, "new"));
    // With a file to keep, this makes two renames, first the old file to .bak and then the
    // temporary to its place, followed by a single folder sync that covers both.
    ASSERT_TRUE(files.replaceKeeping(path, "newer", path + ".bak", true));
    ASSERT_TRUE(files.readFile(path));
    // A rename syncs the folder it lands in, and the one it left when that is another.
    data.write("sub/.keep", "");
    const std::string moved = data.file("sub/t.csv");
    ASSERT_TRUE(files.renameDurable(path, path + ".old"));
    ASSERT_TRUE(files.renameDurable(path + ".old", moved));
    // Order matters here. The temporary is synced before any rename, so the name never points at
    // content that may not be on disk, and the folder is synced last to make the rename itself
    // durable. A rename is reported under its destination, and a move between folders syncs the
    // destination folder before the source.
    std::vector<std::string> expected = {
        "Open " + path + ".tmp", "Write " + path + ".tmp",  "Sync " + path + ".tmp",
        "Rename " + path,        "SyncDir " + folder,       "Open " + path + ".tmp",
        "Write " + path + ".tmp", "Sync " + path + ".tmp",  "Rename " + path + ".bak",
        "Rename " + path,        "SyncDir " + folder,       "Read " + path,
        "Rename " + path + ".old", "SyncDir " + folder,
        "Rename " + moved,       "SyncDir " + data.file("sub"), "SyncDir " + folder,
    };
    EXPECT_EQ(seen, expected);
}

// writeDurable writes straight to the target without a temporary, so its promise is weaker than
// writeAtomic's: after a failed write or sync the file is gone, and the earlier content with it.
TEST_F(FileSystemTest, WriteDurableNeverLeavesAHalfFileAfterAFailure) {
    const std::string path = data.file("save.commit");
    EXPECT_TRUE(files.writeDurable(path, "Item.csv\nCondition.csv\n"));
    EXPECT_EQ(data.read("save.commit"), "Item.csv\nCondition.csv\n");
    EXPECT_EQ(listing(data.path()), std::vector<std::string>{"save.commit"});

    for (FileStep step : {FileStep::Write, FileStep::Sync}) {
        SCOPED_TRACE(stepName(step));
        // The fault is armed anew in each round because it fires only once.
        faultAt(step, FaultAction::Fail);
        EXPECT_FALSE(files.writeDurable(path, "Item.csv\n"));
        // In the first round the complete file from above was still in place, so this shows that a
        // failed write costs the old content too.
        EXPECT_FALSE(files.exists(path));
    }
    data.write("save.commit", "kept");
    faultAt(FileStep::Open, FaultAction::Fail);
    EXPECT_FALSE(files.writeDurable(path, "Item.csv\n"));
    EXPECT_EQ(data.read("save.commit"), "kept") << "a file that could not be opened was never touched";

    faultAt(FileStep::Write, FaultAction::Crash);
    // A crash leaves no chance to clean up, so half of the ten bytes stay under the real name.
    // Whoever reads such a file after a restart must be ready for a partial one.
    EXPECT_THROW(files.writeDurable(path, "0123456789"), FileCrash);
    EXPECT_EQ(data.read("save.commit"), "01234") << "a crash is a crash: the torn file stays for recovery";
}

TEST_F(FileSystemTest, RenameAndRemove) {
    data.write("a.new", "A");
    data.write("a", "old");
    // A failed rename must leave both names as they were, so the caller can try again.
    faultAt(FileStep::Rename, FaultAction::Fail);
    EXPECT_FALSE(files.renameDurable(data.file("a.new"), data.file("a")));
    EXPECT_EQ(data.read("a"), "old");
    EXPECT_EQ(data.read("a.new"), "A");
    files.setFaultHook(nullptr);
    EXPECT_TRUE(files.renameDurable(data.file("a.new"), data.file("a")));
    EXPECT_EQ(data.read("a"), "A");
    EXPECT_FALSE(files.exists(data.file("a.new")));
    // The source was moved away by the call before, so this rename has nothing to move. It must
    // fail without harming the target.
    EXPECT_FALSE(files.renameDurable(data.file("a.new"), data.file("a")));
    EXPECT_EQ(data.read("a"), "A");

    // The injected fault hits only the first removal; the second call passes through the same hook
    // and succeeds.
    faultAt(FileStep::Remove, FaultAction::Fail);
    EXPECT_FALSE(files.removeFile(data.file("a")));
    EXPECT_TRUE(files.exists(data.file("a")));
    EXPECT_TRUE(files.removeFile(data.file("a")));
    EXPECT_FALSE(files.exists(data.file("a")));
    EXPECT_TRUE(files.removeFile(data.file("a"))) << "a missing file is already removed";
    EXPECT_TRUE(files.syncDir(data.path()));
    EXPECT_FALSE(files.syncDir(data.file("no-such-folder")));
}

TEST_F(FileSystemTest, ReplaceKeepingMovesTheOldFileAside) {
    const std::string path = data.file("settings.json");
    EXPECT_TRUE(files.replaceKeeping(path, "one", path + ".bak", true)) << "nothing to keep yet";
    EXPECT_FALSE(files.exists(path + ".bak"));

    // A backup from an earlier time must give way to the file being replaced, not block the call
    // or survive it.
    data.write("settings.json.bak", "stale");
    ASSERT_TRUE(files.replaceKeeping(path, "two", path + ".bak", true));
    EXPECT_EQ(data.read("settings.json.bak"), "one");
    EXPECT_EQ(data.read("settings.json"), "two");
    ASSERT_TRUE(files.replaceKeeping(path, "three", path + ".bak", false));
    EXPECT_EQ(data.read("settings.json.bak"), "one") << "not kept when asked not to";
    EXPECT_EQ(listing(data.path()), (std::vector<std::string>{"settings.json", "settings.json.bak"}));

    // A failure before the renames leaves both as they were; between them, the old file is at keepAs.
    for (FileStep step : {FileStep::Open, FileStep::Write, FileStep::Sync}) {
        SCOPED_TRACE(stepName(step));
        faultAt(step, FaultAction::Fail);
        // All three steps work on the temporary, before either name is touched, so the settings
        // and the backup both keep their content.
        EXPECT_FALSE(files.replaceKeeping(path, "four", path + ".bak", true));
        EXPECT_EQ(data.read("settings.json"), "three");
        EXPECT_EQ(data.read("settings.json.bak"), "one");
    }
    int renames = 0;
    files.setFaultHook([&](FileStep s, const std::string&) {
        // The counter moves only on Rename steps, since && skips the right side for the others.
        // The first rename sees 0 and proceeds, moving the old file to .bak; the second sees 1 and
        // fails.
        return s == FileStep::Rename && renames++ == 1 ? FaultAction::Fail : FaultAction::Proceed;
    });
    EXPECT_FALSE(files.replaceKeeping(path, "four", path + ".bak", true));
    files.setFaultHook(nullptr);
    // This is the one gap in replaceKeeping: the old file has moved and the new one has not
    // arrived, so nothing stands at path. A caller that finds it missing has to look at the kept
    // name, where "three" is whole.
    EXPECT_FALSE(files.exists(path));
    EXPECT_EQ(data.read("settings.json.bak"), "three");
    EXPECT_EQ(listing(data.path()), (std::vector<std::string>{"settings.json.bak"}));
}

TEST_F(FileSystemTest, SetAsideMovesAFolderOverAnOlderFile) {
    data.write("t.csv.damaged", "older damage");
    // A folder sits where a file is expected. present counts it and exists does not, so code that
    // needs to know whether a name is taken has to ask present.
    ASSERT_EQ(::mkdir(data.file("t.csv").c_str(), 0755), 0);
    EXPECT_TRUE(files.present(data.file("t.csv")));
    EXPECT_FALSE(files.exists(data.file("t.csv")));
    // POSIX rename refuses to put a directory over a plain file, so setAside has to make room by
    // giving up the older damaged copy.
    EXPECT_TRUE(files.setAside(data.file("t.csv"), data.file("t.csv.damaged")));
    EXPECT_FALSE(files.present(data.file("t.csv")));
    EXPECT_TRUE(std::filesystem::is_directory(data.file("t.csv.damaged")));
}

TEST_F(FileSystemTest, ReadOnlyFolderKeepsTheOldFile) {
    // Root may write regardless of the mode bits, so the write would succeed and the checks below
    // would fail for no fault of the code.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the injected failures cover this";
    data.write("t.csv", "old");
    // Without write permission on the folder no temporary can be created in it, although t.csv
    // itself could still be opened for writing.
    ASSERT_EQ(chmod(data.path().c_str(), 0555), 0);
    bool written = files.writeAtomic(data.file("t.csv"), "new");
    // The permissions come back before anything is checked, so the scratch folder can be emptied
    // whatever the outcome.
    chmod(data.path().c_str(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(data.read("t.csv"), "old");
    EXPECT_TRUE(LogBook::contains("Permission denied"));
}

}  // namespace
