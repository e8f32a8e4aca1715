// The window's placement kept between runs: written and read back, a damaged file ignored, and a
// placement used only while it is large enough and its title bar lies on a display.
#include <gtest/gtest.h>

#include "desktop/WindowPlacement.h"
#include "support/TestSupport.h"

using desktop::Placement;
using desktop::WindowPlacement;

namespace {

TEST(HostPlacementTest, WritesAndReadsBackAndIgnoresWhatIsNotOne) {
    testing_support::ScratchDir scratch;
    const std::string path = scratch.file("window.txt");
    EXPECT_EQ(WindowPlacement::read(path), std::nullopt);
    ASSERT_TRUE(WindowPlacement::write(path, {-20, 35, 400, 711}));
    EXPECT_EQ(WindowPlacement::read(path), (Placement{-20, 35, 400, 711}));
    for (const char* damaged : {"", "10 20 300", "10 20 300 x", "10 20 300 500 7", "{\"x\": 1}"}) {
        scratch.write("window.txt", damaged);
        EXPECT_EQ(WindowPlacement::read(path), std::nullopt) << damaged;
    }
}

TEST(HostPlacementTest, FitsOnlyWhenLargeEnoughAndOnADisplay) {
    const std::vector<Placement> displays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    EXPECT_TRUE(WindowPlacement::fits({100, 100, 400, 711}, displays));
    EXPECT_TRUE(WindowPlacement::fits({2000, 50, 400, 711}, displays));          // the second display
    EXPECT_TRUE(WindowPlacement::fits({-150, 0, 400, 711}, displays));           // partly off the left edge
    EXPECT_FALSE(WindowPlacement::fits({3300, 50, 400, 711}, displays));         // right of both
    EXPECT_FALSE(WindowPlacement::fits({100, -40, 400, 711}, displays));         // title bar above the top
    EXPECT_TRUE(WindowPlacement::fits({100, 100, 180, 320}, displays));          // the minimum size
    EXPECT_FALSE(WindowPlacement::fits({100, 100, 179, 711}, displays));
    EXPECT_FALSE(WindowPlacement::fits({100, 100, 400, 319}, displays));
    EXPECT_FALSE(WindowPlacement::fits({100, 100, 400, 711}, {}));
}

// The title bar is grabbed at its middle, 8 points below the window's top: that point must lie on a
// display, its left and top edges included, its right and bottom edges not.
TEST(HostPlacementTest, TheGrabPointDecidesAtEachEdgeOfADisplay) {
    const std::vector<Placement> display{{0, 0, 1920, 1080}};
    const struct {
        const char* what;
        Placement placement;    // 400 wide: grabbed at x + 200
        bool fits;
    } cases[] = {
        {"grabbed on the left edge", {-200, 100, 400, 711}, true},
        {"grabbed just left of it", {-201, 100, 400, 711}, false},
        {"grabbed on the last column", {1719, 100, 400, 711}, true},
        {"grabbed on the right edge", {1720, 100, 400, 711}, false},
        {"grab point on the top edge", {100, -8, 400, 711}, true},
        {"grab point just above", {100, -9, 400, 711}, false},
        {"grab point on the last row", {100, 1071, 400, 711}, true},
        {"grab point on the bottom edge", {100, 1072, 400, 711}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowPlacement::fits(c.placement, display), c.fits) << c.what;
}

}  // namespace
