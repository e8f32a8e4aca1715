// The tutorial: what its creation records, its appearance, the turn rule (only a page at full opacity
// turns), the end after the sixth page, skip at any moment, and that nothing below it gets a touch.
#include "game/aids/TutorialLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/game/StoryFixture.h"

namespace {

constexpr float kScreenX = 320, kScreenY = 568;     // on the touch target, away from the skip button

class TutorialLayerTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        game = runGame();
        testing_support::frames(1);
    }

    // Adds a tutorial to the play scene, as the end of the opening does; the clock starts at 0 here.
    TutorialLayer* open() {
        start = now();
        auto* tutorial = TutorialLayer::create();
        game->addChild(tutorial);
        return tutorial;
    }

    // Runs frames until `seconds` after the tutorial was opened.
    void at(double seconds) { runUntil(start + seconds); }
    static void turn() { testing_support::tap(kScreenX, kScreenY); }
    static TutorialLayer* current() { return TutorialLayer::find(SceneManager::getInstance()->getCurrentScene()); }

    GameScene* game = nullptr;
    double start = 0;
};

TEST_F(TutorialLayerTest, CreationRecordsTheTutorialAndRaisesTheFlag) {
    ASSERT_FALSE(complete(ProgressManager::TUTORIAL_SHOWN));
    ASSERT_FALSE(GameManager::getInstance()->isTutorialOpen);
    MemoManager::getInstance()->setEnabled(false);

    TutorialLayer* tutorial = open();

    EXPECT_TRUE(GameManager::getInstance()->isTutorialOpen);
    EXPECT_EQ(tutorial->getCurrentPage(), 0);
    // Completed at creation, and saved: a new process on the same disk sees it.
    ProgressManager::resetForTests();
    CsvManager::resetForTests();
    EXPECT_TRUE(complete(ProgressManager::TUTORIAL_SHOWN));
    EXPECT_FALSE(MemoManager::getInstance()->isEnabled());
    // Every page starts transparent, as the scene file must give it.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tutorial->getPage(i)->getOpacity(), 0) << "page " << i;
}

TEST_F(TutorialLayerTest, TheFirstPageAndSkipAppearAfterTheScreenDarkens) {
    TutorialLayer* tutorial = open();
    struct Moment {
        double at;
        int dimming, firstPage, skip;
    };
    // The dimming eases in over the first second; page 1 (its wait and fade eased together) and the skip
    // button (linear) come in between 1 s and 2 s.
    const Moment moments[] = {
        {0.5, 102, 0, 0},
        {0.9, 200, 0, 0},
        {1.5, 204, 191, 127},
        {2.0, 204, 255, 255},
    };
    for (const Moment& m : moments) {
        at(m.at);
        EXPECT_NEAR(tutorial->getOpacity(), m.dimming, 3) << "at " << m.at;
        EXPECT_NEAR(tutorial->getPage(0)->getOpacity(), m.firstPage, 3) << "at " << m.at;
        EXPECT_NEAR(tutorial->getSkipButton()->getOpacity(), m.skip, 3) << "at " << m.at;
        EXPECT_EQ(tutorial->getPage(1)->getOpacity(), 0) << "at " << m.at;
    }
    EXPECT_EQ(tutorial->getOpacity(), 204) << "black at 80 %";
}

TEST_F(TutorialLayerTest, OnlyAFullyShownPageTurns) {
    TutorialLayer* tutorial = open();

    at(1.5);    // page 1 still fading in
    turn();
    at(2.0);
    EXPECT_EQ(tutorial->getPage(0)->getOpacity(), 255);
    EXPECT_EQ(tutorial->getCurrentPage(), 0);

    turn();     // 2.0: the page turns; the touch target rests until the old page has gone
    EXPECT_FALSE(tutorial->getTouchTarget()->isTouchEnabled());
    at(2.5);
    EXPECT_LT(tutorial->getPage(0)->getOpacity(), 255);
    turn();     // during the turn: nothing
    at(3.0);
    EXPECT_EQ(tutorial->getPage(0)->getOpacity(), 0);
    EXPECT_EQ(tutorial->getCurrentPage(), 1);
    EXPECT_TRUE(tutorial->getTouchTarget()->isTouchEnabled());

    at(3.5);    // the next page waits half a second, then fades in over one
    EXPECT_EQ(tutorial->getPage(1)->getOpacity(), 0);
    at(4.0);
    turn();     // still fading in: nothing
    at(4.5);
    EXPECT_EQ(tutorial->getPage(1)->getOpacity(), 255);
    EXPECT_EQ(tutorial->getCurrentPage(), 1);
    turn();     // 2.5 s after the first turn: accepted
    at(5.5);
    EXPECT_EQ(tutorial->getCurrentPage(), 2);
}

TEST_F(TutorialLayerTest, TheSixthTurnEndsItWithoutAnotherTap) {
    MemoManager::getInstance()->setEnabled(false);
    TutorialLayer* tutorial = open();
    at(2.0);
    for (int page = 0; page < 6; ++page) {
        ASSERT_EQ(tutorial->getPage(page)->getOpacity(), 255) << "page " << page;
        turn();
        at(2.0 + 2.5 * (page + 1));
    }
    // The sixth page went at 1.0 s after its tap, the layer faded out over 0.5 s and left: 1.5 s later.
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(MemoManager::getInstance()->isEnabled());
    EXPECT_FALSE(GameManager::getInstance()->isTutorialOpen);
    // The play scene laid out its header and footer again, now that the tutorial has been shown.
    EXPECT_TRUE(game->getHeader()->isVisible());
    EXPECT_TRUE(game->getFooter()->isVisible());
}

TEST_F(TutorialLayerTest, TheLayerLeavesHalfASecondAfterTheLastPageHasGone) {
    TutorialLayer* tutorial = open();
    at(2.0);
    for (int page = 0; page < 5; ++page) {
        turn();
        at(2.0 + 2.5 * (page + 1));
    }
    const double lastTap = now();
    turn();
    runUntil(lastTap + 1.0 + 1.0 / 60);
    ASSERT_EQ(current(), tutorial);
    EXPECT_EQ(tutorial->getCurrentPage(), 6);
    EXPECT_GT(tutorial->getOpacity(), 150);
    runUntil(lastTap + 1.5 - 2.0 / 60);
    EXPECT_EQ(current(), tutorial);
    runUntil(lastTap + 1.5 + 1.0 / 60);
    EXPECT_EQ(current(), nullptr);
}

// Skip ends the tutorial at any moment: while its button is still transparent, in the middle of a
// turn, or on a page at rest. Input is blocked for the half second of the fade.
struct SkipCase {
    const char* when;
    double turnAt;      // a turn started before the skip (< 0: none)
    double skipAt;
};

class TutorialSkipTest : public TutorialLayerTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(TutorialSkipTest, EndsTheTutorial) {
    const SkipCase& c = GetParam();
    MemoManager::getInstance()->setEnabled(false);
    engine::RefPtr<TutorialLayer> tutorial(open());   // held, to look at it after it has left
    if (c.turnAt >= 0) {
        at(c.turnAt);
        turn();
    }
    at(c.skipAt);
    tapNode(tutorial->getSkipButton());
    EXPECT_FALSE(tapGetsThrough());
    at(c.skipAt + 0.5 - 2.0 / 60);
    EXPECT_FALSE(tapGetsThrough()) << "blocked for 0.5 s";
    at(c.skipAt + 0.5 + 1.0 / 60);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(tutorial->getParent(), nullptr);
    EXPECT_TRUE(MemoManager::getInstance()->isEnabled());
    EXPECT_TRUE(tapGetsThrough());
    // Whatever of a turn was pending stopped with the layer.
    at(c.skipAt + 3);
    EXPECT_EQ(tutorial->getCurrentPage(), 0);
    EXPECT_TRUE(GameManager::getInstance()->isTutorialOpen);    // held here: not destroyed yet
    tutorial.reset();
    engine::AutoreleasePool::current().drain();
    EXPECT_FALSE(GameManager::getInstance()->isTutorialOpen);
}

INSTANTIATE_TEST_SUITE_P(Moments, TutorialSkipTest,
                         ::testing::Values(SkipCase{"skip_still_transparent", -1, 0.2},
                                           SkipCase{"in_the_middle_of_a_turn", 2.1, 2.5},
                                           SkipCase{"a_page_at_rest", -1, 5.0}),
                         [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.when); });

TEST_F(TutorialLayerTest, NothingBelowGetsATouch) {
    int taps = 0;
    addProbeButton(&taps);
    TutorialLayer* tutorial = open();
    at(2.0);
    tutorial->getTouchTarget()->setTouchEnabled(false);     // the layer alone, as during a turn
    for (const engine::Vec2& point : {engine::Vec2{5, 5}, engine::Vec2{635, 1130}, engine::Vec2{320, 568}}) {
        testing_support::tap(point.x, point.y);
    }
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(tutorial->getCurrentPage(), 0);
}

}  // namespace
