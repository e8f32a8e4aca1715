// The title: when the cover takes taps (d + 5.4 s, d = 0 on a cold start and 2 s after a scene change),
// the cleared-state pictures, the white transition to the play scene, and what its start switches off.
#include "game/scenes/TitleScene.h"

#include "engine/platform/Settings.h"
#include "engine/ui/Widget.h"
#include "tests/game/StoryFixture.h"

namespace {

// Fixture for the title. It shows the scene by either route and keeps the moment it was shown, so
// that tests can state times from there.
class TitleSceneTest : public StoryFixture {
protected:
    // Shows the title as a cold start does, or after the play scene as the menu and the clear scene do.
    TitleScene* showTitle(bool coldStart) {
        // A cold start runs the title directly. The other route lets the play scene live for one
        // frame and fades from it, which gives the title its start delay.
        if (coldStart) {
            run(SceneManager::TITLE);
        } else {
            run(SceneManager::GAME);
            testing_support::frames(1);
            SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
        }
        // Taken after the scene change is asked for, this is the zero point of at().
        built = now();
        return SceneManager::getInstance()->currentSceneAs<TitleScene>();
    }
    void at(double seconds) { runUntil(built + seconds); }

    double built = 0;
};

TEST_F(TitleSceneTest, TheCoverTakesTapsOnceTheLetteringIsIn) {
    for (bool coldStart : {true, false}) {
        SCOPED_TRACE(coldStart ? "cold start" : "after another scene");
        TearDown();
        SetUp();
        TitleScene* title = showTitle(coldStart);
        ASSERT_NE(title, nullptr);
        const double d = coldStart ? 0 : 2;
        EXPECT_FLOAT_EQ(title->getStartDelay(), d);
        engine::Widget* cover = title->getFadeCover();
        EXPECT_EQ(cover->getOpacity(), 255);
        EXPECT_FALSE(cover->isTouchEnabled());
        if (!coldStart) {
            at(d - 0.05);
            EXPECT_EQ(cover->getOpacity(), 255);
        }
        at(d + 2.0);
        EXPECT_EQ(cover->getOpacity(), 0);
        EXPECT_EQ(title->getTitleName()->getOpacity(), 0);
        at(d + 3.5);    // a quarter into its 2 s: ease-in-out at rate 2 has an eighth of the way
        EXPECT_NEAR(title->getTitleName()->getOpacity(), 255 / 8, 3);
        at(d + 5.0);
        EXPECT_EQ(title->getTitleName()->getOpacity(), 255);
        at(d + 5.3);
        tapNode(cover);
        EXPECT_EQ(white(), nullptr);
        EXPECT_FALSE(cover->isTouchEnabled());
        at(d + 5.4);
        EXPECT_TRUE(cover->isTouchEnabled());
        tapNode(cover);
        EXPECT_NE(white(), nullptr);
    }
}

TEST_F(TitleSceneTest, TheClearedStatePicturesShowOnlyAfterTheClear) {
    for (bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "not cleared");
        TearDown();
        SetUp();
        // Completed before the title is shown, as the pictures are checked right after it is
        // built.
        if (cleared) ProgressManager::getInstance()->complateCondition(ProgressManager::GAME_CLEAR);
        TitleScene* title = showTitle(true);
        EXPECT_EQ(title->getTitleChange()->isVisible(), cleared);
        EXPECT_EQ(title->getChallenge()->isVisible(), cleared);
        EXPECT_EQ(title->getClearMark()->isVisible(), cleared);
        // The challenge label comes in with the lettering, from 3 s to 5 s.
        at(3.0);
        // The opacity runs its course in both passes; without the clear the label is merely
        // invisible.
        EXPECT_EQ(title->getChallenge()->getOpacity(), 0);
        at(5.0);
        EXPECT_EQ(title->getChallenge()->getOpacity(), 255);
    }
}

TEST_F(TitleSceneTest, ATapTurnsTheTitleWhiteThenFadesToThePlayScene) {
    TitleScene* title = showTitle(true);
    at(5.5);
    // Empties the list of sounds, so that the comparison below sees the tap's sound and no other.
    effects();
    tapNode(title->getFadeCover());
    const double tap = now();
    const std::vector<std::pair<std::string, float>> sound = {{SoundManager::fileName::TITLE_BTN, 0.2f}};
    EXPECT_EQ(effects(), sound);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    ASSERT_NE(white(), nullptr);
    EXPECT_EQ(white()->getOpacity(), 0);
    runUntil(tap + 1.0);
    // Halfway through the two seconds: half of 255, give or take a frame.
    EXPECT_NEAR(white()->getOpacity(), 128, 3);
    // One frame before the change, the title must still be the current scene.
    runUntil(tap + 2.0 - 1.0 / 60);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::TITLE);
    // Holds a reference to the touch block, so that it can still be asked for its parent after the
    // scene has let it go.
    engine::RefPtr<BaseLayer> block(GameManager::getInstance()->getTouchBlockLayer());
    runUntil(tap + 2.0);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentType(), SceneManager::GAME);
    EXPECT_EQ(block->getParent(), nullptr);     // the block ended as the fade began
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    // The fade runs from 2 s to 4 s after the tap; it is checked two frames before its end and one
    // frame after.
    runUntil(tap + 4.0 - 2.0 / 60);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    runUntil(tap + 4.0 + 1.0 / 60);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(TitleSceneTest, TheMemoFlagDoesNotStopTheTap) {
    TitleScene* title = showTitle(true);
    at(5.5);
    // The flag that stops the peek at the corn stand has no say here.
    GameManager::isTouch = true;
    tapNode(title->getFadeCover());
    EXPECT_NE(white(), nullptr);
}

TEST_F(TitleSceneTest, ItsStartSwitchesOffTheMemoPadTheBannersAndTheReviewFlag) {
    // Both are switched on first, so that the start has something to switch off.
    MemoManager::getInstance()->setEnabled(true);
    engine::Settings::instance().setBool(DataManager::IS_REVIEW, true);
    showTitle(true);
    EXPECT_FALSE(MemoManager::getInstance()->isEnabled());
    // The flag is stored as false, not erased: the key must still exist.
    EXPECT_TRUE(engine::Settings::instance().has(DataManager::IS_REVIEW));
    EXPECT_FALSE(engine::Settings::instance().getBool(DataManager::IS_REVIEW));
    // The whole list is compared, so the order counts and an extra call to the host would fail.
    const std::vector<std::string> calls = {"hideHeaderBanner", "hideFooterBanner"};
    EXPECT_EQ(hostCalls(), calls);
}

}  // namespace
