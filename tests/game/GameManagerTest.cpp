// The game manager: the shared and the independent input blocks, the navigation-button switch with its
// timed return, and its behaviour outside the play scene.
#include "game/framework/GameManager.h"

#include "tests/game/ShellFixture.h"

namespace {

using testing_support::advance;
using testing_support::frames;

class GameManagerTest : public ShellFixture {
protected:
    GameManager* manager() { return GameManager::getInstance(); }
};

TEST_F(GameManagerTest, TheBlockingLayerCoversTheScreenAboveEverythingAndDrawsNothing) {
    run(SceneManager::TITLE);
    manager()->beginIgnoringInteractionEvents();
    std::vector<BaseLayer*> layers = plainLayers();
    ASSERT_EQ(layers.size(), 1u);
    BaseLayer* layer = layers[0];
    EXPECT_EQ(layer, manager()->getTouchBlockLayer());
    // The layer is placed by its lower left corner, so it spans x -500 to 1500 and y 0 to 2000.
    // Without the offset it would start at the left edge and not reach past it.
    EXPECT_EQ(layer->getContentSize(), engine::Size(2000, 2000));
    EXPECT_EQ(layer->getPosition(), engine::Vec2(-500, 0));
    EXPECT_EQ(layer->getGlobalZOrder(), 1000);
    EXPECT_EQ(layer->getLocalZOrder(), 1000);
    // With alpha 0 the layer is invisible and works only through its touch listener, which
    // swallows what it gets.
    EXPECT_EQ(layer->getFillColor().a, 0);
    EXPECT_TRUE(layer->getTouchListener()->isSwallowTouches());
}

TEST_F(GameManagerTest, TwoBeginsMakeOneBlockThatOneEndLifts) {
    run(SceneManager::TITLE);
    manager()->beginIgnoringInteractionEvents();
    // Begins are not counted: the second one finds the shared layer in place and adds none. Code
    // that nests begin and end pairs is therefore unblocked by the first end.
    manager()->beginIgnoringInteractionEvents();
    EXPECT_EQ(plainLayers().size(), 1u);
    EXPECT_FALSE(tapGetsThrough());
    manager()->endIgnoringInteractionEvents();
    EXPECT_TRUE(plainLayers().empty());
    EXPECT_FALSE(manager()->isIgnoringInteractionEvents());
    EXPECT_TRUE(tapGetsThrough());
    manager()->endIgnoringInteractionEvents();     // nothing left to end
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, TheFirstTimedEndLiftsTheSharedBlockAndTheSecondFindsNothing) {
    run(SceneManager::TITLE);
    // Two timers run against one shared block. The first is due at 2 s; the second starts at 0.5 s
    // and is due at 5.5 s. At 1.9 s the block still holds, and at 2.05 s the first timer has
    // lifted it.
    manager()->beginIgnoringInteractionEvents(2);
    advance(0.5);
    manager()->beginIgnoringInteractionEvents(5);
    advance(1.4);
    EXPECT_FALSE(tapGetsThrough());
    advance(0.15);      // 2.05 s
    EXPECT_TRUE(tapGetsThrough());
    manager()->beginIgnoringInteractionEvents();    // a new block, which the 5 s timer then ends
    // From 2.05 s to 5.55 s, just past the second timer's end at 5.5 s. A timer ends whatever
    // shared block it finds, even one begun later and without a time.
    advance(3.5);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, AnIndependentBlockOutlivesTheEndOfTheSharedOne) {
    run(SceneManager::TITLE);
    manager()->beginIgnoringInteractionEvents();
    // This layer has its own timer and is not the one the manager keeps for the shared block, so
    // the end call below takes away only one of the two.
    manager()->createTouchBlockLayer(0.3f);
    EXPECT_EQ(plainLayers().size(), 2u);
    manager()->endIgnoringInteractionEvents();
    EXPECT_FALSE(tapGetsThrough());
    // 0.3 s is 18 frames at 60 a second: after 17 the block must still hold, and the next one
    // removes it.
    frames(17);
    EXPECT_FALSE(tapGetsThrough());
    frames(1);          // 0.3 s
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_TRUE(plainLayers().empty());
}

TEST_F(GameManagerTest, TheSharedBlockIsForgottenWhenItsSceneIsReplaced) {
    run(SceneManager::TITLE);
    manager()->beginIgnoringInteractionEvents();
    // The scene is swapped without an end call, so the blocking layer goes with the old scene. If
    // the manager went on counting it as present, the next begin would add nothing and the new
    // scene would stay open to taps.
    engine::Director::instance().replaceScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
    frames(1);
    EXPECT_FALSE(manager()->isIgnoringInteractionEvents());
    EXPECT_TRUE(tapGetsThrough());
    // The new scene can be blocked and unblocked again.
    manager()->beginIgnoringInteractionEvents();
    EXPECT_FALSE(tapGetsThrough());
    manager()->endIgnoringInteractionEvents();
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(GameManagerTest, TimedButtonsComeBackUnlessTheyWereAlreadyHidden) {
    GameScene* game = runGameAfterOpening();
    // Header and footer must be visible to begin with, or the checks that they get hidden would
    // prove nothing.
    game->showButtons();
    manager()->hiddenButtons(2);
    EXPECT_FALSE(game->getFooter()->isVisible());
    EXPECT_FALSE(game->getHeader()->isVisible());
    // Just short of the 2 s; the next step goes to 2.05 s, when both are back and the flag is
    // cleared.
    advance(1.95);
    EXPECT_TRUE(manager()->isButtonsHidden);
    advance(0.1);
    EXPECT_TRUE(game->getFooter()->isVisible());
    EXPECT_TRUE(game->getHeader()->isVisible());
    EXPECT_FALSE(manager()->isButtonsHidden);

    manager()->hiddenButtons();
    // The buttons are already hidden without a time limit, so this timed call must not schedule a
    // return. After 3 s they are still hidden, and only showButtons brings them back.
    manager()->hiddenButtons(2);
    advance(3);
    EXPECT_FALSE(game->getFooter()->isVisible());
    EXPECT_TRUE(manager()->isButtonsHidden);
    manager()->showButtons();
    EXPECT_TRUE(game->getFooter()->isVisible());
    EXPECT_FALSE(manager()->isButtonsHidden);
}

TEST_F(GameManagerTest, ButtonOperationsDoNothingOutsideThePlayScene) {
    run(SceneManager::TITLE);
    manager()->hiddenButtons();
    EXPECT_FALSE(manager()->isButtonsHidden);
    manager()->hiddenButtons(1);
    EXPECT_FALSE(manager()->isButtonsHidden);
    // Set by hand, as hiddenButtons leaves the flag alone here. It shows that showButtons outside
    // the play scene returns before it clears the flag.
    manager()->isButtonsHidden = true;
    manager()->showButtons();
    EXPECT_TRUE(manager()->isButtonsHidden);
    manager()->setGameSceneTouchEnabled(false);     // no play scene: nothing to reach, nothing breaks
}

TEST_F(GameManagerTest, WithoutASceneNothingIsBlocked) {
    // No scene has been run, so there is nothing to add a layer to. Both calls must return without
    // a block, and the log must name the reason.
    manager()->beginIgnoringInteractionEvents(1);
    manager()->createTouchBlockLayer(1);
    EXPECT_FALSE(manager()->isIgnoringInteractionEvents());
    EXPECT_TRUE(engine::LogBook::contains("no scene to block input on"));
}

}  // namespace
