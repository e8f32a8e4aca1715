// The view base: turning between faces, the input block that goes with its view, item and gingerbread
// pick-ups with the full-bar notice, close, and the logged look-ups.
#include "PlayFixture.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/CsvConstants.h"
#include "game/constants/MessageConstants.h"
#include "game/framework/FrameLayer.h"
#include "game/framework/ItemListLayer.h"

namespace {

namespace Keys = CsvConstants::Keys;
// The distance a face travels in a turn: a new face starts at +640 or -640 and ends at 0.
constexpr float kWidth = 640;

// The faces that are visible, as indices.
std::vector<int> visibleFaces(const ObjectLayer* view) {
    // Indices come out in ascending order whatever the direction of the turn, so a left turn from
    // face 0 gives {0, 3} while both faces are showing.
    std::vector<int> shown;
    for (size_t i = 0; i < view->faces.size(); ++i) {
        if (view->faces[i]->isVisible()) shown.push_back(static_cast<int>(i));
    }
    return shown;
}

}  // namespace

class ObjectLayerTest : public PlayFixture {
protected:
    // Both pointers are fetched anew on each call. Tests that run several cases call SetUp again
    // for a fresh game, so nothing taken from the previous game or hub may be used after that.
    void SetUp() override {
        PlayFixture::SetUp();
        game = runReturningGame();
        hub = game->getTopView();
    }
    // Looks in the first face and gives null if the node is missing or is not a widget. Callers
    // use the result unchecked, so the name must exist in the view's scene.
    engine::Widget* widgetOf(ObjectLayer* view, const char* name) {
        return dynamic_cast<engine::Widget*>(view->findNode(name, view->faces[0].get()));
    }
    GameScene* game = nullptr;
    ObjectLayer* hub = nullptr;
};

// The expected faces count from face 0 of four. Five left turns, for example, go 3, 2, 1, 0, 3, so
// the index has to wrap below zero as well as above three.
TEST_F(ObjectLayerTest, TurnsWrapRoundAndLeaveOnlyTheNewFaceVisible) {
    using D = ObjectLayer::Direction;
    const struct {
        std::vector<D> turns;
        int face;
    } cases[] = {
        {{D::LEFT}, 3},
        {{D::RIGHT}, 1},
        {{D::LEFT, D::RIGHT}, 0},
        {{D::RIGHT, D::RIGHT, D::RIGHT}, 3},
        {{D::RIGHT, D::RIGHT, D::RIGHT, D::RIGHT}, 0},
        {{D::LEFT, D::LEFT, D::LEFT, D::LEFT, D::LEFT}, 3},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(hub->faces.size(), 4u);
        for (D turn : c.turns) {
            hub->switchThePoint(turn);
            // Longer than the 0.2 s slide, so each turn has finished and its input block is gone
            // before the next one starts.
            testing_support::advance(0.25);
        }
        EXPECT_EQ(hub->currentFace, c.face) << c.turns.size() << " turns";
        EXPECT_EQ(visibleFaces(hub), std::vector<int>{c.face});
        // A face that left earlier was put a screen width to the side, so after four right turns
        // face 0 is back at 0 only if the turn sets its position again.
        EXPECT_EQ(hub->faces[c.face]->getPositionX(), 0);
    }
}

// The new face starts one screen width off on the side it comes from and eases in over switchDuration;
// currentFace changes at once.
TEST_F(ObjectLayerTest, TheNewFaceSlidesInFromItsSide) {
    const struct {
        ObjectLayer::Direction direction;
        int next;
        float start;
    } cases[] = {{ObjectLayer::RIGHT, 1, kWidth}, {ObjectLayer::LEFT, 3, -kWidth}};
    for (const auto& c : cases) {
        SetUp();
        hub->switchThePoint(c.direction);
        EXPECT_EQ(hub->currentFace, c.next);
        // The old face stays visible while it slides out, and is hidden only when the slide ends.
        EXPECT_EQ(visibleFaces(hub), (std::vector<int>{0, c.next}));
        EXPECT_EQ(hub->faces[c.next]->getPositionX(), c.start);
        // At 60 frames a second 3 frames are 0.05 s, a quarter of the slide. The eased part is 0.5
        // * (2 * 0.25)^2 = 0.125, which leaves 640 * 7 / 8 = 560 to go.
        testing_support::frames(3);     // a quarter of 0.2 s: ease-in-out at rate 2 has gone an eighth
        EXPECT_NEAR(hub->faces[c.next]->getPositionX(), c.start * 7 / 8, 0.5);
        testing_support::frames(3);     // half-way: one half
        EXPECT_NEAR(hub->faces[c.next]->getPositionX(), c.start / 2, 0.5);
        // The two faces move in step, one screen width apart: at half-way they stand at 320 and
        // -320 for a right turn.
        EXPECT_NEAR(hub->faces[0]->getPositionX(), -c.start / 2, 0.5);
        // Frame 11 of 12: the easing leaves 1/72 of the way, about 9 units, so the check against 0
        // has room to spare.
        testing_support::frames(5);     // just before 0.2 s: still sliding
        EXPECT_NE(hub->faces[c.next]->getPositionX(), 0);
        testing_support::frames(1);
        EXPECT_EQ(hub->faces[c.next]->getPositionX(), 0);
        EXPECT_EQ(hub->faces[0]->getPositionX(), -c.start);
        EXPECT_EQ(visibleFaces(hub), std::vector<int>{c.next});
    }
}

TEST_F(ObjectLayerTest, TapsAreSwallowedDuringTheSlide) {
    hub->switchThePoint(ObjectLayer::RIGHT);
    EXPECT_FALSE(tapGetsThrough());
    // The slide takes 12 frames. The block must hold through the 11th and be gone on the 12th,
    // together with the end of the movement.
    testing_support::frames(11);
    EXPECT_FALSE(tapGetsThrough());
    testing_support::frames(1);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(ObjectLayerTest, AViewWithOneFaceDoesNotTurn) {
    ObjectLayer* view = open(game, "PlayTestView");
    // Clears the lines logged while the view was opened, so the count below is that of the refused
    // turn.
    engine::LogBook::takeNew();
    view->switchThePoint(ObjectLayer::RIGHT);
    EXPECT_EQ(view->currentFace, 0);
    EXPECT_TRUE(view->faces[0]->isVisible());
    // A refused turn must not leave an input block behind, as there is no slide to end it.
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_EQ(newLogLines("a turn needs two faces").size(), 1u);
}

TEST_F(ObjectLayerTest, TouchBlockEndsAfterItsTime) {
    hub->touchBlock(0.5f);
    // A transparent (110, 0, 0) layer over the whole screen, above everything.
    std::vector<BaseLayer*> blocks = plainLayers();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->getFillColor(), engine::Color4B({110, 0, 0, 0}));
    EXPECT_EQ(blocks[0]->getContentSize(), engine::Size(2000, 2000));
    // With its size of 2000 the layer reaches from x = -500 to 1500, well past both sides of the
    // 640 wide view.
    EXPECT_EQ(blocks[0]->getPosition(), engine::Vec2(-500, 0));
    EXPECT_EQ(blocks[0]->getGlobalZOrder(), 1000);
    EXPECT_EQ(blocks[0]->getLocalZOrder(), 1000);
    testing_support::advance(0.45);
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_EQ(hub->getTouchBlockCount(), 1u);
    testing_support::advance(0.1);
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_EQ(hub->getTouchBlockCount(), 0u);
}

TEST_F(ObjectLayerTest, TouchBlockGoesWithTheViewThatMadeIt) {
    // The reference keeps the view alive after the game removes it, so its block count can still
    // be read at the end.
    engine::RefPtr<ObjectLayer> view(open(game, "PlayTestView"));
    view->touchBlock(5);
    view->touchBlock(3);
    EXPECT_EQ(plainLayers().size(), 2u);
    // Much shorter than either block's time, so the blocks can only have gone because their view
    // was removed. Each call made a layer of its own, and both have to go.
    testing_support::advance(0.1);
    game->removeObjectLayer();
    EXPECT_TRUE(plainLayers().empty());
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_EQ(view->getTouchBlockCount(), 0u);
}

TEST_F(ObjectLayerTest, BlockIgnoresInputAndHidesTheButtonsForItsTime) {
    // Called on the class and not on a view, so unlike touchBlock it is not tied to one view's
    // count. It also takes the footer away for the same time.
    ObjectLayer::block(1.0f);
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_FALSE(game->getFooter()->isVisible());
    testing_support::advance(1.05);
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_TRUE(game->getFooter()->isVisible());
}

TEST_F(ObjectLayerTest, RemoveSelfAfterPopsTheViewOnlyWhileItIsOnTop) {
    ObjectLayer* first = open(game, "PlayTestView");
    first->removeSelfAfter(0.5f);
    testing_support::advance(0.55);
    EXPECT_EQ(viewNames(game), std::vector<std::string>{"HomeLayer"});

    // The second half of the test: this view's time runs out while another lies over it. Popping
    // the top then would remove the wrong view, so the whole stack must stay as it was.
    ObjectLayer* below = open(game, "PlayTestView");
    below->removeSelfAfter(0.5f);
    open(game, "PlayTestView");
    testing_support::advance(0.55);
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "PlayTestView", "PlayTestView"}))
        << "a view under another one is not popped in its place";
}

TEST_F(ObjectLayerTest, APickUpOfAnItemAlreadyGotIsHidden) {
    // The item is marked as got before the view opens. The coin is not marked and stays visible,
    // which shows that each pick-up goes by its own item.
    setCell(CsvConstants::FileName::ITEM, ItemManager::CARD, Keys::Item::IS_GET, "1");
    ObjectLayer* view = open(game, "PlayTestView");
    EXPECT_FALSE(widgetOf(view, "card")->isVisible());
    EXPECT_TRUE(widgetOf(view, "coin")->isVisible());
}

TEST_F(ObjectLayerTest, TappingAPickUpFadesItAndPutsTheItemIntoTheBar) {
    ObjectLayer* view = open(game, "PlayTestView");
    engine::Widget* card = widgetOf(view, "card");
    tapNode(card);
    // Touch goes off with the tap itself, before the fade, so a second tap cannot start the
    // pick-up again.
    EXPECT_FALSE(card->isTouchEnabled());
    EXPECT_FALSE(tapGetsThrough());
    EXPECT_FALSE(isGot(ItemManager::CARD)) << "the item comes once the fade is done";
    testing_support::frames(11);    // just before the 0.2 s fade and block end
    EXPECT_GT(card->getOpacity(), 0);
    // The sum over both views asks for exactly one block, whichever of them holds it.
    EXPECT_EQ(hub->getTouchBlockCount() + view->getTouchBlockCount(), 1u);
    EXPECT_FALSE(isGot(ItemManager::CARD));
    testing_support::advance(0.25);
    EXPECT_EQ(card->getOpacity(), 0);
    EXPECT_TRUE(isGot(ItemManager::CARD));
    // The bar starts empty and its slots count from 1, so the card lands in slot 1.
    EXPECT_EQ(game->getItemList()->findSlot(ItemManager::CARD), 1);
}

TEST_F(ObjectLayerTest, AFullBarRefusesAPickUpWithTheNotice) {
    ObjectLayer* view = open(game, "PlayTestView");
    const int six[] = {ItemManager::BREAD, ItemManager::BROOM, ItemManager::CANDY,
                       ItemManager::CUTTER, ItemManager::DRIVER, ItemManager::FORK};
    for (int item : six) game->getItemList()->addItem(item, false);
    // Stops the test if the bar is not full, because the tap would then be an ordinary pick-up and
    // no notice would come.
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 6);

    engine::Widget* card = widgetOf(view, "card");
    tapNode(card);
    FrameLayer* notice = shownNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getFrameType(), FrameLayer::OK_ONLY);
    engine::Node* picture = notice->getFrame()->getChildByName("item");
    EXPECT_TRUE(picture && picture->isVisible()) << "the full-bar message picture";
    EXPECT_EQ(view->getTouchBlockCount(), 1u);

    testing_support::advance(0.5);
    // The refusal's block ends by itself. The card must then be as it was before the tap, visible,
    // opaque and touchable, so that it can be taken once there is room.
    EXPECT_EQ(view->getTouchBlockCount(), 0u);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(card->isTouchEnabled());
    EXPECT_EQ(card->getOpacity(), 255);
    EXPECT_FALSE(isGot(ItemManager::CARD));
}

// A gingerbread shows only after the clear and only until it is found.
TEST_F(ObjectLayerTest, GingerbreadShowsAfterTheClearUntilFound) {
    // All four combinations: only cleared and not yet found shows the gingerbread. One marked as
    // found before the clear stays hidden too.
    const struct {
        bool cleared, found, visible;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        SetUp();
        if (c.cleared) complete(ProgressManager::GAME_CLEAR);
        // Gingerbread finds are kept in the same table and column as picked-up items, under the
        // location's id.
        if (c.found) setCell(CsvConstants::FileName::ITEM, BonusListLayer::LOCATION_GIRAFFE, Keys::Item::IS_GET, "1");
        ObjectLayer* view = open(game, "PlayTestView");
        EXPECT_EQ(widgetOf(view, "ginger")->isVisible(), c.visible) << c.cleared << c.found;
    }
}

TEST_F(ObjectLayerTest, TappingAGingerbreadRecordsTheFind) {
    // Without the clear the gingerbread would be hidden and there would be nothing to tap.
    complete(ProgressManager::GAME_CLEAR);
    ObjectLayer* view = open(game, "PlayTestView");
    engine::Widget* ginger = widgetOf(view, "ginger");
    const int before = BonusListLayer::getGingerCount();
    tapNode(ginger);
    EXPECT_FALSE(ginger->isTouchEnabled());
    EXPECT_FALSE(tapGetsThrough());
    testing_support::advance(0.25);
    EXPECT_EQ(BonusListLayer::getGingerCount(), before + 1);
    EXPECT_EQ(ginger->getOpacity(), 0);
    // Once it has been found nothing may go on running on the node, neither the fade nor any other
    // action.
    EXPECT_EQ(ginger->getNumberOfRunningActions(), 0u);
}

TEST_F(ObjectLayerTest, CloseCallsBackAtOnceAndFreesTheTaps) {
    // Set beforehand so that the check at the end shows close clearing the flag, and not a flag
    // that was false all along.
    GameManager::isTouch = true;
    int calls = 0;
    hub->close([&calls] { ++calls; });
    // Checked without advancing time: the callback has to run inside close, not on a later frame.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(hub->inputTimer, -1000);
    EXPECT_FALSE(GameManager::isTouch);
}

TEST_F(ObjectLayerTest, MissingNodesAreLoggedWithTheSceneFile) {
    ObjectLayer* view = open(game, "PlayTestView");
    engine::LogBook::takeNew();
    EXPECT_EQ(view->findNode("nothing"), nullptr);
    EXPECT_EQ(newLogLines("PlayTestView.csb: missing node 'nothing'").size(), 1u);

    engine::Widget* standIn = view->findWidget("nowhere", view->faces[0].get());
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->getName(), "nowhere");
    EXPECT_EQ(newLogLines("PlayTestView.csb: missing node 'nowhere'").size(), 1u);
    EXPECT_EQ(view->find<engine::Node>("nowhere", view->faces[0].get()), standIn) << "found again, no new line";
    EXPECT_TRUE(newLogLines("missing node").empty());
}
