// The play scene: its start for a new and a returning player, the view stack, the navigation buttons and
// the clouds, touch counting, the memo swipe, the counters' save and the teardown.
#include <functional>

#include "PlayFixture.h"
#include "engine/ui/Widget.h"
#include "engine/scene/Scene.h"
#include "game/app/Interface.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/CsvConstants.h"
#include "game/framework/ItemListLayer.h"
#include "game/framework/PlayStage.h"

namespace {

namespace Keys = CsvConstants::Keys;
using Names = std::vector<std::string>;
constexpr const char* kSwitch = SoundManager::fileName::SWITCHNG;

// Takes a missing node as hidden, so look-ups by name can be passed straight in. It reads the
// node's own flag only: a child of a hidden header can still count as shown, which the strip test
// relies on.
bool shown(const engine::Node* node) { return node && node->isVisible(); }

}  // namespace

class GameSceneTest : public PlayFixture {
protected:
    // What the navigation rule shows, in one line: left, right, back, decoration "1", "2", clouds.
    static std::string frameState(const GameScene* game) {
        // The decorations hang beside the view container, under its parent, and are found there by
        // name.
        const engine::Node* root = game->getViewContainer()->getParent();
        // The order here is the order of digits in kHubFrame and kCloseUpFrame; moving an entry
        // means rewriting both strings. In a close-up only back and the two decorations are
        // visible, which gives 0011100.
        const std::vector<const engine::Node*> nodes = {
            game->getLeftButton(), game->getRightButton(), game->getBackButton(), root->getChildByName("1"),
            root->getChildByName("2"), game->getCloud(1), game->getCloud(2)};
        std::string out;
        for (const engine::Node* node : nodes) {
            out += shown(node) ? '1' : '0';
        }
        return out;
    }
    static constexpr const char* kHubFrame = "1100011";       // left, right; clouds
    static constexpr const char* kCloseUpFrame = "0011100";   // back; decorations
};

TEST_F(GameSceneTest, TheLayersBelowReachThePlaySceneAsAPlayStageOnlyWhileItIsCurrent) {
    GameScene* game = runReturningGame();
    EXPECT_EQ(PlayStage::current(), static_cast<PlayStage*>(game));
    // No frame runs between this change and the check, so the current stage must be given up at
    // once and not when the old scene is finally freed.
    SceneManager::getInstance()->scene(SceneManager::TITLE);
    EXPECT_EQ(PlayStage::current(), nullptr) << "the title is no play scene";
}

TEST_F(GameSceneTest, FirstPlayPushesTheOpeningQuietlyAndKeepsHeaderAndFooterHidden) {
    GameScene* game = runGame();
    EXPECT_EQ(viewNames(game), Names{"HomeLayer"});
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(game->getFooter()->isVisible());

    // Brackets the moment of the push: after five frames the hub is still alone, and the sixth
    // brings the opening.
    testing_support::frames(5);
    EXPECT_EQ(viewNames(game), Names{"HomeLayer"});
    testing_support::frames(1);
    EXPECT_EQ(viewNames(game), (Names{"HomeLayer", "Opening"}));
    // An ordinary push plays the switch sound, as the push test shows; this one must not.
    EXPECT_EQ(countOf(effectFiles(), kSwitch), 0);

    // Longer than the two seconds after which a returning player gets the header, the music and
    // the memo, so a start that took the wrong branch would show up here.
    testing_support::advance(2.5);
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(game->getFooter()->isVisible());
    EXPECT_FALSE(MemoManager::getInstance()->isEnabled());
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(GameSceneTest, ReturningPlayerGetsHeaderFooterMusicAndMemoAfterTwoSeconds) {
    // This condition is what makes the player a returning one, and it has to be set before the
    // scene is built.
    complete(ProgressManager::TUTORIAL_SHOWN);
    GameScene* game = runGame();
    // 1.9 s and then 0.15 s more put the two checks on either side of the two-second mark, at 1.9
    // and 2.05.
    testing_support::advance(1.9);
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(MemoManager::getInstance()->isEnabled());
    EXPECT_FALSE(audio->isMusicPlaying());

    testing_support::advance(0.15);
    EXPECT_EQ(viewNames(game), Names{"HomeLayer"});
    EXPECT_TRUE(game->getHeader()->isVisible());
    EXPECT_TRUE(game->getFooter()->isVisible());
    EXPECT_FALSE(shown(game->getHeader()->getChildByName(Constants::GameScene::LAYER)));
    EXPECT_FALSE(shown(game->getFooter()->getChildByName(Constants::GameScene::LAYER)));
    // The resting places lie 100 points outside the screen: 1136 + 100 for the header and 0 - 100
    // for the footer.
    EXPECT_EQ(game->getHeader()->getPositionY(), 1236);
    EXPECT_EQ(game->getFooter()->getPositionY(), -100);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_EQ(audio->getMusicFile(), SoundManager::fileName::BGM_GAME);
    EXPECT_FLOAT_EQ(audio->getMusicVolume(), 0.5f);     // the play music at 0.5, the settings at 100
    EXPECT_TRUE(MemoManager::getInstance()->isEnabled());
}

TEST_F(GameSceneTest, PushHidesTheViewBelowAndPopShowsItAgain) {
    GameScene* game = runReturningGame();
    // Empties the record of effects left by the start, so that the counts below belong to the push
    // and the pop alone.
    audio->takeEffects();
    ObjectLayer* hub = game->getTopView();
    EXPECT_EQ(frameState(game), kHubFrame);

    // The test holds a reference of its own, so the view can still be examined after the pop has
    // let go of it.
    engine::RefPtr<ObjectLayer> view(open(game, "PlayTestView"));
    EXPECT_FALSE(hub->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getParent(), game->getViewContainer());
    EXPECT_EQ(frameState(game), kCloseUpFrame);
    auto effects = audio->takeEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, kSwitch);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.5f);

    tapNode(game->getBackButton());
    EXPECT_EQ(viewNames(game), Names{"HomeLayer"});
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(view->getParent(), nullptr);
    // References waiting in the autorelease pool would still be counted, so they are drained
    // before the count is read. The 1 that remains is the test's own.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(view->getReferenceCount(), 1) << "the stack let go of the popped view";
    EXPECT_EQ(frameState(game), kHubFrame);
    EXPECT_EQ(effectFiles(), Names{kSwitch});
}

TEST_F(GameSceneTest, PushIsQuietWhileTheButtonsAreHiddenThroughTheGameManager) {
    GameScene* game = runReturningGame();
    audio->takeEffects();
    // Goes through the manager and not through setBtnVisble, because it is the manager's flag that
    // silences the push.
    GameManager::getInstance()->hiddenButtons();
    open(game, "PlayTestView");
    EXPECT_EQ(countOf(effectFiles(), kSwitch), 0);
}

TEST_F(GameSceneTest, ANewPlaySceneForgetsButtonsHiddenByTheSceneBefore) {
    // The ninth gingerbread hides the buttons for good and the clear scene follows: the flag outlives
    // that scene, but the next play scene's buttons were never hidden.
    runReturningGame();
    GameManager::getInstance()->hiddenButtons();
    // The same manager carries over from the first scene, with no reset in between, so the flag
    // can only have been cleared by the new scene's start.
    GameScene* game = runReturningGame();
    EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden);
    audio->takeEffects();
    open(game, "PlayTestView");
    EXPECT_EQ(countOf(effectFiles(), kSwitch), 1);
}

TEST_F(GameSceneTest, PoppingRefreshesTheViewBelowFromTheTables) {
    GameScene* game = runReturningGame();
    ObjectLayer* below = open(game, "PlayTestView");
    // A second view of the same class covers the first, which stays on the stack hidden and keeps
    // the nodes built from the old table values.
    open(game, "PlayTestView");
    engine::Node* card = below->findNode("card", below->faces[0].get());
    engine::Node* got = below->findNode("got", below->faces[0].get());
    ASSERT_TRUE(card && got);

    // Writes the table cell directly, so no view is told of the change. The card node's own flag
    // stays true until a refresh reads the table again.
    setCell(CsvConstants::FileName::ITEM, ItemManager::CARD, Keys::Item::IS_GET, "1");
    EXPECT_TRUE(card->isVisible()) << "nothing refreshes a view before the pop";
    game->removeObjectLayer();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(got->isVisible());
}

TEST_F(GameSceneTest, LoadObjectLayersRefreshesOnlyTheVisibleViews) {
    GameScene* game = runReturningGame();
    ObjectLayer* hidden = open(game, "PlayTestView");
    ObjectLayer* top = open(game, "PlayTestView");
    setCell(CsvConstants::FileName::ITEM, ItemManager::CARD, Keys::Item::IS_GET, "1");
    // Both views were built before the cell changed. The top one drops its card now, while the
    // covered one keeps the old state, which is harmless because a pop refreshes the view it
    // uncovers.
    game->loadObjectLayers();
    EXPECT_FALSE(top->findNode("card", top->faces[0].get())->isVisible());
    EXPECT_TRUE(hidden->findNode("card", hidden->faces[0].get())->isVisible());
}

TEST_F(GameSceneTest, PopInTheHubDoesNothingNotEvenASave) {
    GameScene* game = runReturningGame();
    // Lets the play time pass zero first. A save would then store 3 or so, and the stored 0 at the
    // end proves that none took place.
    testing_support::advance(3);
    game->removeObjectLayer();
    EXPECT_EQ(viewNames(game), Names{"HomeLayer"});
    EXPECT_TRUE(game->getTopView()->isVisible());
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
}

TEST_F(GameSceneTest, RemoveObjectLayerWithACountPopsThatManyButNeverTheHub) {
    GameScene* game = runReturningGame();
    for (int i = 0; i < 3; ++i) open(game, "PlayTestView");
    // The stack holds the hub and three views, so popping two leaves two. The next call asks for
    // five when only one can go, and must stop at the hub.
    game->removeObjectLayer(2);
    EXPECT_EQ(game->getStack().size(), 2u);
    EXPECT_TRUE(game->getTopView()->isVisible());
    game->removeObjectLayer(5);
    EXPECT_EQ(viewNames(game), Names{"HomeLayer"});
    EXPECT_EQ(frameState(game), kHubFrame);
}

TEST_F(GameSceneTest, AViewThatFailedToBuildIsNotPushed) {
    GameScene* game = runReturningGame();
    // Discards earlier log lines, so that the single line counted below comes from this push.
    engine::LogBook::takeNew();
    game->addObjectLayer(nullptr);
    EXPECT_EQ(viewNames(game), Names{"HomeLayer"});
    EXPECT_EQ(newLogLines("failed to build").size(), 1u);
}

// The left and right buttons turn the hub and scroll the two clouds one wall, wrapping round.
TEST_F(GameSceneTest, TurnButtonsTurnTheHubAndScrollTheCloudsRound) {
    // One press and what it must leave behind: the hub's face and the x of both clouds once the
    // slide is over.
    struct Turn {
        bool right;
        int face;
        float cloud1, cloud2;
    };
    // The clouds take turns on screen. The first right turn takes cloud 1 from 0 to -640 and
    // brings cloud 2 in to 0. On the second, cloud 1 has to jump to the far side, 640, before
    // sliding back to 0, or it would end at -1280. The faces wrap as well: right from 3 gives 0,
    // left from 0 gives 3. The second run changes direction at its end, so the jump is tried both
    // ways.
    const std::vector<std::vector<Turn>> runs = {
        {{true, 1, -640, 0}, {true, 2, 0, -640}, {true, 3, -640, 0}, {true, 0, 0, -640}},
        {{false, 3, 640, 0}, {false, 2, 0, 640}, {true, 3, -640, 0}},
    };
    for (size_t run = 0; run < runs.size(); ++run) {
        // Each run counts from face 0 and the clouds' starting places, so the state of the run
        // before must not carry over.
        restartPlay();
        GameScene* game = runReturningGame();
        audio->takeEffects();
        for (size_t step = 0; step < runs[run].size(); ++step) {
            const Turn& turn = runs[run][step];
            tapNode(turn.right ? game->getRightButton() : game->getLeftButton());
            // A little more than the 0.2 s slide, so the clouds have reached their ends and can be
            // compared exactly.
            testing_support::advance(0.25);
            SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(step));
            EXPECT_EQ(game->getTopView()->currentFace, turn.face);
            EXPECT_EQ(game->getCloud(1)->getPositionX(), turn.cloud1);
            EXPECT_EQ(game->getCloud(2)->getPositionX(), turn.cloud2);
            // One sound for each press. This works step after step because reading the effects
            // also empties the record; otherwise the second step would find two.
            EXPECT_EQ(effectFiles(), Names{kSwitch});
        }
    }
}

// A turn slides each cloud one wall (640) over 0.2 s, eased in and out at rate 2.
TEST_F(GameSceneTest, TheCloudsSlideOneWallIn0Point2Seconds) {
    GameScene* game = runReturningGame();
    engine::Widget* cloud = game->getCloud(1);
    const float from = cloud->getPositionX();
    tapNode(game->getRightButton());
    // At 60 frames a second three frames are 0.05 s, a quarter of 0.2 s. Ease in and out at rate 2
    // gives half of (2 * 0.25) squared, which is 0.125, so the cloud has gone 80 of its 640
    // points.
    testing_support::frames(3);         // a quarter of the time, an eighth of the way
    EXPECT_NEAR(cloud->getPositionX(), from - 640.0f / 8, 1);
    // Eleven frames in total, about 0.183 s; the twelfth completes the 0.2 s and must land exactly
    // on the end.
    testing_support::frames(8);         // just before 0.2 s
    EXPECT_GT(cloud->getPositionX(), from - 640);
    testing_support::frames(1);
    EXPECT_EQ(cloud->getPositionX(), from - 640);
}

TEST_F(GameSceneTest, TheTouchForwarderFeedsThisSceneFromGlobalZ255) {
    GameScene* game = runReturningGame();
    std::vector<Interface*> forwarders;
    for (engine::Node* child : game->getChildren()) {
        if (auto* forwarder = dynamic_cast<Interface*>(child)) forwarders.push_back(forwarder);
    }
    // The forwarder has no getter used here and is found by its type among the scene's direct
    // children. There must be exactly one, bound to this scene.
    ASSERT_EQ(forwarders.size(), 1u);
    EXPECT_EQ(forwarders[0]->getScene(), game);
    EXPECT_EQ(forwarders[0]->getGlobalZOrder(), 255);
}

TEST_F(GameSceneTest, SetBtnVisbleTakesLeftRightBackInThatOrder) {
    GameScene* game = runReturningGame();
    // Three bools in a row are easily swapped. With just one true in each case, any mix-up of two
    // arguments puts the wrong button on show.
    const struct {
        bool left, right, back;
    } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& c : cases) {
        game->setBtnVisble(c.left, c.right, c.back);
        EXPECT_EQ(game->getLeftButton()->isVisible(), c.left);
        EXPECT_EQ(game->getRightButton()->isVisible(), c.right);
        EXPECT_EQ(game->getBackButton()->isVisible(), c.back);
    }
}

TEST_F(GameSceneTest, SetVisibleAdsWithStripsPlacesHeaderAndFooterButLeavesTheirVisibility) {
    // A new player's scene, whose header and footer are still hidden, so a call that wrongly
    // showed them would be noticed.
    GameScene* game = runGame();
    // Moves both away from their places first, so that the positions checked below must come from
    // setVisibleAds itself.
    game->getHeader()->setPositionY(0);
    game->getFooter()->setPositionY(0);
    // The first argument is for the header's strip and the second for the footer's. The strip's
    // own flag turns on even though the header holding it stays hidden.
    game->setVisibleAds(true, false);
    EXPECT_TRUE(shown(game->getHeader()->getChildByName(Constants::GameScene::LAYER)));
    EXPECT_FALSE(shown(game->getFooter()->getChildByName(Constants::GameScene::LAYER)));
    EXPECT_EQ(game->getHeader()->getPositionY(), 1236);
    EXPECT_EQ(game->getFooter()->getPositionY(), -100);
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(game->getFooter()->isVisible());

    // Without arguments the strip goes off again. This call may also show the header, but only
    // once the tutorial has been shown.
    game->setVisibleAds();
    EXPECT_FALSE(shown(game->getHeader()->getChildByName(Constants::GameScene::LAYER)));
    EXPECT_FALSE(game->getHeader()->isVisible()) << "the tutorial has not been shown";
}

TEST_F(GameSceneTest, TouchBlockerStopsTheSceneButtonsButNotTheView) {
    // A code lock holds the scene's buttons while a right entry waits out its last moment, and must
    // still hear taps on its own keys meanwhile (a tap restarts the wait), so the blocker covers the
    // footer's strip only.
    GameScene* game = runReturningGame();
    ObjectLayer* view = open(game, "PlayTestView");
    // Tapping this node of the test view pushes one more view, so the stack's size tells whether
    // the view heard the tap.
    engine::Node* next = view->findNode("next", view->faces[0].get());

    // The argument says whether the scene's buttons may be touched, so false switches the blocker
    // on and the back button off.
    game->setTouchBlockEnabled(false);
    EXPECT_FALSE(game->getBackButton()->isTouchEnabled());
    EXPECT_TRUE(game->getTouchBlocker()->isTouchEnabled());
    tapNode(game->getBackButton());
    // Still the hub and the view: the tap on back was held. The tap on the view's own node then
    // gets through and makes it three.
    EXPECT_EQ(game->getStack().size(), 2u);
    tapNode(next);
    EXPECT_EQ(game->getStack().size(), 3u);

    game->setTouchBlockEnabled(true);
    EXPECT_FALSE(game->getTouchBlocker()->isTouchEnabled());
    // With the blocker off the same tap pops the view just added, from three back to two.
    tapNode(game->getBackButton());
    testing_support::frames(1);
    EXPECT_EQ(game->getStack().size(), 2u);
}

// Touches are counted unless the menu or the tutorial is open.
TEST_F(GameSceneTest, TouchesAreCountedExceptUnderTheMenuOrTheTutorial) {
    const struct {
        const char* overlay;
        // A function and not a plain flag, because it must run after the scene has started; the
        // restart before each case clears what the last one set.
        std::function<void()> open;
        int counted;
    } cases[] = {
        {"nothing", [] {}, 1},
        {"menu", [] { GameManager::getInstance()->isMenuOpen = true; }, 0},
        {"tutorial", [] { GameManager::getInstance()->isTutorialOpen = true; }, 0},
        {"memo pad", [] { GameManager::isTouch = true; }, 1},
        {"item view", [] { GameManager::getInstance()->isItemViewOpen = true; }, 1},
    };
    for (const auto& c : cases) {
        restartPlay();
        GameScene* game = runReturningGame();
        c.open();
        // Only the difference is compared, so touches counted during the start do not matter.
        const int before = game->getTouchCount();
        testing_support::tap(320, 560);
        EXPECT_EQ(game->getTouchCount() - before, c.counted) << c.overlay;
    }
}

TEST_F(GameSceneTest, TouchesTakenByABlockerAreNotCounted) {
    GameScene* game = runReturningGame();
    // Unlike the menu and tutorial flags, which make the scene skip the count, this puts a layer
    // in the way that takes the touch.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    const int before = game->getTouchCount();
    testing_support::tap(320, 560);
    EXPECT_EQ(game->getTouchCount(), before);
}

// A leftward swipe of more than 40 points that starts right of x 600 opens the memo pad.
TEST_F(GameSceneTest, MemoSwipeThresholds) {
    // Both limits are strict and are tried from either side: 620 to 580 is 40 points and fails,
    // 620 to 579 is 41 and opens. The swipe from 590 covers 190 points and still fails, because it
    // starts too far in.
    const struct {
        float fromX, toX;
        bool opens;
    } cases[] = {
        {620, 570, true}, {590, 400, false}, {620, 590, false},
        {620, 580, false}, {620, 579, true},     // 40 points is not far enough, 41 is
        {600, 500, false}, {601, 500, true},     // starting at 600 is not the edge, 601 is
    };
    for (const auto& c : cases) {
        // A pad opened by one case would otherwise still be there for the next and make its check
        // meaningless.
        restartPlay();
        runReturningGame();
        swipe({c.fromX, 560}, {c.toX, 560});
        EXPECT_EQ(MemoManager::getInstance()->getMemoLayer() != nullptr, c.opens) << c.fromX << " to " << c.toX;
    }
}

TEST_F(GameSceneTest, TouchStartIsForgottenWhenTheTouchEndsOrIsCancelled) {
    GameScene* game = runReturningGame();
    touches().touchBegan({630, 560});
    EXPECT_EQ(game->getTouchStart(), engine::Vec2(630, 560));
    touches().touchCancelled();     // the forwarder passes no cancel on; the hook is for the scene's own use
    // Calls the scene's hook directly, as the cancel above does not reach it. The start must go
    // back to the zero vector, which stands for no touch under way.
    game->touchCancelled(630, 560);
    EXPECT_EQ(game->getTouchStart(), engine::Vec2());
    // A whole tap, begin and end, must leave no start behind either, or a later move could be
    // measured from a stale point.
    testing_support::tap(630, 560);
    EXPECT_EQ(game->getTouchStart(), engine::Vec2());
}

TEST_F(GameSceneTest, StoredPlayTimeIsTheWholeSecondsAndTheNextSceneGoesOnFromThem) {
    GameScene* game = runReturningGame();
    // The fraction is .75 so that cutting and rounding differ: 12 is right, 13 would mean the time
    // was rounded.
    game->setPlayTime(12.75f);
    game->setTouchCount(5);
    open(game, "PlayTestView");
    // A pop that really removes a view saves both counters, so no explicit save is needed here.
    game->removeObjectLayer();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 12);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 5);

    restartPlay();
    game = runGame();
    // The dropped 0.75 s does not come back: the next scene starts from the stored whole seconds.
    // Sixty frames then add one second, within a small tolerance for summing floats.
    EXPECT_FLOAT_EQ(game->getPlayTime(), 12);
    EXPECT_EQ(game->getTouchCount(), 5);
    testing_support::frames(60);
    EXPECT_NEAR(game->getPlayTime(), 13, 1e-3);
}

TEST_F(GameSceneTest, TeardownTakesTheMemoPadAwaySavesAndReleasesTheViews) {
    GameScene* game = runReturningGame();
    engine::RefPtr<ObjectLayer> view(open(game, "PlayTestView"));
    // Set after the last push and with no pop to follow, so the 7 read below can only have been
    // saved by the teardown. Rounding would have given 8.
    game->setPlayTime(7.5f);
    ASSERT_TRUE(MemoManager::getInstance()->isEnabled());

    // The order matters: the scene is replaced, then the scene manager is reset, and the pool is
    // drained last. A reference left with any of them could keep the old scene and its views alive
    // past the checks.
    engine::Director::instance().replaceScene(engine::Scene::create());
    SceneManager::resetForTests();
    engine::AutoreleasePool::current().drain();
    EXPECT_FALSE(MemoManager::getInstance()->isEnabled());
    EXPECT_EQ(DataManager::getInstance()->getTime(), 7);
    EXPECT_EQ(view->getReferenceCount(), 1) << "only the test holds the view now";
}

TEST_F(GameSceneTest, TheBarAndTheCounterSitInTheHeader) {
    GameScene* game = runReturningGame();
    ASSERT_NE(game->getItemList(), nullptr);
    ASSERT_NE(game->getBonusList(), nullptr);
    EXPECT_EQ(game->getItemList()->getParent(), game->getHeader());
    EXPECT_EQ(game->getBonusList()->getParent(), game->getHeader());
    // Both land inside the header strip at the top of the screen (design y 936 to 1136).
    auto inStrip = [](engine::Vec2 p) { return p.x >= 0 && p.x <= 640 && p.y >= 936 && p.y <= 1136; };
    // Slots are numbered from 1, with SLOT_COUNT as the last, unlike the array that getSlotItems
    // returns.
    for (int slot = 1; slot <= ItemListLayer::SLOT_COUNT; ++slot) {
        EXPECT_TRUE(inStrip(game->getItemList()->getSlotButton(slot)->getWorldCentre())) << "slot " << slot;
    }
    EXPECT_TRUE(inStrip(game->getItemList()->getMenuButton()->getWorldCentre()));
    const engine::Size& counter = game->getBonusList()->getContentSize();
    // The counter is checked at two opposite corners, so its whole area must fit. For the slots
    // and the menu button only the centre has to lie in the strip.
    EXPECT_TRUE(inStrip(game->getBonusList()->convertToWorldSpace({0, 0})));
    EXPECT_TRUE(inStrip(game->getBonusList()->convertToWorldSpace({counter.width, counter.height})));
}

// What a player finds after closing and reopening the game: the bar rebuilt from the tables on disk.
TEST_F(GameSceneTest, AnItemRecordedAsGotIsInItsSlotAfterARestart) {
    GameScene* game = runReturningGame();
    // Goes through the bar, which shows the coin and records it as got. The candy below is written
    // to the table alone, so the running bar knows nothing of it and findSlot answers 0, its value
    // for not in the bar.
    game->getItemList()->addItem(ItemManager::COIN, false);
    setCell(CsvConstants::FileName::ITEM, ItemManager::CANDY, Keys::Item::IS_GET, "1");
    EXPECT_EQ(game->getItemList()->findSlot(ItemManager::CANDY), 0) << "the bar is built from the tables once";

    restartPlay();
    game = runReturningGame();
    // Candy comes before the coin although the coin was added first: the rebuilt bar does not keep
    // the order of picking up. Index 0 is slot 1, and 0 as an item marks an empty slot.
    const std::array<int, ItemListLayer::SLOT_COUNT> slots = {ItemManager::CANDY, ItemManager::COIN, 0, 0, 0, 0};
    EXPECT_EQ(game->getItemList()->getSlotItems(), slots);
    EXPECT_EQ(viewNames(game), Names{"HomeLayer"});
}
