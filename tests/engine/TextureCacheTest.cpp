// The texture cache: files through the search path, placeholders for what cannot be loaded, asynchronous
// loads delivered in a later frame, and sprite sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/TextureCache.h"
#include "support/PictureFiles.h"
#include "support/TestSupport.h"

using engine::Rect;
using engine::Texture;
using engine::TextureCache;

namespace {

// Exercises the shared TextureCache with small pictures and sheets written into a scratch folder.
// Pictures are asked for by name, directly or asynchronously, and a name may stand for a file or
// for a frame of a sheet; a failed load still gives a texture, a placeholder. Asynchronous results
// need two things in order: waitForAsync() for the loading, then a frame to run the completions.
// Since the cache and the log are shared, the fixture empties both before a test, and counting log
// lines by a fragment shows that a failure is reported once.
size_t linesContaining(const std::vector<std::string>& lines, const std::string& fragment) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

// A w x h 24-bit BMP, all one grey.
std::string bitmapFile(int w, int h) {
    // BMP rows are padded to a multiple of four bytes: a width of 7 needs 21 bytes and takes 24,
    // so a 7 x 4 picture makes a file of 54 + 96 = 150 bytes.
    const int row = (w * 3 + 3) / 4 * 4;
    // The fill gives the grey pixels but also covers the 54 header bytes, so each header field has
    // to be written over below.
    std::string bytes(54 + row * h, '\x80');
    // Writes a number lowest byte first, as BMP stores it: 150 in four bytes is 96 00 00 00 in
    // hex.
    auto put = [&](size_t at, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<uint32_t>(bytes.size()), 4);
    put(6, 0, 4);
    // The pixels start at 54, after a file header of 14 bytes and an information header of 40,
    // whose own size is the next field.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(w), 4);
    put(22, static_cast<uint32_t>(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    // Zeroes the rest of the header, which still holds the fill; compression, at 30, must read 0
    // for plain pixels. This has to precede the next line, because it also wipes the image size at
    // 34.
    for (size_t at = 30; at < 54; at += 4) put(at, 0, 4);
    put(34, static_cast<uint32_t>(row * h), 4);
    return bytes;
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetEngine(scratch.file("data/"), scratch.path());
        // Tests reuse names such as quad.png, so a texture kept from an earlier test would be
        // returned instead of the file written here.
        cache().removeAll();
        testing_support::writeQuadrants(scratch.file("quad.png"), 2, 2);
        // Takes away lines logged during the preparation, so that a test's own takeNew() starts
        // from nothing.
        engine::LogBook::takeNew();
    }
    void TearDown() override {
        // A completion left over would call into a test that has ended.
        EXPECT_EQ(cache().getPendingAsyncCount(), 0u) << "every request is delivered within its test";
        cache().removeAll();
    }
    static TextureCache& cache() { return TextureCache::instance(); }

    testing_support::ScratchDir scratch;
};

TEST_F(TextureCacheTest, PicturesLoadOnceThroughTheSearchPath) {
    scratch.write("pictures/.keep", "");
    // The sides differ, so a swap of width and height would show.
    testing_support::writePng(scratch.file("pictures/wide.png"), 6, 3, [](int, int) { return engine::Color4B::WHITE; });
    engine::FileSystem::instance().addSearchPath("pictures/");

    Rect source;
    Texture* wide = cache().getPicture("wide.png", &source);
    EXPECT_FALSE(wide->isPlaceholder());
    EXPECT_EQ(wide->getPixelWidth(), 6);
    EXPECT_EQ(wide->getPixelHeight(), 3);
    EXPECT_EQ(source, Rect(0, 0, 6, 3));
    EXPECT_FALSE(wide->holdsPixels()) << "a PNG's header gives its size; it is decoded when first drawn";
    EXPECT_EQ(wide->getSource(), "wide.png");
    // Same pointer: addImage() finds the texture getPicture() made, since both use the name as
    // asked for and not the path where the file was found.
    EXPECT_EQ(cache().addImage("wide.png"), wide);
    EXPECT_TRUE(cache().hasPicture("wide.png"));
}

TEST_F(TextureCacheTest, PicturesAreRecognisedByContentNotByName) {
    testing_support::writeQuadrants(scratch.file("really_a_png.jpg"), 3, 5);
    Texture* texture = cache().addImage("really_a_png.jpg");
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->getContentSize(), engine::Size(3, 5));

    // Not a PNG: decoded at once to learn its size.
    scratch.write("really_a_bmp.png", bitmapFile(7, 4));
    // The name ends in .png but the bytes are a BMP, so a loader that went by the extension would
    // fail here and log a line. A width of 7 also brings in the row padding.
    Texture* bitmap = cache().addImage("really_a_bmp.png");
    EXPECT_FALSE(bitmap->isPlaceholder());
    EXPECT_EQ(bitmap->getContentSize(), engine::Size(7, 4));
    EXPECT_TRUE(bitmap->holdsPixels());
    EXPECT_TRUE(engine::LogBook::takeNew().empty());
}

TEST_F(TextureCacheTest, UnusablePicturesBecomeLabelledPlaceholdersLoggedOnce) {
    struct Case {
        const char* name;
        const char* content;    // null: no such file
    };
    const Case cases[] = {{"missing.png", nullptr}, {"garbage.png", "this is not a picture"}, {"empty.png", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) scratch.write(c.name, c.content);
        Rect source;
        Texture* first = cache().getPicture(c.name, &source);
        // The second request must give the same placeholder, so the failure is remembered under
        // the name. That also keeps the log below at one line for two requests.
        Texture* again = cache().addImage(c.name);
        EXPECT_TRUE(first->isPlaceholder());
        EXPECT_EQ(again, first);
        // Nothing tells how large the picture should have been, so the placeholder takes the
        // default of 100 x 100.
        EXPECT_EQ(first->getContentSize(), engine::Size(100, 100));
        EXPECT_EQ(source, Rect(0, 0, 100, 100));
        EXPECT_EQ(first->getSource(), c.name);
        // The caller got a texture, but hasPicture() still says no: a placeholder does not count
        // as a picture.
        EXPECT_FALSE(cache().hasPicture(c.name));
        EXPECT_EQ(linesContaining(engine::LogBook::takeNew(), std::string("texture: cannot load ") + c.name), 1u);
    }
}

TEST_F(TextureCacheTest, PlaceholdersKeepTheirSizeAndAreShared) {
    Texture* small = cache().getPlaceholder("x.png", {30, 20});
    EXPECT_TRUE(small->isPlaceholder());
    EXPECT_EQ(small->getContentSize(), engine::Size(30, 20));
    EXPECT_EQ(cache().getPlaceholder("x.png", {30, 20}), small);
    // The size is part of what identifies a placeholder, so the same name at another size gives
    // another texture.
    EXPECT_NE(cache().getPlaceholder("x.png", {40, 20}), small);
    EXPECT_EQ(cache().getPlaceholder("tiny", {0, 0})->getContentSize(), engine::Size(1, 1));
    EXPECT_EQ(cache().getPlaceholder("tiny", {0.2f, 0}), cache().getPlaceholder("tiny", {1, 1}))
        << "a side under a pixel is one pixel: the same placeholder";
}

// The start of a PNG file: its signature, then an IHDR chunk giving the width and height.
std::string pngHead(uint32_t width, uint32_t height, size_t bytes = 24) {
    // The text contains NUL bytes, so its length is given: 8 bytes of signature, 4 for the chunk
    // length of 13 and 4 for the chunk name.
    std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t side : {width, height}) {
        // PNG stores numbers highest byte first: 16384 is written as 00 00 40 00 in hex.
        for (int shift = 24; shift >= 0; shift -= 8) head.push_back(static_cast<char>((side >> shift) & 0xff));
    }
    // The head is 16 + 8 = 24 bytes long, so asking for 23 cuts off the last byte of the height.
    head.resize(bytes, '\0');
    return head;
}

TEST(PngHeader, GivesTheSizeOfAPngOfOneTo16384PixelsASide) {
    struct Case {
        const char* what;
        std::string head;
        int width, height;  // 0: not read
    };
    const Case cases[] = {
        {"one pixel", pngHead(1, 1), 1, 1},
        {"16384 wide", pngHead(16384, 5), 16384, 5},
        {"16384 high", pngHead(5, 16384), 5, 16384},
        {"16385 wide", pngHead(16385, 5), 0, 0},
        {"16385 high", pngHead(5, 16385), 0, 0},
        {"no width", pngHead(0, 5), 0, 0},
        {"no height", pngHead(5, 0), 0, 0},
        {"the first 24 bytes", pngHead(7, 9, 24), 7, 9},
        {"only 23 bytes", pngHead(7, 9, 23), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int width = 0, height = 0;
        // The expected width doubles as the expected answer: 0 means that pngSize() must return
        // false, and both sides must then still read 0.
        EXPECT_EQ(engine::ImageCodec::pngSize(c.head, &width, &height), c.width > 0);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
    std::string notPng = pngHead(7, 9);
    // Byte 12 is the first letter of the chunk name, after 8 bytes of signature and 4 of length.
    // The size fields stay valid, so the name alone must cause the refusal.
    notPng[12] = 'X';
    int width = 0, height = 0;
    EXPECT_FALSE(engine::ImageCodec::pngSize(notPng, &width, &height)) << "the first chunk must be IHDR";
}

TEST_F(TextureCacheTest, AsyncLoadsArriveInALaterFrameWithTheSyncTexture) {
    std::vector<Texture*> delivered;
    cache().addImageAsync("quad.png", [&](Texture* t) { delivered.push_back(t); });
    EXPECT_TRUE(delivered.empty()) << "a completion never arrives synchronously";
    EXPECT_EQ(cache().getPendingAsyncCount(), 1u);
    cache().waitForAsync();
    EXPECT_TRUE(delivered.empty()) << "decoded, but only a frame delivers it";
    testing_support::frames(1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(cache().getPendingAsyncCount(), 0u);
    // The synchronous call returns the very texture that was delivered, so the two ways of loading
    // share one cache entry.
    EXPECT_EQ(delivered[0], cache().addImage("quad.png"));
    EXPECT_FALSE(delivered[0]->isPlaceholder());
    EXPECT_TRUE(delivered[0]->holdsPixels()) << "the loader thread decodes, so the first draw need not";

    // Already cached: still not synchronous.
    cache().addImageAsync("quad.png", [&](Texture* t) { delivered.push_back(t); });
    EXPECT_EQ(delivered.size(), 1u);
    testing_support::frames(1);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1], delivered[0]);
}

TEST_F(TextureCacheTest, AsyncCompletionsKeepRequestOrderAndChainIntoLaterFrames) {
    std::vector<std::string> order;
    // The completion asks for another picture while completions are being delivered. That request
    // must wait for a later frame, and the capture by reference holds because the frames run
    // inside this test.
    cache().addImageAsync("nothing_here.png", [&](Texture* t) {
        order.push_back(t->isPlaceholder() ? "placeholder" : "picture");
        cache().addImageAsync("quad.png", [&](Texture*) { order.push_back("chained"); });
    });
    cache().addImageAsync("quad.png", [&](Texture*) { order.push_back("second"); });
    cache().waitForAsync();
    testing_support::frames(1);
    // Completions come in the order of the requests, even though the first one failed, and the
    // chained request has not slipped into the same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"placeholder", "second"}));
    cache().waitForAsync();
    testing_support::frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"placeholder", "second", "chained"}));
    EXPECT_EQ(linesContaining(engine::LogBook::takeNew(), "texture: cannot load nothing_here.png"), 1u);

    // A picture loaded already is known at once, and still delivered a frame later, one frame per chain link.
    std::vector<std::string> cached;
    // There is no waitForAsync() in this part: the picture is cached, so a frame is all that each
    // delivery needs.
    cache().addImageAsync("quad.png", [&](Texture*) {
        cached.push_back("first");
        cache().addImageAsync("quad.png", [&](Texture*) { cached.push_back("asked from the first"); });
    });
    EXPECT_TRUE(cached.empty()) << "not within the call";
    testing_support::frames(1);
    EXPECT_EQ(cached, (std::vector<std::string>{"first"}));
    testing_support::frames(1);
    EXPECT_EQ(cached, (std::vector<std::string>{"first", "asked from the first"}));
}

TEST_F(TextureCacheTest, SheetFramesResolveByNameWithTheirRectangles) {
    testing_support::writeQuadrants(scratch.file("Sheet.png"), 4, 2);
    // A frame is given as x, y, width and height in the sheet: "b.png" starts at 2, 0 and is 2
    // wide and 1 high.
    scratch.write("Sheet.plist", R"({"texture": "Sheet.png", "frames": {"a.png": [0, 0, 2, 2], "b.png": [2, 0, 2, 1]}})");
    ASSERT_TRUE(cache().addSpriteSheet("Sheet.plist"));

    Texture* sheet = cache().addImage("Sheet.png");
    Rect source;
    // A frame name gives the texture of the whole sheet, and the rectangle tells which part to
    // draw, so a caller that ignored `source` would draw the entire sheet.
    EXPECT_EQ(cache().getPicture("b.png", &source), sheet);
    EXPECT_EQ(source, Rect(2, 0, 2, 1));
    ASSERT_NE(cache().getSpriteFrame("a.png"), nullptr);
    EXPECT_EQ(cache().getSpriteFrame("a.png")->rect, Rect(0, 0, 2, 2));
    EXPECT_TRUE(cache().hasPicture("a.png"));
    EXPECT_EQ(cache().getSpriteFrame("c.png"), nullptr);
    EXPECT_TRUE(engine::LogBook::takeNew().empty());
}

TEST_F(TextureCacheTest, AnAsyncSheetCompletesOnceItsPictureIsLoaded) {
    testing_support::writeQuadrants(scratch.file("Async.png"), 4, 4);
    scratch.write("Async.plist", R"({"texture": "Async.png", "frames": {"corner.png": [1, 1, 3, 3]}})");
    Texture* delivered = nullptr;
    // The same call takes a sheet: the completion receives the sheet's picture, and by then its
    // frames can be looked up by name.
    cache().addImageAsync("Async.plist", [&](Texture* t) { delivered = t; });
    cache().waitForAsync();
    EXPECT_EQ(cache().getSpriteFrame("corner.png"), nullptr) << "the sheet is installed on delivery";
    testing_support::frames(1);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered, cache().addImage("Async.png"));
    Rect source;
    EXPECT_EQ(cache().getPicture("corner.png", &source), delivered);
    EXPECT_EQ(source, Rect(1, 1, 3, 3));
}

TEST_F(TextureCacheTest, BrokenSheetsAreRefusedWithALineNamingThem) {
    struct Case {
        const char* why;
        const char* content;
    };
    // The last case names quad.png, which exists, so its refusal can only come from the frames.
    const Case cases[] = {
        {"not JSON", "{frames"},
        {"no picture named", R"({"frames": {"a.png": [0, 0, 1, 1]}})"},
        {"frames not an object", R"({"texture": "quad.png", "frames": [1, 2]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        scratch.write("Broken.plist", c.content);
        // The cases share one file name, so the cache is emptied to keep the result of one case
        // from answering for the next.
        cache().removeAll();
        EXPECT_FALSE(cache().addSpriteSheet("Broken.plist"));
        EXPECT_EQ(linesContaining(engine::LogBook::takeNew(), "Broken.plist"), 1u);
    }
    EXPECT_FALSE(cache().addSpriteSheet("Absent.plist"));
    EXPECT_EQ(linesContaining(engine::LogBook::takeNew(), "Absent.plist"), 1u);
}

TEST_F(TextureCacheTest, BadFramesFallBackToPlaceholdersAndGoodOnesStillLoad) {
    // The picture is 2 x 2. "outside.png" would reach 1 + 5 = 6, "flat.png" has no width and
    // "words.png" is not a rectangle, while "good.png" fits.
    scratch.write("Mixed.plist", R"({"texture": "quad.png", "frames": {
        "good.png": [0, 0, 1, 1], "words.png": "left", "outside.png": [1, 1, 5, 5], "flat.png": [0, 0, 0, 1]}})");
    // Bad frames are reported one by one but do not condemn the sheet, which still counts as
    // added.
    EXPECT_TRUE(cache().addSpriteSheet("Mixed.plist"));
    auto lines = engine::LogBook::takeNew();
    for (const char* frame : {"words.png", "outside.png", "flat.png"}) EXPECT_EQ(linesContaining(lines, frame), 1u) << frame;

    EXPECT_FALSE(cache().getPicture("good.png")->isPlaceholder());
    Rect source;
    Texture* outside = cache().getPicture("outside.png", &source);
    EXPECT_TRUE(outside->isPlaceholder());
    // The placeholder is a texture of its own with the frame's size, so its rectangle starts at 0,
    // 0 and not at the frame's place in the sheet, 1, 1.
    EXPECT_EQ(source, Rect(0, 0, 5, 5));
    EXPECT_EQ(cache().getSpriteFrame("words.png"), nullptr);
}

TEST_F(TextureCacheTest, ASheetWithoutItsPictureDrawsEachFrameAsAPlaceholder) {
    scratch.write("Lost.plist", R"({"texture": "Lost.png", "frames": {"door.png": [0, 0, 40, 60]}})");
    // The call reports failure, yet the frames stay known. That is how door.png below gets a
    // placeholder of its real size, 40 x 60, in place of the default 100 x 100.
    EXPECT_FALSE(cache().addSpriteSheet("Lost.plist"));
    EXPECT_EQ(linesContaining(engine::LogBook::takeNew(), "texture: cannot load Lost.png"), 1u);
    Rect source;
    Texture* door = cache().getPicture("door.png", &source);
    EXPECT_TRUE(door->isPlaceholder());
    // The placeholder carries the name of the frame and not that of the missing sheet picture.
    EXPECT_EQ(door->getSource(), "door.png");
    EXPECT_EQ(door->getContentSize(), engine::Size(40, 60));
    EXPECT_EQ(source, Rect(0, 0, 40, 60));
}

TEST_F(TextureCacheTest, ASheetPictureBesideTheSheetIsFoundOutsideTheSearchPath) {
    scratch.write("sheets/.keep", "");
    testing_support::writeQuadrants(scratch.file("sheets/Beside.png"), 2, 2);
    scratch.write("sheets/Beside.plist", R"({"texture": "Beside.png", "frames": {"one.png": [0, 0, 1, 1]}})");
    // The sheet is given by its full path and its folder is not added to the search path, so
    // Beside.png has to be looked for next to the sheet.
    EXPECT_TRUE(cache().addSpriteSheet(scratch.file("sheets/Beside.plist")));
    EXPECT_FALSE(cache().getPicture("one.png")->isPlaceholder());
}

TEST_F(TextureCacheTest, RemoveAllForgetsPicturesAndFramesButNotTexturesInUse) {
    // The RefPtr holds its own reference, so the texture outlives its removal from the cache.
    engine::RefPtr<Texture> kept = cache().addImage("quad.png");
    scratch.write("Small.plist", R"({"texture": "quad.png", "frames": {"f.png": [0, 0, 1, 1]}})");
    cache().addSpriteSheet("Small.plist");
    cache().getPicture("gone.png");
    // Drops the line the failed "gone.png" has just logged, so the count at the end sees only what
    // is logged after removeAll().
    engine::LogBook::takeNew();

    cache().removeAll();
    EXPECT_EQ(cache().getSpriteFrame("f.png"), nullptr);
    EXPECT_EQ(kept->getPixelWidth(), 2) << "a holder keeps its texture";
    // `kept` is still alive, so a new texture cannot land at its address, and different pointers
    // really mean that the file was loaded again.
    EXPECT_NE(cache().addImage("quad.png"), kept.get());
    cache().getPicture("gone.png");
    EXPECT_EQ(linesContaining(engine::LogBook::takeNew(), "gone.png"), 1u) << "a fresh cache reports again";
}

}  // namespace
