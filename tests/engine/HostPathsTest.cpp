// The hosts' folders: the resource root of a build and of an installed copy, the pictures folder that
// user-dirs.dirs names, and a screenshot's name that never overwrites an older one.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "desktop/HostPaths.h"
#include "support/TestSupport.h"

using desktop::HostPaths;
namespace fs = std::filesystem;

namespace {

TEST(HostPathsTest, FindsTheResourcesBesideABuildOrUnderAnInstalledPrefix) {
    testing_support::ScratchDir scratch;
    fs::create_directories(scratch.file("build/desktop/res"));
    fs::create_directories(scratch.file("prefix/bin"));
    fs::create_directories(scratch.file("prefix/share/candy-forest/res"));
    fs::create_directories(scratch.file("bare"));
    EXPECT_EQ(HostPaths::resourceRootFor(scratch.file("build/desktop/")), scratch.file("build/desktop/"));
    EXPECT_EQ(HostPaths::resourceRootFor(scratch.file("prefix/bin/")), scratch.file("prefix/share/candy-forest/"));
    EXPECT_EQ(HostPaths::resourceRootFor(scratch.file("bare")), scratch.file("bare/"));
}

TEST(HostPathsTest, ReadsThePicturesFolderOfUserDirs) {
    const std::string home = "/home/ann";
    EXPECT_EQ(HostPaths::picturesDirIn("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home),
              "/home/ann/Bilder/");
    EXPECT_EQ(HostPaths::picturesDirIn("# comment\n  XDG_PICTURES_DIR=\"/data/pics\"\r\n", home), "/data/pics/");
    EXPECT_EQ(HostPaths::picturesDirIn("#XDG_PICTURES_DIR=\"$HOME/Old\"\n", home), "");
    EXPECT_EQ(HostPaths::picturesDirIn("XDG_PICTURES_DIR=\"relative\"\n", home), "");
    EXPECT_EQ(HostPaths::picturesDirIn("", home), "");
}

TEST(HostPathsTest, AScreenshotNameIsNewAndTheFolderIsMade) {
    testing_support::ScratchDir scratch;
    const std::string dir = scratch.file("Pictures/deep");
    std::string first = HostPaths::screenshotPath(dir);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(first.rfind(dir + "/candy-forest-", 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 4), ".png");
    scratch.write("Pictures/deep/" + fs::path(first).filename().string(), "taken");
    std::string second = HostPaths::screenshotPath(dir);
    EXPECT_NE(second, first);
    // A second within the same second gets "-2"; one a second later a new stamp: either way, free.
    EXPECT_FALSE(fs::exists(second));
    scratch.write("blocker", "a file");
    EXPECT_EQ(HostPaths::screenshotPath(scratch.file("blocker/inside")), "");
}

// Within one second a second shot is "-2", a third "-3". Every stamp of the seconds around now is
// taken first, so a tick of the clock between the calls changes nothing.
TEST(HostPathsTest, ShotsOfTheSameSecondAreNumberedFromTwo) {
    testing_support::ScratchDir scratch;
    const std::string dir = scratch.file("shots");
    auto takeAll = [&](const std::string& suffix) {
        const std::time_t now = std::time(nullptr);
        for (std::time_t t = now - 1; t <= now + 10; ++t) {
            std::tm local{};
            localtime_r(&t, &local);
            char stamp[32];
            std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
            scratch.write("shots/candy-forest-" + std::string(stamp) + suffix + ".png", "taken");
        }
    };
    takeAll("");
    std::string second = HostPaths::screenshotPath(dir);
    EXPECT_EQ(second.substr(second.size() - 6), "-2.png") << second;
    takeAll("-2");
    std::string third = HostPaths::screenshotPath(dir);
    EXPECT_EQ(third.substr(third.size() - 6), "-3.png") << third;
    EXPECT_FALSE(fs::exists(third));
}

}  // namespace
