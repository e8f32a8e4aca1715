// Sprite: a picture (file or sheet frame) drawn over its content size, centred on its position.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/PictureFiles.h"
#include "support/TestSupport.h"

using engine::Rect;
using engine::Sprite;

namespace {

// Checks sprites at two levels: most tests call draw() directly and inspect the command it
// records, and the last one runs a scene through the director and reads back pixels. The sprites
// get their textures from the process-wide TextureCache, which SetUp empties before it writes a 2
// × 2 quad.png. The director is shared in the same way, so TearDown resets it and clears the cache
// again.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetEngine(scratch.file("data/"), scratch.path());
        engine::TextureCache::instance().removeAll();
        testing_support::writeQuadrants(scratch.file("quad.png"), 2, 2);
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::TextureCache::instance().removeAll();
    }

    // The result refers into the list, so the list has to stay alive as long as the command is
    // used.
    static const engine::DrawCommand& onlyCommand(const engine::DrawList& list) {
        EXPECT_EQ(list.commands().size(), 1u);
        return list.commands().front();
    }

    testing_support::ScratchDir scratch;
};

TEST_F(SpriteTest, APictureGivesTheContentSizeAndIsDrawnTintedOverIt) {
    Sprite* sprite = Sprite::create("quad.png");
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(2, 2));
    // Compares pointers: the sprite shows the very texture held by the cache, not a second load of
    // the file.
    EXPECT_EQ(sprite->getTexture(), engine::TextureCache::instance().addImage("quad.png"));
    EXPECT_EQ(sprite->getPicture(), "quad.png");
    sprite->setColor({10, 20, 30});
    sprite->setOpacity(100);

    engine::DrawList list;
    sprite->draw(list, engine::Affine::translation(5, 6));
    const auto& command = onlyCommand(list);
    EXPECT_EQ(command.kind, engine::DrawCommand::Kind::Texture);
    EXPECT_EQ(command.source, Rect(0, 0, 2, 2));
    // The destination stays in the sprite's own coordinates. The translation by 5 and 6 travels
    // separately in the command's world transform and is not added here.
    EXPECT_EQ(command.dest, Rect(0, 0, 2, 2));
    // The first three channels come from setColor and the fourth from setOpacity.
    EXPECT_EQ(command.color, (engine::Color4B{10, 20, 30, 100}));
    EXPECT_EQ(command.world.tx, 5);
}

TEST_F(SpriteTest, FramesMissingPicturesAndNoPicture) {
    scratch.write("S.plist", R"({"texture": "quad.png", "frames": {"right.png": [1, 0, 1, 2]}})");
    ASSERT_TRUE(engine::TextureCache::instance().addSpriteSheet("S.plist"));
    struct Case {
        const char* picture;
        engine::Size size;
        Rect source;
        bool placeholder;
    };
    // The frame covers the right half of the 2 × 2 picture, so the sprite has to be 1 × 2, the
    // size of the frame and not of its texture. The absent picture gets the default placeholder of
    // 100 × 100, drawn whole.
    const Case cases[] = {{"right.png", {1, 2}, {1, 0, 1, 2}, false}, {"absent.png", {100, 100}, {0, 0, 100, 100}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        Sprite* sprite = Sprite::create(c.picture);
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->getTexture()->isPlaceholder(), c.placeholder);
        engine::DrawList list;
        sprite->draw(list, engine::Affine::identity());
        EXPECT_EQ(onlyCommand(list).source, c.source);
    }

    Sprite* blank = Sprite::create();
    // One list serves both sprites below, as neither may add a command to it.
    engine::DrawList list;
    blank->draw(list, engine::Affine::identity());
    EXPECT_TRUE(list.commands().empty());
    Sprite* cleared = Sprite::create("quad.png");
    // This sprite had a texture, so the empty name must drop it and not merely leave things as
    // they are.
    cleared->setPicture("");
    EXPECT_EQ(cleared->getTexture(), nullptr);
    cleared->draw(list, engine::Affine::identity());
    EXPECT_TRUE(list.commands().empty());
}

TEST_F(SpriteTest, ARunningSceneShowsTheSpriteCentredOnItsPosition) {
    auto& director = engine::Director::instance();
    // Design and frame size are equal, so one scene unit is one pixel and the numbers below need
    // no conversion.
    director.setDesignResolution(40, 40);
    director.setFrameSize(40, 40);
    auto renderer = engine::SdlRenderer::createOffscreen(40, 40);
    director.setRenderer(renderer.get());
    engine::Scene* scene = engine::Scene::create();
    Sprite* sprite = Sprite::create("quad.png");
    sprite->setPosition(20, 20);
    sprite->setScale(10);           // a 20 × 20 picture over pixels 10 to 30
    scene->addChild(sprite);
    director.runWithScene(scene);
    director.drawFrame();

    // Each quarter of the picture covers 10 × 10 pixels. Sampling at 15 and 25 lands in the middle
    // of a quarter, away from the edges where colours could blend.
    EXPECT_EQ(renderer->pixelAt(15, 15), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(renderer->pixelAt(25, 15), (engine::Color4B{0, 255, 0, 255}));
    EXPECT_EQ(renderer->pixelAt(15, 25), (engine::Color4B{0, 0, 255, 255}));
    EXPECT_EQ(renderer->pixelAt(25, 25), (engine::Color4B{255, 255, 255, 255}));
    // The sprite fills pixels 10 to 29, so 9 and 30 are the nearest ones outside it. A shift or
    // growth by one pixel to either side would colour one of them.
    EXPECT_EQ(renderer->pixelAt(9, 20), (engine::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(renderer->pixelAt(30, 20), (engine::Color4B{0, 0, 0, 255}));
    // The renderer is a local and is destroyed before TearDown resets the director, which was
    // given only a raw pointer to it.
    director.setRenderer(nullptr);
}

}  // namespace
