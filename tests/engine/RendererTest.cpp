// The SDL renderer offscreen: design points onto frame pixels, each kind of command, blending,
// letter-boxing, stable output, the lifetime of uploaded pictures, and pictures decoded only when drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/Canvas.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TexturePixels.h"
#include "support/PictureFiles.h"
#include "support/TestSupport.h"

using engine::Affine;
using engine::Color4B;
using engine::DrawList;
using engine::Rect;
using engine::SdlRenderer;

namespace {

// Draws lists of commands into offscreen SDL renderers and reads the frames back, as single pixels
// or as the bytes of a saved PNG. Commands are given in design units with y upward; the viewport
// and the probes are in frame pixels with y downward from the top left. The fixture supplies a
// picture of four differently coloured quadrants, which shows turns and mirroring. A derived
// fixture compares a renderer that has drawn earlier frames with a fresh one, and the last tests
// follow a picture from its header through decoding and upload to its release.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kYellow{255, 255, 0, 255};

// A file that cannot be opened gives an empty string, so two missing files would compare equal; a
// caller that relies on equality has to check for content as well.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Close enough for blended colours (the software rasteriser rounds).
bool near(Color4B a, Color4B b, int tolerance) {
    // Alpha is not compared. A tolerance of 0 asks for the same red, green and blue.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string describe(Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

class RendererTest : public ::testing::Test {
protected:
    // The scratch folder is the resource root, so "quad.png" is found by its bare name. The cache
    // outlives a single test and is emptied first, or it could answer that name with an earlier
    // test's picture. The file has to be written before addImage, which reads its header.
    void SetUp() override {
        testing_support::resetEngine(scratch.file("data/"), scratch.path());
        engine::TextureCache::instance().removeAll();
        testing_support::writeQuadrants(scratch.file("quad.png"), 2, 2);
        quad = engine::TextureCache::instance().addImage("quad.png");
    }
    // This drops the cache's reference; quad keeps its own until the fixture is destroyed, unless
    // the test has let go of it.
    void TearDown() override { engine::TextureCache::instance().removeAll(); }

    // An 80 × 80 scene: a red square with a yellow dot (lower left), the quadrant picture upright (upper
    // right) and turned a quarter clockwise (upper left), a green segment and a translucent white one.
    DrawList sampleScene() const {
        DrawList list;
        list.fill(Affine::identity(), {0, 0, 40, 40}, kRed);
        list.dot(Affine::identity(), {20, 20}, 5, kYellow);
        list.texture(Affine::identity(), quad.get(), {0, 0, 2, 2}, {40, 40, 40, 40}, kWhite);
        // The right-hand factor applies first: the picture turns about its own origin, the centre
        // of the rectangle from -10 to 10, and is then moved to (20, 60).
        Affine turned = Affine::translation(20, 60) * Affine::rotationClockwise(90);
        list.texture(turned, quad.get(), {0, 0, 2, 2}, {-10, -10, 20, 20}, kWhite);
        list.segment(Affine::identity(), {45, 10}, {75, 10}, 3, kGreen);
        list.segment(Affine::identity(), {45, 25}, {75, 25}, 4, {255, 255, 255, 128});
        return list;
    }

    testing_support::ScratchDir scratch;
    engine::RefPtr<engine::Texture> quad;
};

TEST_F(RendererTest, EachKindOfCommandLandsWhereTheDesignPutsIt) {
    auto renderer = SdlRenderer::createOffscreen(80, 80);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->getOutputSize(), engine::Size(80, 80));
    renderer->render(sampleScene(), {0, 0, 80, 80}, {80, 80});

    // Design y runs the other way from frame y: the dot at design (20, 20) is looked for at frame
    // row 80 - 20 = 60.
    struct Probe {
        const char* what;
        int x, y;       // frame pixels, origin top left
        Color4B expected;
    };
    // The segment's last number is its half width, which is also the radius of its round ends. The
    // green one ends at x 75 with 3: the centre of pixel 77 lies 2.5 past the end and is green,
    // that of pixel 79 lies 4.5 past it and stays black.
    const Probe probes[] = {
        {"fill", 5, 75, kRed},
        {"dot centre", 20, 60, kYellow},
        {"beside the dot", 28, 60, kRed},
        {"picture, top left quadrant", 50, 10, kRed},
        {"picture, top right", 70, 10, kGreen},
        {"picture, bottom left", 50, 30, kBlue},
        {"picture, bottom right", 70, 30, kWhite},
        {"turned picture: bottom left came to the top left", 15, 15, kBlue},
        {"turned picture: top left came to the top right", 25, 15, kRed},
        {"turned picture: top right came to the bottom right", 25, 25, kGreen},
        {"turned picture: bottom right came to the bottom left", 15, 25, kWhite},
        {"segment body", 60, 70, kGreen},
        {"segment's round end", 77, 70, kGreen},
        {"past the end", 79, 70, kBlack},
        {"above the segment", 60, 65, kBlack},
        {"untouched frame", 45, 45, kBlack},
    };
    // The scene's opaque commands must give exact colours, so the tolerance is 0 here.
    for (const auto& p : probes) {
        Color4B seen = renderer->pixelAt(p.x, p.y);
        EXPECT_TRUE(near(seen, p.expected, 0)) << p.what << ": " << describe(seen);
        EXPECT_EQ(seen.a, 255) << p.what;
    }
    // A translucent segment is blended once, caps included.
    for (int x : {44, 46, 60, 74, 77}) {
        // The probes lie in the left cap, just inside the body, in its middle, near its other end
        // and in the right cap. White at 128 over black gives 128; where a cap and the body were
        // both blended, the pixel would come to about 192.
        Color4B seen = renderer->pixelAt(x, 55);
        EXPECT_TRUE(near(seen, {128, 128, 128, 255}, 2)) << "translucent segment at x " << x << ": " << describe(seen);
    }
}

// White dots on black: the frame's brightness added up is the circle's area (its radius to the nearest
// quarter pixel), whatever its size or where its centre falls within a pixel; the middle is solid, the rim
// soft, outside untouched.
TEST_F(RendererTest, DotsCoverTheirCircleWithASoftRim) {
    struct Case {
        float x, y, radius;
    };
    // Centres on a pixel corner, on a pixel's middle and in between, with a large radius and one
    // below a pixel. For the smallest, no pixel is near enough to the centre to be required solid,
    // so its area is what counts.
    const Case cases[] = {{20, 20, 5}, {20.5f, 19.5f, 5}, {20.3f, 20.8f, 3.2f}, {20, 20, 14}, {20.25f, 20, 0.75f}};
    auto renderer = SdlRenderer::createOffscreen(40, 40);
    for (const auto& c : cases) {
        SCOPED_TRACE("dot at " + std::to_string(c.x) + ", " + std::to_string(c.y) + " of radius " + std::to_string(c.radius));
        DrawList list;
        list.dot(Affine::identity(), {c.x, c.y}, c.radius, kWhite);
        renderer->render(list, {0, 0, 40, 40}, {40, 40});
        double area = 0;
        int soft = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Color4B seen = renderer->pixelAt(x, y);
                // A white dot on black makes red a measure of coverage: 255 counts as one whole
                // pixel, 128 as about half of one.
                area += seen.r / 255.0;
                // Distances are taken from the pixel's middle, hence the halves, and the dot's y
                // is turned over into frame rows.
                const float dx = x + 0.5f - c.x, dy = y + 0.5f - (40 - c.y);
                const float apart = std::sqrt(dx * dx + dy * dy);
                if (seen.r > 0 && seen.r < 255) ++soft;
                // The band of 1.5 pixels on either side of the circle is left to the rim, whose
                // exact shades are not fixed here.
                if (apart < c.radius - 1.5f) ASSERT_EQ(seen, kWhite) << x << ", " << y;
                if (apart > c.radius + 1.5f) ASSERT_EQ(seen, kBlack) << x << ", " << y;
            }
        }
        const double circle = 3.14159265 * c.radius * c.radius;
        // A radius rounded to the nearest quarter is off by at most 1/8 pixel, which changes the
        // area by about the circumference times 1/8. For radius 5 that allows 3.9 + 0.1 on an area
        // of 78.5.
        EXPECT_NEAR(area, circle, 2 * 3.14159265 * c.radius / 8 + 0.1);
        EXPECT_GT(soft, 0) << "an anti-aliased rim";
    }
}

// A dot drawn through a stretch is an ellipse (drawn as a polygon), and a dot over the design's edge
// leaves the letter-box bars black.
TEST_F(RendererTest, StretchedAndClippedDots) {
    auto renderer = SdlRenderer::createOffscreen(80, 80);
    DrawList list;
    // The scaling makes the circle of radius 5 reach 15 across and 5 up and down; the translation
    // then puts its centre at (40, 40).
    list.dot(Affine::translation(40, 40) * Affine::scaling(3, 1), {0, 0}, 5, kWhite);
    // The dot spans design x -5 to 7, so its left part would fall into the bar if it were not
    // clipped at the viewport.
    list.dot(Affine::identity(), {1, 70}, 6, kGreen);
    renderer->render(list, {10, 0, 60, 80}, {60, 80});
    // The viewport starts at frame x 10, so design x 40 is frame x 50. The scale is 1 and the
    // height 80, so the centre's row is 40.
    const Color4B wide = renderer->pixelAt(10 + 40 + 12, 40), high = renderer->pixelAt(10 + 40, 40 + 3);
    EXPECT_EQ(wide, kWhite) << "12 across of 15: " << describe(wide);
    EXPECT_EQ(high, kWhite) << "3 down of 5: " << describe(high);
    EXPECT_EQ(renderer->pixelAt(10 + 40, 40 + 7), kBlack);
    EXPECT_EQ(renderer->pixelAt(10 + 1, 10), kGreen);
    for (int x = 0; x < 10; ++x) ASSERT_EQ(renderer->pixelAt(x, 10), kBlack) << "bar at " << x;
}

TEST_F(RendererTest, MirroredAndTurnedPicturesKeepTheirOrientation) {
    // The quadrant picture over a 40 × 40 frame, placed by a transform about the frame's centre; the
    // expected colours of the frame's quadrants: top left, top right, bottom left, bottom right.
    struct Case {
        const char* why;
        Affine placement;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"as stored", Affine::identity(), kRed, kGreen, kBlue, kWhite},
        {"mirrored left to right", Affine::scaling(-1, 1), kGreen, kRed, kWhite, kBlue},
        {"mirrored top to bottom", Affine::scaling(1, -1), kBlue, kWhite, kRed, kGreen},
        {"half a turn", Affine::rotationClockwise(180), kWhite, kBlue, kGreen, kRed},
        {"a quarter turn back", Affine::rotationClockwise(-90), kGreen, kWhite, kRed, kBlue},
    };
    auto renderer = SdlRenderer::createOffscreen(40, 40);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DrawList list;
        // The placement works about the picture's centre, since the rectangle runs from -20 to 20;
        // the translation then brings that centre to the middle of the frame.
        list.texture(Affine::translation(20, 20) * c.placement, quad.get(), {0, 0, 2, 2}, {-20, -20, 40, 40}, kWhite);
        renderer->render(list, {0, 0, 40, 40}, {40, 40});
        // The probes sit in the middle of the 20-pixel quadrants, well away from the seams between
        // the colours.
        EXPECT_EQ(renderer->pixelAt(10, 10), c.topLeft) << describe(renderer->pixelAt(10, 10));
        EXPECT_EQ(renderer->pixelAt(30, 10), c.topRight) << describe(renderer->pixelAt(30, 10));
        EXPECT_EQ(renderer->pixelAt(10, 30), c.bottomLeft) << describe(renderer->pixelAt(10, 30));
        EXPECT_EQ(renderer->pixelAt(30, 30), c.bottomRight) << describe(renderer->pixelAt(30, 30));
    }
}

TEST_F(RendererTest, TheDesignAreaIsScaledAndLetterBoxed) {
    // A 50 × 80 design shown at scale 2 in a 150 × 160 frame: a 100 wide viewport between 25-pixel bars.
    auto renderer = SdlRenderer::createOffscreen(150, 160);
    DrawList list;
    list.fill(Affine::identity(), {-100, -100, 300, 300}, kWhite);   // spills over the design area
    list.fill(Affine::identity(), {0, 0, 5, 5}, kBlue);
    renderer->render(list, {25, 0, 100, 160}, {50, 80});
    struct Probe {
        int x, y;
        Color4B expected;
    };
    // The probes come in pairs on both sides of an edge: 24 and 25, 124 and 125. The blue square
    // of 5 x 5 design units becomes 10 x 10 pixels, columns 25 to 34 and rows 150 to 159, so (34,
    // 150) is its upper right corner.
    const Probe probes[] = {{10, 80, kBlack}, {24, 80, kBlack}, {25, 80, kWhite}, {124, 80, kWhite},
                            {125, 80, kBlack}, {26, 159, kBlue}, {34, 150, kBlue}, {36, 150, kWhite},
                            {30, 139, kWhite}};
    for (const auto& p : probes) {
        EXPECT_TRUE(near(renderer->pixelAt(p.x, p.y), p.expected, 0))
            << p.x << ", " << p.y << ": " << describe(renderer->pixelAt(p.x, p.y));
    }
}

TEST_F(RendererTest, ColourAndOpacityModulatePictures) {
    auto renderer = SdlRenderer::createOffscreen(20, 20);
    DrawList list;
    // The source is the picture's lower right pixel, which is white, so the drawn colour is the
    // tint itself.
    list.texture(Affine::identity(), quad.get(), {1, 1, 1, 1}, {0, 0, 10, 20}, {255, 0, 255, 255});   // white × magenta
    list.texture(Affine::identity(), quad.get(), {1, 1, 1, 1}, {10, 0, 10, 20}, {255, 255, 255, 128});  // half white
    renderer->render(list, {0, 0, 20, 20}, {20, 20});
    EXPECT_TRUE(near(renderer->pixelAt(5, 10), {255, 0, 255, 255}, 0)) << describe(renderer->pixelAt(5, 10));
    EXPECT_TRUE(near(renderer->pixelAt(15, 10), {128, 128, 128, 255}, 2)) << describe(renderer->pixelAt(15, 10));
}

TEST_F(RendererTest, TheSameListGivesTheSameBytes) {
    auto first = SdlRenderer::createOffscreen(80, 80);
    auto second = SdlRenderer::createOffscreen(80, 80);
    first->render(sampleScene(), {0, 0, 80, 80}, {80, 80});
    second->render(DrawList(), {0, 0, 80, 80}, {80, 80});
    second->render(sampleScene(), {0, 0, 80, 80}, {80, 80});   // a frame before must leave no trace
    ASSERT_TRUE(first->saveScreenshot(scratch.file("first.png")));
    ASSERT_TRUE(second->saveScreenshot(scratch.file("second.png")));
    std::string bytes = readBytes(scratch.file("first.png"));
    // Two screenshots that could not be read would both be empty and equal.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, readBytes(scratch.file("second.png")));

    // The saved file has to be a picture the engine can load again, of the frame's size.
    engine::Texture* shot = engine::TextureCache::instance().addImage(scratch.file("first.png"));
    EXPECT_FALSE(shot->isPlaceholder());
    EXPECT_EQ(shot->getContentSize(), engine::Size(80, 80));
    // Saving does not make missing folders: it reports failure instead.
    EXPECT_FALSE(first->saveScreenshot(scratch.file("no/such/folder/shot.png")));
}

// Each frame's pixels as a fresh renderer draws the same list, whatever the frames before it kept.
class RendererKeptFramesTest : public RendererTest {
protected:
    // The check does not stop the function, as the assertions of GoogleTest that do need a
    // function returning void.
    std::string shotOf(SdlRenderer& renderer, const char* name) {
        EXPECT_TRUE(renderer.saveScreenshot(scratch.file(name)));
        return readBytes(scratch.file(name));
    }
    // The renderer passed in carries its history along: each call adds one more frame to it, so
    // the order of the calls in a test is part of what is tested. The fresh one has drawn nothing
    // before. The PNG bytes stand for the whole frame, so a single differing pixel fails.
    void expectAsFresh(SdlRenderer& renderer, const DrawList& list, const Rect& viewport, const char* what) {
        renderer.render(list, viewport, {80, 80});
        auto fresh = SdlRenderer::createOffscreen(80, 80);
        fresh->render(list, viewport, {80, 80});
        EXPECT_EQ(shotOf(renderer, "kept.png"), shotOf(*fresh, "fresh.png")) << what;
    }
    // Makes a picture of one colour straight from pixels, with no file behind it and without the
    // cache.
    static engine::RefPtr<engine::Texture> solid(Color4B colour, int side = 4) {
        engine::Canvas canvas(side, side);
        canvas.fill(0, 0, side, side, colour);
        return engine::Texture::createFromPixels(canvas.finish(), "solid", false);
    }
};

TEST_F(RendererKeptFramesTest, FramesThatShareTheirFirstCommandsDrawAsIfDrawnAfresh) {
    auto renderer = SdlRenderer::createOffscreen(80, 80);
    const Rect full{0, 0, 80, 80};
    // The six commands of the sample scene come first and stay the same; just the two added last
    // change. The box passes over the red square, the dot and the green segment, which have to
    // reappear where it leaves.
    auto withBox = [&](float x, Color4B colour) {
        DrawList list = sampleScene();
        list.fill(Affine::identity(), {x, 10, 12, 12}, colour);
        list.texture(Affine::identity(), quad.get(), {0, 0, 2, 2}, {x, 50, 10, 10}, {255, 255, 255, 128});
        return list;
    };
    expectAsFresh(*renderer, withBox(5, kBlue), full, "first frame");
    expectAsFresh(*renderer, withBox(5, kBlue), full, "the same frame again");
    expectAsFresh(*renderer, withBox(5, kBlue), full, "the same frame a third time");
    expectAsFresh(*renderer, withBox(25, kBlue), full, "the box moved");
    expectAsFresh(*renderer, withBox(45, {0, 0, 255, 100}), full, "moved and translucent");
    // 50 comes twice in a row, so a frame without any change falls between two moves.
    for (float x : {10.0f, 30.0f, 50.0f, 50.0f, 12.0f})    // drawn by repairing the last frame where it moved
        expectAsFresh(*renderer, withBox(x, {0, 0, 255, 100}), full, "moved again");
    expectAsFresh(*renderer, sampleScene(), full, "the box gone");
    DrawList changedStart = withBox(45, kBlue);
    DrawList recoloured;
    recoloured.fill(Affine::identity(), {0, 0, 40, 40}, kGreen);
    // Starts at 1 to leave out the red fill that the green one replaces, and takes over the
    // pictures alone. The new list therefore differs from the last frame's at its very first
    // command.
    for (size_t i = 1; i < changedStart.commands().size(); ++i) {
        const auto& c = changedStart.commands()[i];
        if (c.kind == engine::DrawCommand::Kind::Texture) recoloured.texture(c.world, c.texture.get(), c.source, c.dest, c.color);
    }
    expectAsFresh(*renderer, recoloured, full, "the first command changed");
    // The commands are those of an earlier frame, but 80 design units now fall on 60 pixels
    // across: equal commands are not enough to keep pixels when the viewport differs.
    expectAsFresh(*renderer, withBox(5, kBlue), {10, 0, 60, 80}, "letter-boxed");
    expectAsFresh(*renderer, withBox(5, kBlue), {10, 0, 60, 80}, "letter-boxed again");
}

// Dots and a translucent fill that move in places apart, over a picture copied pixel for pixel and under
// translucent ones that stay (copied pixel for pixel, scaled, turned): each place is mended on its own,
// and the frame is still the fresh one.
TEST_F(RendererKeptFramesTest, DotsMovingInSeveralPlacesDrawAsIfDrawnAfresh) {
    auto renderer = SdlRenderer::createOffscreen(80, 80);
    engine::RefPtr<engine::Texture> blue = solid(kBlue, 40), back = solid(kRed, 80);
    auto frameAt = [&](float t) {
        DrawList list;
        // An opaque picture of 80 x 80 over the whole frame, one picture pixel to each frame
        // pixel, so whatever moves above it uncovers red.
        list.texture(Affine::identity(), back.get(), {0, 0, 80, 80}, {0, 0, 80, 80}, kWhite);
        for (int i = 0; i < 6; ++i) {
            const float k = static_cast<float>(i);
            // Both groups are rows of overlapping translucent dots, so a dot blended twice or left
            // out shows. With t at 2 the sixth of this group is at (22, 13) with radius 1.
            list.dot(Affine::identity(), {10 + k * 2 + t, 10 + t * 1.5f}, 3 - k * 0.4f, {255, 170, 40, 200});
            list.dot(Affine::identity(), {60 + t * 0.7f, 60 + k * 2 - t}, 1 + k * 0.3f, {255, 70, 20, 120});
        }
        list.fill(Affine::identity(), {20 + t, 50, 10, 6}, {255, 255, 255, 90});
        // Lies over the first group of dots; the scaled picture after it lies over the second.
        // Both are translucent, so a mended place needs what is under them and then the pictures
        // themselves drawn again.
        list.texture(Affine::identity(), blue.get(), {0, 0, 40, 40}, {0, 0, 40, 40}, {255, 255, 255, 100});
        list.texture(Affine::identity(), quad.get(), {0, 0, 2, 2}, {47, 45, 33, 35}, {255, 255, 255, 160});
        list.texture(Affine::translation(62, 62) * Affine::rotationClockwise(30), quad.get(), {0, 0, 2, 2}, {-8, -8, 16, 16}, kWhite);
        return list;
    };
    // The first step changes nothing, the next ones move the dots by less than a pixel or a little
    // more, then comes a jump from 3.3 to 8.0 and a step of 0.1.
    for (float t : {0.0f, 0.0f, 0.6f, 1.3f, 2.0f, 2.9f, 3.3f, 8.0f, 8.1f})
        expectAsFresh(*renderer, frameAt(t), {0, 0, 80, 80}, ("dots at " + std::to_string(t)).c_str());
}

TEST_F(RendererKeptFramesTest, APictureThatWentIsNotTakenForTheOneInItsPlace) {
    auto renderer = SdlRenderer::createOffscreen(80, 80);
    // Two lists from here differ in nothing but the picture, so the picture's identity alone can
    // tell the frames apart.
    auto frameOf = [](engine::Texture* picture) {
        DrawList list;
        list.texture(Affine::identity(), picture, {0, 0, 4, 4}, {0, 0, 80, 80}, kWhite);
        list.fill(Affine::identity(), {30, 30, 20, 20}, kBlack);
        return list;
    };
    {
        engine::RefPtr<engine::Texture> red = solid(kRed);
        renderer->render(frameOf(red.get()), {0, 0, 80, 80}, {80, 80});
        renderer->render(frameOf(red.get()), {0, 0, 80, 80}, {80, 80});
        // Drops the pool's references while the handle still holds the picture, so that the pool
        // does not keep the red one alive beyond the block.
        engine::AutoreleasePool::current().drain();
    }
    engine::RefPtr<engine::Texture> green = solid(kGreen);     // often at the address the red one had
    expectAsFresh(*renderer, frameOf(green.get()), {0, 0, 80, 80}, "a new picture");
    EXPECT_EQ(renderer->pixelAt(5, 5), kGreen);
}

TEST_F(RendererTest, UploadsLiveAsLongAsTheirPicture) {
    auto renderer = SdlRenderer::createOffscreen(8, 8);
    {
        // The list holds a reference to its picture, so it has to be gone before the end of the
        // test can see the picture freed.
        DrawList list;
        list.texture(Affine::identity(), quad.get(), {0, 0, 2, 2}, {0, 0, 8, 8}, kWhite);
        renderer->render(list, {0, 0, 8, 8}, {8, 8});
        renderer->render(list, {0, 0, 8, 8}, {8, 8});
        // Two frames with the same picture make one upload.
        EXPECT_EQ(renderer->getUploadedTextureCount(), 1u);
    }
    auto other = SdlRenderer::createOffscreen(8, 8);
    DrawList again;
    again.texture(Affine::identity(), quad.get(), {0, 0, 2, 2}, {0, 0, 8, 8}, kWhite);
    other->render(again, {0, 0, 8, 8}, {8, 8});
    // Drops this list's hold on the picture before its renderer goes.
    again.clear();
    other.reset();      // a renderer that goes first leaves nothing behind for the picture to free

    // The fixture, the cache and the pool each may hold the picture; once all three have let go it
    // is destroyed, and the renderer that still stands has to drop its upload.
    quad.reset();
    engine::TextureCache::instance().removeAll();
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(renderer->getUploadedTextureCount(), 0u);
}

// Makes a list that stretches the whole picture over a square of the given side at the design
// origin. The source is in the picture's own pixels, whatever size it is drawn at.
DrawList wholePicture(engine::Texture* picture, float side) {
    DrawList list;
    list.texture(Affine::identity(), picture, {0, 0, static_cast<float>(picture->getPixelWidth()),
                 static_cast<float>(picture->getPixelHeight())}, {0, 0, side, side}, kWhite);
    return list;
}

TEST_F(RendererTest, APictureFileIsDecodedWhenFirstDrawnAndHeldOnlyByTheRendererThen) {
    EXPECT_FALSE(quad->holdsPixels()) << "loading reads the header: the size, not the pixels";
    EXPECT_EQ(quad->getContentSize(), engine::Size(2, 2));

    auto renderer = SdlRenderer::createOffscreen(8, 8);
    renderer->render(wholePicture(quad.get(), 8), {0, 0, 8, 8}, {8, 8});
    EXPECT_EQ(renderer->pixelAt(1, 1), kRed);
    EXPECT_EQ(renderer->pixelAt(6, 6), kWhite);
    EXPECT_FALSE(quad->holdsPixels()) << "uploaded into the only renderer: one copy is enough";

    // A second renderer decodes it again, and while two stand the decoding is kept for either.
    auto other = SdlRenderer::createOffscreen(8, 8);
    other->render(wholePicture(quad.get(), 8), {0, 0, 8, 8}, {8, 8});
    // The pixels were let go after the first upload, so the right colour here shows that the file
    // was read again.
    EXPECT_EQ(other->pixelAt(6, 1), kGreen);
    EXPECT_TRUE(quad->holdsPixels());
    EXPECT_EQ(quad->pixels()->width, 2);
    // Decoding a second time is ordinary work and leaves no line in the log.
    EXPECT_TRUE(engine::LogBook::takeNew().empty());
}

TEST_F(RendererTest, UploadsPastTheBudgetLetGoOfThePicturesDrawnLongestAgo) {
    // Four 10 x 10 pictures (400 bytes each) in a budget of three.
    std::vector<engine::RefPtr<engine::Texture>> pictures;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "p" + std::to_string(i) + ".png";
        testing_support::writePng(scratch.file(name), 10, 10, [i](int, int) { return i % 2 ? kGreen : kBlue; });
        pictures.push_back(engine::TextureCache::instance().addImage(name));
    }
    // The third argument is the budget in bytes: 10 x 10 pixels of 4 bytes make 400 for a picture,
    // so three fit exactly.
    auto renderer = SdlRenderer::createOffscreen(10, 10, 3 * 400);
    // One picture a frame, in order: the fourth upload would bring the total to 1600, and the
    // first picture is by then the one drawn longest ago.
    for (auto& picture : pictures) renderer->render(wholePicture(picture.get(), 10), {0, 0, 10, 10}, {10, 10});
    EXPECT_EQ(renderer->getUploadedTextureCount(), 3u);
    EXPECT_EQ(renderer->getUploadedBytes(), 1200u);

    // The first, let go, is uploaded again (decoded again) when drawn, and draws as before.
    renderer->render(wholePicture(pictures[0].get(), 10), {0, 0, 10, 10}, {10, 10});
    // The frame before showed the fourth picture, which is green, so blue can come only from the
    // first one drawn anew.
    EXPECT_EQ(renderer->pixelAt(5, 5), kBlue);
    EXPECT_EQ(renderer->getUploadedTextureCount(), 3u);

    // A frame that draws more than the budget keeps all it draws until the next frame.
    DrawList all;
    for (auto& picture : pictures) {
        all.texture(Affine::identity(), picture.get(), {0, 0, 10, 10}, {0, 0, 10, 10}, kWhite);
    }
    renderer->render(all, {0, 0, 10, 10}, {10, 10});
    EXPECT_EQ(renderer->getUploadedTextureCount(), 4u);
    // The four cover one another, and the last drawn, a green one, is on top.
    EXPECT_EQ(renderer->pixelAt(5, 5), kGreen);
}

TEST_F(RendererTest, APictureFileThatNoLongerDecodesIsDrawnAsAPlaceholderOfItsSize) {
    struct Case {
        const char* why;
        void (*spoil)(const std::string& path);
    };
    // A PNG starts with 8 bytes of signature and a header chunk of 25, so 33 bytes keep the size
    // and lose the pixels. The second file is sound but 4 x 4, which no longer fits the 40 x 30
    // read from the first header.
    const Case cases[] = {
        {"cut short after its header", [](const std::string& path) { std::filesystem::resize_file(path, 33); }},
        {"rewritten at another size", [](const std::string& path) { testing_support::writeQuadrants(path, 4, 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Both cases use the same file name, so the cache has to forget the first one's picture
        // before the second is loaded.
        engine::TextureCache::instance().removeAll();
        testing_support::writePng(scratch.file("spoilt.png"), 40, 30, [](int, int) { return kBlue; });
        engine::RefPtr<engine::Texture> picture = engine::TextureCache::instance().addImage("spoilt.png");
        c.spoil(scratch.file("spoilt.png"));
        EXPECT_FALSE(picture->isPlaceholder()) << "its header was sound when it was read";
        // Takes away the lines logged so far, so that the count below covers the drawing alone.
        engine::LogBook::takeNew();

        auto renderer = SdlRenderer::createOffscreen(40, 40);
        DrawList list;
        list.texture(Affine::identity(), picture.get(), {0, 0, 40, 30}, {0, 0, 40, 30}, kWhite);
        renderer->render(list, {0, 0, 40, 40}, {40, 40});
        // The upload goes with its renderer, so the next one has to ask the picture for its pixels
        // again.
        renderer.reset();
        renderer = SdlRenderer::createOffscreen(40, 40);    // decoding again is not tried again
        renderer->render(list, {0, 0, 40, 40}, {40, 40});

        auto lines = engine::LogBook::takeNew();
        // One line for two renderers: the failure is remembered by the picture, not by the
        // renderer.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                      return line.find("texture: cannot load spoilt.png") != std::string::npos;
                  }), 1);
        EXPECT_TRUE(picture->isPlaceholder());
        // The placeholder keeps the size from the header, so nothing laid out by that size shifts.
        EXPECT_EQ(picture->getContentSize(), engine::Size(40, 30));
        // The picture fills the lowest 30 rows of the frame, 10 to 39, so this is its lower left
        // corner and (20, 14) lies inside it.
        EXPECT_EQ(renderer->pixelAt(0, 39), (Color4B{64, 64, 64, 255})) << "the placeholder's border";
        EXPECT_FALSE(near(renderer->pixelAt(20, 14), kBlue, 40)) << "not the old picture";
    }
}

TEST_F(RendererTest, EmptyAndDegenerateCommandsDrawNothing) {
    auto renderer = SdlRenderer::createOffscreen(10, 10);
    DrawList list;
    // In turn: no picture, a source without width, a segment without thickness, a negative radius
    // and a transform that shrinks everything to a point. Any of them drawn after all would light
    // pixels of the black frame.
    list.texture(Affine::identity(), nullptr, {0, 0, 2, 2}, {0, 0, 10, 10}, kWhite);
    list.texture(Affine::identity(), quad.get(), {0, 0, 0, 2}, {0, 0, 10, 10}, kWhite);
    list.segment(Affine::identity(), {0, 5}, {10, 5}, 0, kWhite);
    list.dot(Affine::identity(), {5, 5}, -1, kWhite);
    list.texture(Affine::scaling(0, 0), quad.get(), {0, 0, 2, 2}, {0, 0, 10, 10}, kWhite);
    renderer->render(list, {0, 0, 10, 10}, {10, 10});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) ASSERT_TRUE(near(renderer->pixelAt(x, y), kBlack, 0)) << x << ", " << y;
    }
    // Outside the frame the answer has alpha 0, which tells it from a black pixel of the frame,
    // whose alpha is 255.
    EXPECT_EQ(renderer->pixelAt(-1, 0), Color4B::TRANSPARENT_BLACK);
}

}  // namespace
