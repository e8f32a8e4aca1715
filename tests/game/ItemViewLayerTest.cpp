// The item close-up: which widget an item gets, the opening spring, the closing flight back to the bar,
// the item-view flag, and the scene files of the close-up and its widgets.
#include <typeinfo>

#include "InventoryFixture.h"
#include "engine/base/Log.h"
#include "game/framework/Chocolate.h"
#include "game/framework/MagicHand.h"
#include "game/framework/Match.h"
#include "game/framework/Mixer.h"
#include "game/framework/Pizza.h"
#include "game/framework/Water.h"

using testing_support::advance;
using testing_support::frames;

// Opens item close-ups in the play scene, steps the frames and reads what the panel, the close
// buttons, the bar and the item-view flag show at each stage. Play is started first, since the
// close-up is a child of the current scene; most cases then put items in the bar, because the
// closing flight looks there for its target. The flag and the open view are shared by all
// close-ups, so the last cases check who raises and lowers them.
class ItemViewLayerTest : public InventoryFixture {
protected:
    // Both close buttons carry the same name, so the node searched tells them apart: the view's
    // first child holds the outer one, the panel the inner one. Both lookups need an open
    // close-up.
    static engine::Node* outerClose() {
        return ItemViewLayer::getOpenView()->getChildren().front()->getChildByName(Constants::ItemViewLayer::CLOSE);
    }
    static engine::Node* innerClose() {
        return ItemViewLayer::getOpenView()->getPanel()->getChildByName(Constants::ItemViewLayer::CLOSE);
    }
    // One visible button is enough for true, so a false result means that all three are hidden.
    static bool navigationVisible(GameScene* game) {
        return game->getLeftButton()->isVisible() || game->getRightButton()->isVisible() ||
               game->getBackButton()->isVisible();
    }
};

TEST_F(ItemViewLayerTest, EachItemGetsItsWidgetAndTheRestAStillPicture) {
    startGame();
    struct Case {
        int item;
        const std::type_info& widget;
    };
    // Items that belong together can differ in widget: the stick and the box get Match, but the
    // finished match is a still picture, and of the two rollers here the white one gets Mixer.
    const Case cases[] = {
        {Items::HAND, typeid(MagicHand)},        {Items::MAGIC, typeid(MagicHand)},
        {Items::MAGIC_HAND, typeid(MagicHand)},  {Items::MAGIC_HAND_2, typeid(MagicHand)},
        {Items::MATCH_STICK, typeid(Match)},     {Items::MATCH_BOX, typeid(Match)},
        {Items::MIXER, typeid(Mixer)},           {Items::ROLLER_WHITE, typeid(Mixer)},
        {Items::WATER, typeid(Water)},           {Items::PIZZA_PEEL, typeid(Pizza)},
        {Items::CHOCOLATE, typeid(Chocolate)},   {Items::KEY, typeid(engine::ImageView)},
        {Items::MATCH, typeid(engine::ImageView)}, {Items::ROLLER_RED, typeid(engine::ImageView)},
        {1105, typeid(engine::ImageView)},
    };
    for (const Case& c : cases) {
        // This view never joins a scene, so the reference held here keeps it alive for the checks.
        engine::RefPtr<ItemViewLayer> view(ItemViewLayer::createWithItemType(c.item));
        ASSERT_NE(view.get(), nullptr);
        // typeid compares the exact dynamic type; a dynamic_cast would also accept a derived
        // class.
        EXPECT_EQ(typeid(*view->getWidget()), c.widget) << c.item;
        EXPECT_EQ(view->getShownItemType(), c.item);
    }
    // None of those files lacks a node the code asks for.
    EXPECT_FALSE(engine::LogBook::contains("missing node"));
    EXPECT_FALSE(engine::LogBook::contains("not of the kind"));
}

TEST_F(ItemViewLayerTest, AStillPictureShowsTheItemAndIgnoresTaps) {
    startGame();
    give({Items::KEY});
    auto* picture = openCloseUp<engine::ImageView>(Items::KEY);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPicture(), "Key.png");
    tapNode(picture);
    frames(30);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(openView()->getShownItemType(), Items::KEY);
    EXPECT_FALSE(openView()->isClosing());

    closeCloseUp();
    auto* figure = openCloseUp<engine::ImageView>(1103);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getPicture(), "Gingerbread.png") << "a hunt find shows the figure the counter counts";
}

// The panel springs from 0.8 through 1.05 to 1 while it fades in; at 0.1 s the navigation buttons go and
// the outer close button comes down; input is held for 0.3 s.
TEST_F(ItemViewLayerTest, OpeningSpringsThePanelAndTakesTheNavigationButtons) {
    GameScene* game = startGame();
    ASSERT_TRUE(navigationVisible(game));
    items()->showItemViewLayer(Items::KEY);
    ItemViewLayer* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewOpen);
    engine::Node* panel = view->getPanel();
    EXPECT_FLOAT_EQ(panel->getScale(), 0.8f);
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_EQ(view->getContentSize(), (engine::Size{640, 936}));
    EXPECT_EQ(view->getWidget()->getPosition(),
              (engine::Vec2{panel->getContentSize().width / 2, panel->getContentSize().height / 2}));
    const float closeY = outerClose()->getPositionY();
    EXPECT_FALSE(outerClose()->isVisible());
    EXPECT_FALSE(tapGetsThrough());

    // A third into the first 0.1 s step, fade and growth are eased in and out at rate 2.
    frames(2);
    const double eased = testing_support::easeInOut(1 / 3.0, 2);
    EXPECT_NEAR(panel->getOpacity(), 255 * eased, 2);
    EXPECT_NEAR(panel->getScale(), 0.8 + 0.25 * eased, 0.003);
    frames(3);      // 0.083 s: still growing, the buttons still there
    EXPECT_LT(panel->getOpacity(), 255);
    EXPECT_LT(panel->getScale(), 1.04f);
    EXPECT_TRUE(navigationVisible(game));
    EXPECT_FALSE(outerClose()->isVisible());
    frames(1);      // 0.1 s
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_NEAR(panel->getScale(), 1.05, 0.002);
    EXPECT_FALSE(navigationVisible(game));
    EXPECT_TRUE(outerClose()->isVisible());
    EXPECT_FLOAT_EQ(outerClose()->getPositionY(), closeY - 100);
    frames(5);      // 0.183 s: still settling back
    EXPECT_GT(panel->getScale(), 1.001f);
    frames(1);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    frames(5);
    EXPECT_FALSE(tapGetsThrough()) << "input is still held 0.28 s after the opening";
    frames(2);
    EXPECT_TRUE(tapGetsThrough()) << "and free 0.32 s after it";
}

// The close flight ends above the bar at the slot's x, the panel shrunk to nothing; then the close-up is
// gone, the flag down and the hub's buttons back.
TEST_F(ItemViewLayerTest, ClosingFliesToTheItemsSlotAndGivesTheButtonsBack) {
    GameScene* game = startGame();
    give({Items::KEY, Items::COIN});
    openCloseUp(Items::COIN);
    engine::RefPtr<ItemViewLayer> view(openView());
    engine::RefPtr<engine::Node> panel(view->getPanel());

    const engine::Vec2 from = panel->getPosition();
    tapNode(static_cast<engine::Widget*>(innerClose()));
    EXPECT_TRUE(view->isClosing());
    EXPECT_FALSE(outerClose()->isVisible());
    EXPECT_TRUE(game->getLeftButton()->isVisible());
    EXPECT_TRUE(game->getRightButton()->isVisible());
    EXPECT_FALSE(game->getBackButton()->isVisible());
    EXPECT_FALSE(tapGetsThrough());

    // A third into its 0.2 s, the flight has come where ease-in-out at rate 2 puts it.
    frames(4);
    const double eased = testing_support::easeInOut(1 / 3.0, 2);
    EXPECT_NEAR(panel->getScale(), 1 - eased, 0.005);
    EXPECT_NEAR(panel->getPositionY(), from.y + (936 + 170 - from.y) * eased, 2);
    frames(7);      // 0.183 s: not there yet
    EXPECT_NE(view->getParent(), nullptr);
    EXPECT_GT(panel->getScale(), 0.001f);
    frames(1);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionX(), bar()->getSlotButton(2)->getPositionX());
    EXPECT_FLOAT_EQ(panel->getPositionY(), 936 + 170);
    EXPECT_FLOAT_EQ(panel->getScale(), 0);
    view.reset();
    panel.reset();
    EXPECT_EQ(openView(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewOpen);
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_EQ(slots()[1], Items::COIN);
}

// A close-up closed before its first 0.1 s step is over (as a switch from the bar closes the old one) does
// not take the buttons it gave back, nor bring its close button down.
TEST_F(ItemViewLayerTest, ACloseUpClosedBeforeItsFirstStepLeavesTheButtonsBack) {
    GameScene* game = startGame();
    give({Items::KEY});
    items()->showItemViewLayer(Items::KEY);
    engine::RefPtr<ItemViewLayer> view(openView());
    engine::RefPtr<engine::Node> close(outerClose());
    frames(3);
    view->close();
    frames(6);
    EXPECT_TRUE(navigationVisible(game));
    EXPECT_FALSE(close->isVisible());
}

TEST_F(ItemViewLayerTest, TheOuterCloseButtonClosesToo) {
    startGame();
    give({Items::KEY});
    openCloseUp(Items::KEY);
    tapNode(static_cast<engine::Widget*>(outerClose()));
    // The tap only starts the close; the view must still exist here and be gone 0.3 s later.
    ASSERT_NE(openView(), nullptr);
    EXPECT_TRUE(openView()->isClosing());
    advance(0.3);
    EXPECT_EQ(openView(), nullptr);
}

TEST_F(ItemViewLayerTest, AnItemThatLeftTheBarFliesToTheMenuButton) {
    startGame();
    give({Items::KEY, Items::COIN});
    openCloseUp(Items::COIN);
    engine::RefPtr<engine::Node> panel(openView()->getPanel());
    // With the coin out of the bar before the close, there is no slot to aim for, and the flight
    // falls back to the menu button's x.
    items()->removeForItemListLayer(Items::COIN);
    closeCloseUp();
    EXPECT_FLOAT_EQ(panel->getPositionX(), bar()->getMenuButton()->getPositionX());
}

TEST_F(ItemViewLayerTest, ClosingRefreshesTheBarsThumbnails) {
    startGame();
    give({Items::MIXER, Items::KEY});
    openCloseUp(Items::KEY);
    EXPECT_EQ(bar()->getSlotImage(1)->getPicture(), "Mixer_close.png.png");
    markUsedInMemory(Items::STRAWBERRY);       // the mixer's picture follows the strawberry
    closeCloseUp();
    EXPECT_EQ(bar()->getSlotImage(1)->getPicture(), "Mixer_complate.png.png");
}

TEST_F(ItemViewLayerTest, AnItemUsedUpInItsCloseUpLeavesTheBarWhenItCloses) {
    startGame();
    give({Items::KEY, Items::COIN});
    openCloseUp(Items::KEY);
    markUsedInMemory(Items::KEY);
    // Marking the key as used does not touch the bar by itself. The slot empties when close() is
    // called, with no frame run in between, and the coin stays in its own slot instead of moving
    // up.
    EXPECT_EQ(slots()[0], Items::KEY);
    openView()->close();
    EXPECT_EQ(slots()[0], 0);
    EXPECT_EQ(slots()[1], Items::COIN);
}

// During a switch the outgoing close-up may go after the incoming one came: the flag stays up while
// either lives, and the open view is the newest.
TEST_F(ItemViewLayerTest, TheFlagStaysUpWhileAnyCloseUpLives) {
    startGame();
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    // Both views are added by hand, so that neither replaces the other and the two live side by
    // side.
    ItemViewLayer* first = ItemViewLayer::createWithItemType(Items::KEY);
    ItemViewLayer* second = ItemViewLayer::createWithItemType(Items::COIN);
    content->addChild(first);
    content->addChild(second);
    frames(1);
    EXPECT_EQ(openView(), second);
    second->removeFromParent();
    EXPECT_TRUE(GameManager::getInstance()->isItemViewOpen);
    // Removing the newest view does not make the older one the open view again: there is none,
    // although the flag stays up until the first has gone too.
    EXPECT_EQ(openView(), nullptr);
    first->removeFromParent();
    EXPECT_FALSE(GameManager::getInstance()->isItemViewOpen);
}

TEST_F(ItemViewLayerTest, ACloseUpOpenWhenTheSceneGoesLowersTheFlag) {
    startGame();
    give({Items::KEY});
    openCloseUp(Items::KEY);
    run(SceneManager::TITLE);
    // Draining the pool and running two frames lets the old scene go, and its close-up with it,
    // before the flag is read.
    engine::AutoreleasePool::current().drain();
    frames(2);
    EXPECT_EQ(openView(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewOpen);
}
