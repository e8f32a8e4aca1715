// The texture preload: every picture of "FileName.csv" and the two shipped sprite sheets, counted as the
// loads complete in later frames.
#include "game/framework/TextureManager.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/data/CsvData.h"
#include "tests/game/ShellFixture.h"

namespace {

// Creates the manager, which requests its pictures at once, then lets the loads finish and
// compares its counters with the list.
class TextureManagerTest : public ShellFixture {
protected:
    // Waiting ends the background loading; the frames after it let the completions reach the
    // manager's counter.
    static void finishLoads() {
        engine::TextureCache::instance().waitForAsync();
        testing_support::frames(2);
    }
};

TEST_F(TextureManagerTest, PreloadsTheListAndBothSheetsAndCountsEachCompletion) {
    // The expected number comes from the list itself, so adding pictures does not break the test.
    const int listed = CsvData::create("FileName.csv")->getCount();
    TextureManager* textures = TextureManager::getInstance();
    EXPECT_EQ(textures->getRequestedCount(), listed + 2);
    EXPECT_EQ(textures->getLoadedCount(), 0) << "completions arrive in a later frame";
    finishLoads();
    EXPECT_EQ(textures->getLoadedCount(), listed + 2);
    EXPECT_TRUE(engine::LogBook::contains("TextureManager: " + std::to_string(listed + 2) + " loaded"));
}

TEST_F(TextureManagerTest, TheShippedSheetsGiveRealFrames) {
    TextureManager::getInstance();
    finishLoads();
    for (const char* frame : {"sheet11_candy.png", "sheet11_leaf.png", "sheet12_star.png", "sheet12_heart.png"}) {
        SCOPED_TRACE(frame);
        const engine::SpriteFrame* found = engine::TextureCache::instance().getSpriteFrame(frame);
        ASSERT_NE(found, nullptr);
        // A picture that fails to load still yields a texture, a placeholder, so finding the frame
        // is not proof enough.
        EXPECT_FALSE(found->texture->isPlaceholder());
        EXPECT_EQ(found->rect.size, engine::Size(32, 32));
    }
}

TEST_F(TextureManagerTest, WithoutTheListOnlyTheSheetsAreLoaded) {
    testing_support::ScratchDir empty;
    // Points the resources at an empty folder; the restart makes the manager start over from
    // there.
    resourceRoot = empty.path();
    restart();
    TextureManager* textures = TextureManager::getInstance();
    EXPECT_EQ(textures->getRequestedCount(), 2);
    // The missing list is logged by name and does not stop the sheets.
    EXPECT_TRUE(engine::LogBook::contains("FileName.csv"));
    finishLoads();
    EXPECT_EQ(textures->getLoadedCount(), 2) << "a missing sheet still completes, as a placeholder";
}

}  // namespace
