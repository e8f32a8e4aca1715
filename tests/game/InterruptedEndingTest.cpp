// Endings a run stopped in the middle of: a start after the ninth gingerbread find (all nine recorded,
// the clear scene never shown) goes on to the clear scene's all-found variant, as the find would have;
// a start after the phone's code was accepted but before the clear was recorded plays the escape again.
#include "game/aids/BonusListLayer.h"
#include "game/app/GameInspector.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Item.h"
#include "game/rooms/places/Street2.h"
#include "game/scenes/ClearScene.h"
#include "game/scenes/Ending.h"
#include "tests/game/StoryFixture.h"

namespace {

class InterruptedEndingTest : public StoryFixture {
protected:
    // What the disk holds when the run stops: the conditions completed and saved, then a new process.
    void stopAfter(std::initializer_list<ProgressManager::ConditionType> done, bool allNineFound) {
        ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);
        for (auto condition : done) ProgressManager::getInstance()->complateCondition(condition);
        if (allNineFound) {
            for (int id = 1101; id <= 1109; ++id) Item::createWithId(id)->setValue(CsvConstants::Keys::Item::IS_GET, "1");
        }
        ASSERT_TRUE(CsvManager::getInstance()->saveAll());
        restart();
    }
    static bool onTop(const char* className) {
        auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
        ObjectLayer* top = game ? game->getTopView() : nullptr;
        return top && GameInspector::className(*top) == className;
    }
};

TEST_F(InterruptedEndingTest, AfterTheNinthFindTheNextStartGoesOnToTheClearScene) {
    stopAfter({ProgressManager::GAME_CLEAR}, true);
    run(SceneManager::GAME);
    runUntil(2.0);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::GAME);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    runUntil(8.0);
    auto* clear = SceneManager::getInstance()->currentSceneAs<ClearScene>();
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->isAllFound());
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0) << "the clear scene starts the hunt over";
}

TEST_F(InterruptedEndingTest, AfterThePhonesCodeTheNextStartPlaysTheEscapeAgain) {
    stopAfter({ProgressManager::STREET_PHONE_UNLOCK}, false);
    run(SceneManager::GAME);
    runUntil(0.5);
    EXPECT_TRUE(onTop("Street2"));
    runUntil(8.0);
    EXPECT_TRUE(onTop("Ending"));
    runUntil(40.0);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::CLEAR);
    EXPECT_TRUE(complete(ProgressManager::GAME_CLEAR));
}

TEST_F(InterruptedEndingTest, AnEndingSeenThroughIsNotPlayedAgain) {
    // Cleared, the hunt under way: the play scene is the hunt's, with nothing pushed on it.
    stopAfter({ProgressManager::STREET_PHONE_UNLOCK, ProgressManager::GAME_CLEAR}, false);
    run(SceneManager::GAME);
    runUntil(8.0);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::GAME);
    auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getStack().size(), 1u);
    EXPECT_EQ(GameInspector::className(*game->getTopView()), "HomeLayer");
}

}  // namespace
