// Where a click in the window lands on the design area: window points scaled to the frame's pixels on a
// high-density display, then through the letter-boxed viewport, the design origin at the lower left.
#include <gtest/gtest.h>

#include "desktop/WindowPoints.h"
#include "engine/core/Director.h"
#include "support/TestSupport.h"

using desktop::WindowPoints;
using engine::Size;
using engine::Vec2;

namespace {

class HostPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetEngine(scratch_.path());
        engine::Director::instance().setDesignResolution(640, 1136);
    }
    void TearDown() override { engine::Director::instance().reset(); }

    testing_support::ScratchDir scratch_;
};

TEST_F(HostPointsTest, ClicksLandOnTheDesignPointThroughTheDensityAndTheBars) {
    const struct {
        const char* window;
        Size points, pixels;
        Vec2 click, design;
    } cases[] = {
        // Twice as many pixels as points, 1280 x 1136 pixels: the design area at scale 1 with bars of 320
        // pixels, 160 points, left and right.
        {"dense, wide: top left corner", {640, 568}, {1280, 1136}, {160, 0}, {0, 1136}},
        {"dense, wide: top right corner", {640, 568}, {1280, 1136}, {480, 0}, {640, 1136}},
        {"dense, wide: bottom left corner", {640, 568}, {1280, 1136}, {160, 568}, {0, 0}},
        {"dense, wide: bottom right corner", {640, 568}, {1280, 1136}, {480, 568}, {640, 0}},
        {"dense, wide: the middle", {640, 568}, {1280, 1136}, {320, 284}, {320, 568}},
        {"dense, wide: in the left bar", {640, 568}, {1280, 1136}, {80, 284}, {-160, 568}},
        // One pixel a point, tall: bars above and below, the design area at half scale.
        {"plain, tall: top left corner", {320, 1000}, {320, 1000}, {0, 216}, {0, 1136}},
        {"plain, tall: bottom right corner", {320, 1000}, {320, 1000}, {320, 784}, {640, 0}},
        // Minimised: no size, one pixel a point.
        {"no size", {0, 0}, {640, 1136}, {320, 568}, {320, 568}},
    };
    for (const auto& c : cases) {
        engine::Director::instance().setFrameSize(static_cast<int>(c.pixels.width), static_cast<int>(c.pixels.height));
        const Vec2 design = WindowPoints::toDesign(c.click.x, c.click.y, c.points, c.pixels);
        EXPECT_NEAR(design.x, c.design.x, 1e-3) << c.window;
        EXPECT_NEAR(design.y, c.design.y, 1e-3) << c.window;
    }
}

}  // namespace
