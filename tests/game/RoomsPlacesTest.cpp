// The places: the sweet room's pictures over the story and its round table opening by itself once; the
// sweet house lighting the witch's way; the street's pictures and links; the branch's trade; the second
// street starting the ending (and fading the music out) only in the first playthrough; the look-only
// views showing a picture and taking no tap.
#include <map>

#include "RoomFixture.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/furniture/Corn.h"
#include "game/rooms/places/Branch.h"
#include "game/rooms/places/Street2.h"
#include "game/rooms/places/SweetRoom.h"
#include "game/scenes/GameScene.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;

}  // namespace

class RoomsPlacesTest : public RoomFixture {
protected:
    void TearDown() override {
        Corn::currentScrewFlgs[0] = Corn::currentScrewFlgs[1] = true;
        RoomFixture::TearDown();
    }
    // A fresh disk holding `records`, and a new play scene on it.
    void restartWith(const Records& records) {
        restartFresh();
        write(records);
        game = runReturningGame();
    }
    // Pushes a view as a tap would; the switch sound is left out of the effects that follow.
    ObjectLayer* push(const char* className) {
        ObjectLayer* view = openAs(game, className);
        effectFiles();
        return view;
    }
    // Unlike PlayFixture::node, no stand-in: a node missing from the face fails the test and gives null.
    static engine::Node* node(ObjectLayer* view, const std::string& name) {
        engine::Node* found = view->findNode(name, view->faces[0].get());
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Node name → shown, for every name of `expected`, with each emitter running exactly when shown.
    static void expectShown(ObjectLayer* view, const std::map<std::string, bool>& expected) {
        for (const auto& [name, shown] : expected) {
            engine::Node* found = node(view, name);
            if (!found) continue;
            EXPECT_EQ(found->isVisible(), shown) << name;
            if (auto* emitter = dynamic_cast<engine::ParticleEmitter*>(found)) {
                EXPECT_EQ(emitter->isActive(), shown) << name << " burns exactly when shown";
            }
        }
    }
};

// --- The sweet room -------------------------------------------------------------------------------------

TEST_F(RoomsPlacesTest, TheSweetRoomShowsWhatTheRecordsSayThroughTheStoryAndTheHunt) {
    const std::vector<int> lit = {Items::BROOM, Items::HAND, Items::MATCH, Items::HAMMER, Items::WATER};
    const std::vector<int> forked = {Items::BROOM, Items::HAND, Items::MATCH, Items::HAMMER, Items::WATER, Items::FORK};
    const std::vector<int> hunted = {Items::BROOM, Items::HAND, Items::MATCH, Items::HAMMER, Items::WATER,
                                     Items::FORK, Items::CANDY_BROKEN, Items::OLEO};
    struct Case {
        const char* what;
        Records records;
        std::map<std::string, bool> shown;
    };
    const Case cases[] = {
        {"first visit", {},
         {{"broom", true}, {"candy", false}, {"cat", false}, {"witch", false}, {"hand", true}, {"oleo", true},
          {"open", false}, {"dome", true}, {"pizza_fireplace", true}, {"rip", false}, {"witch_broom", false},
          {"particle_fireplace", true}, {"scale", true}, {"1", false}, {"2", false}, {"3", false}, {"4", false}}},
        {"candles lit, the witch in",
         {{}, lit, {Progress::FIREPLACE_PIZZA_PEEL, Progress::CANDLES_LIT}},
         {{"broom", false}, {"candy", false}, {"cat", true}, {"witch", true}, {"hand", false}, {"open", true},
          {"dome", false}, {"pizza_fireplace", false}, {"rip", false}, {"witch_broom", true},
          {"particle_fireplace", false}, {"scale", false}, {"1", true}, {"4", true}}},
        {"the witch driven off by the fork",
         {{}, forked, {Progress::FIREPLACE_PIZZA_PEEL, Progress::CANDLES_LIT, Progress::CIRCLE_TABLE_SHOWN}},
         {{"candy", true}, {"cat", false}, {"witch", false}, {"rip", true}, {"witch_broom", false}, {"scale", true},
          {"1", false}, {"2", false}, {"3", false}, {"4", false}}},
        {"the hunt, the second broom still by the fire",
         {{}, hunted, {Progress::CANDLES_LIT, Progress::CIRCLE_TABLE_SHOWN, Progress::GAME_CLEAR}},
         {{"broom", true}, {"candy", false}, {"cat", true}, {"witch", true}, {"oleo", false}, {"rip", false},
          {"witch_broom", false}, {"scale", false}, {"1", false}}},
        {"the hunt, the second broom given back",
         {{}, {Items::BROOM, Items::FORK, Items::MATCH, Items::BROOM_2},
          {Progress::CANDLES_LIT, Progress::CIRCLE_TABLE_SHOWN, Progress::GAME_CLEAR}},
         {{"broom", false}, {"witch", true}, {"witch_broom", true}, {"rip", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWith(c.records);
        ObjectLayer* room = push("SweetRoom");
        expectShown(room, c.shown);
        // Refreshed twice it shows the same, and a burning fire is not restarted.
        room->loadLayer();
        expectShown(room, c.shown);
    }
}

// What a place draws on a target leads where the target leads: the middle of each switched picture lies
// on that target (the topmost one under the point), so a tap on the broom opens the fireplace, a tap on
// the hungry girl the door.
TEST_F(RoomsPlacesTest, EachPictureLiesOnTheTargetThatLeadsToIt) {
    struct Case {
        const char* view;
        const char* picture;
        const char* target;
    };
    const Case cases[] = {
        {"SweetHouse", "girl", "door"},          {"SweetHouse", "doorknob", "door"},
        {"SweetRoom", "broom", "fireplace"},     {"SweetRoom", "hand", "fireplace"},
        {"SweetRoom", "pizza_fireplace", "fireplace"}, {"SweetRoom", "oleo", "fireplace"},
        {"SweetRoom", "candy", "table"},         {"SweetRoom", "dome", "table"},
        {"SweetRoom", "open", "table"},          {"SweetRoom", "witch_broom", "witch"},
        {"Street", "item", "branch"},            {"Street", "break", "corn"},
        {"Street", "1", "corn"},                 {"Street", "2", "corn"},
        {"Street2", "bread", "touch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + "/" + c.picture);
        restartWith({});
        ObjectLayer* view = push(c.view);
        engine::Node* face = view->faces[0].get();
        const engine::Rect box = view->find<engine::Node>(c.picture, face)->getBoundingBox();
        const engine::Vec2 middle{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        std::string hit;
        for (const engine::Node* child : face->getChildren()) {
            if (dynamic_cast<const engine::Widget*>(child) && child->getName() != "" &&
                static_cast<const engine::Widget*>(child)->isTouchEnabled() && child->getBoundingBox().containsPoint(middle)) {
                hit = child->getName();
            }
        }
        EXPECT_EQ(hit, c.target);
    }
}

TEST_F(RoomsPlacesTest, TheSweetRoomOpensItsHotSpots) {
    restartWith({{}, {Items::MATCH}, {Progress::CANDLES_LIT}});
    for (const auto& [spot, next] : std::vector<std::pair<const char*, const char*>>{
             {"table", "CircleTableView"}, {"drawer", "YellowDrawerView"}, {"ice", "StickIce"},
             {"fireplace", "FireplaceView"}, {"witch", "Witch"}}) {
        SCOPED_TRACE(spot);
        ObjectLayer* room = push("SweetRoom");
        tapNode(widget(room, spot));
        testing_support::frames(1);
        EXPECT_EQ(topView(), next);
        game->removeObjectLayer(2);
        testing_support::advance(0.3);
    }
    // Without the witch in front of it, the scale.
    restartWith({});
    ObjectLayer* room = push("SweetRoom");
    tapNode(widget(room, "scale"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "Scale");
}

// The fork drives the witch off: once her view has gone, the round table opens by itself 0.1 s later,
// and never again once it has been shown.
TEST_F(RoomsPlacesTest, TheRoundTableOpensBySelfOnceAfterTheFork) {
    restartWith({{}, {Items::MATCH, Items::HAMMER}, {Progress::CANDLES_LIT}});
    push("SweetRoom");
    push("Witch");
    markUsed(Items::FORK);
    game->removeObjectLayer();
    testing_support::advance(0.08);
    EXPECT_EQ(topView(), "SweetRoom");
    testing_support::advance(0.04);
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "SweetRoom", "CircleTableView"}));
    testing_support::advance(0.5);
    EXPECT_TRUE(isComplete(Progress::CIRCLE_TABLE_SHOWN));
    ASSERT_EQ(topView(), "CircleTable");

    game->removeObjectLayer(2);
    testing_support::advance(1.0);
    EXPECT_EQ(topView(), "SweetRoom") << "shown once: it stays put";
    push("Scale");
    game->removeObjectLayer();
    testing_support::advance(1.0);
    EXPECT_EQ(topView(), "SweetRoom");
}

// Loaded twice before the delay is out (built, then a view above it comes and goes), the room still opens
// one table view; a room entered with the fork used and the table not yet shown opens it too.
TEST_F(RoomsPlacesTest, TheRoundTableOpensOnceWhenTheRoomIsLoadedTwiceInTheDelay) {
    restartWith({{}, {Items::MATCH, Items::FORK}, {Progress::CANDLES_LIT}});
    ObjectLayer* room = push("SweetRoom");
    room->loadLayer();
    room->loadLayer();
    testing_support::advance(0.15);
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "SweetRoom", "CircleTableView"}));
    testing_support::advance(0.5);
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "SweetRoom", "CircleTableView", "CircleTable"}));
}

// A view opened from the table view within its delay stays on top: the table waits until the table view
// is on top again.
TEST_F(RoomsPlacesTest, TheRoundTableNeverOpensOverAViewOpenedInTheDelay) {
    restartWith({{}, {Items::MATCH, Items::FORK}, {Progress::CANDLES_LIT}});
    push("CircleTableView");
    push("PizzaSweetRoom");
    testing_support::advance(0.5);
    EXPECT_EQ(topView(), "PizzaSweetRoom");
    EXPECT_FALSE(isComplete(Progress::CIRCLE_TABLE_SHOWN));
    game->removeObjectLayer();
    testing_support::advance(1.0);
    EXPECT_EQ(topView(), "CircleTable");
    EXPECT_TRUE(isComplete(Progress::CIRCLE_TABLE_SHOWN));
}

// --- The sweet house ------------------------------------------------------------------------------------

TEST_F(RoomsPlacesTest, TheSweetHouseLightsTheWitchsWayOnceTheMatchIsUsed) {
    struct Case {
        const char* what;
        Records records;
        bool knob, girl, lit;
    };
    const Case cases[] = {
        {"the sign just painted", {{}, {Items::ROLLER_RED}, {}}, false, true, false},
        {"the knob fitted", {{}, {Items::ROLLER_RED, Items::CANDY}, {}}, true, true, false},
        {"the candles lit inside", {{}, {Items::ROLLER_RED, Items::CANDY, Items::MATCH}, {}}, true, true, true},
        {"the girl fed", {{}, {Items::ROLLER_RED, Items::CANDY, Items::MATCH, Items::BREAD}, {}}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWith(c.records);
        ObjectLayer* house = push("SweetHouse");
        EXPECT_EQ(node(house, "doorknob")->isVisible(), c.knob);
        EXPECT_EQ(node(house, "girl")->isVisible(), c.girl);
        EXPECT_EQ(isComplete(Progress::CANDLES_LIT), c.lit);
    }

    // As played: the match is spent at the table inside, and backing out to the house completes it.
    restartWith({{}, {Items::ROLLER_RED, Items::CANDY}, {}});
    push("SweetHouse");
    tapNode(widget(game->getTopView(), "door"));
    testing_support::frames(1);
    ASSERT_EQ(topView(), "SweetHouseDoor");
    push("SweetRoom");
    markUsed(Items::MATCH);
    game->removeObjectLayer();
    EXPECT_FALSE(isComplete(Progress::CANDLES_LIT)) << "not from the door";
    game->removeObjectLayer();
    EXPECT_TRUE(isComplete(Progress::CANDLES_LIT));

    tapNode(widget(game->getTopView(), "entotsu"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "Entotsu");
}

// --- The street -----------------------------------------------------------------------------------------

TEST_F(RoomsPlacesTest, TheStreetShowsTheStandTheChildrenAndTheSpatulaFromTheRecords) {
    struct Case {
        const char* what;
        Records records;
        bool screwsLeft[2];
        std::map<std::string, bool> shown;
    };
    const Case cases[] = {
        {"first visit", {}, {true, true},
         {{"item", true}, {"break", false}, {"boy", false}, {"girl", false}, {"oleo", false}, {"1", true}, {"2", true}}},
        {"the spatula fetched, one screw out", {{Items::PHOTOLER}, {}, {}}, {false, true},
         {{"item", false}, {"1", false}, {"2", true}}},
        {"the boy freed and the girl fed", {{}, {Items::KEY, Items::BREAD}, {}}, {true, true},
         {{"boy", true}, {"girl", true}, {"break", false}}},
        {"the screws out, the oil poured, the candles' drawer still shut",
         {{}, {Items::KEY, Items::BREAD, Items::DRIVER, Items::OLEO}, {}}, {false, false},
         {{"break", true}, {"oleo", true}, {"boy", true}, {"girl", true}, {"1", false}, {"2", false}}},
        {"screws in place but the driver used (a new run)", {{}, {Items::DRIVER}, {}}, {true, true},
         {{"break", true}, {"1", false}, {"2", false}}},
        {"the oil poured and the candles' drawer opened: the children gone home",
         {{}, {Items::KEY, Items::BREAD, Items::DRIVER, Items::OLEO}, {Progress::YELLOW_DRAWER_CENTER_UNLOCK}},
         {false, false}, {{"boy", false}, {"girl", false}, {"oleo", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWith(c.records);
        Corn::currentScrewFlgs[0] = c.screwsLeft[0];
        Corn::currentScrewFlgs[1] = c.screwsLeft[1];
        expectShown(push("Street"), c.shown);
    }
}

TEST_F(RoomsPlacesTest, TheStreetLeadsToTheBranchAndTheCornStandAndShowsAScrewTakenThere) {
    ObjectLayer* street = push("Street");
    tapNode(widget(street, "branch"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "Branch");
    game->removeObjectLayer();

    tapNode(widget(street, "corn"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "CornView");
    Corn::currentScrewFlgs[1] = false;   // taken out in the stand's close-up
    game->removeObjectLayer();
    expectShown(street, {{"1", true}, {"2", false}});
}

// --- The branch -----------------------------------------------------------------------------------------

TEST_F(RoomsPlacesTest, TheMagicHandFetchesTheSpatulaFromTheBranch) {
    markGot(Items::FORK);
    markGot(Items::MATCH_BOX);   // the spatula is the hand's last catch
    holdForgettingSounds(Items::MAGIC_HAND);
    ObjectLayer* branch = push("Branch");
    engine::Widget* item = widget(branch, "item");
    engine::Node* action = node(branch, "action");
    EXPECT_EQ(action->getOpacity(), 0);

    const double start = now();
    tapNode(item);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(GameManager::getInstance()->isButtonsHidden);
    EXPECT_EQ(effectFiles(), std::vector<std::string>{SoundManager::fileName::GREATE});
    runUntil(start + 1.9);
    EXPECT_EQ(action->getOpacity(), 255) << "the hand reached and holds";
    EXPECT_FALSE(isGot(Items::PHOTOLER));
    runUntil(start + 2.05);
    EXPECT_TRUE(isGot(Items::PHOTOLER));
    EXPECT_TRUE(ItemManager::getInstance()->isUse(Items::MAGIC_HAND)) << "everything fetched: the hand is spent";
    // From 2 s the spatula and the hand fade out over 0.2 s; input is back at 2.2 s.
    runUntil(start + 2.15);
    EXPECT_TRUE(blocked()) << "for 2.2 s";
    runUntil(start + 2.17);
    EXPECT_GT(item->getOpacity(), 0);
    EXPECT_GT(action->getOpacity(), 0);
    runUntil(start + 2.25);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(item->getOpacity(), 0);
    EXPECT_EQ(action->getOpacity(), 0);
}

TEST_F(RoomsPlacesTest, TheBranchIgnoresAnyOtherItemAndGivesTheSpatulaOnce) {
    for (int other : {static_cast<int>(Items::NONE), static_cast<int>(Items::HAND), static_cast<int>(Items::MAGIC)}) {
        SCOPED_TRACE(other);
        restartWith({});
        if (other != Items::NONE) holdForgettingSounds(other);
        ObjectLayer* branch = push("Branch");
        tapNode(widget(branch, "item"));
        EXPECT_FALSE(blocked());
        EXPECT_TRUE(effectFiles().empty());
        testing_support::advance(2.5);
        EXPECT_FALSE(isGot(Items::PHOTOLER));
        EXPECT_EQ(node(branch, "action")->getOpacity(), 0);
    }

    // Fetched: the faded stand takes no second trade before the view is refreshed.
    restartWith({});
    holdForgettingSounds(Items::MAGIC_HAND);
    ObjectLayer* branch = push("Branch");
    tapNode(widget(branch, "item"));
    testing_support::advance(2.5);
    ItemManager::getInstance()->closeItemViewLayer();
    testing_support::advance(0.5);
    ASSERT_TRUE(isGot(Items::PHOTOLER));
    effectFiles();
    tapNode(widget(branch, "item"));
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(effectFiles().empty());
    game->removeObjectLayer();
    EXPECT_FALSE(widget(push("Branch"), "item")->isVisible());
}

// --- The second street ----------------------------------------------------------------------------------

TEST_F(RoomsPlacesTest, TheSecondStreetStartsTheEndingOnceThePhoneIsSolved) {
    ObjectLayer* street = push("Street2");
    tapNode(widget(street, "touch"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "StreetPhoneView");
    EXPECT_FALSE(node(street, "bread")->isVisible());

    // Back from the solved lock (its three views removed at once), the street starts the ending.
    push("StreetPhone");
    push("StreetPhoneInput");
    complete(Progress::STREET_PHONE_UNLOCK);
    ASSERT_TRUE(audio->isMusicPlaying());
    const float volume = audio->getMusicVolume();
    const double start = now();
    game->removeObjectLayer(3);
    EXPECT_TRUE(blocked()) << "all input stops at once";
    EXPECT_TRUE(game->getTopView() == street);
    testing_support::advance(3.9);
    EXPECT_EQ(topView(), "Street2");
    EXPECT_TRUE(blocked());
    testing_support::advance(0.2);
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "Street2", "Ending"}));
    EXPECT_TRUE(dynamic_cast<Street2*>(street)->isEndingStarted());
    // Refreshed again it does not start a second one.
    street->loadLayer();
    // The music fades out over 6 s in ten steps 0.6 s apart, a tenth of its volume each, and stops at the
    // ninth, at 4.8 s.
    runUntil(start + 4.75);
    EXPECT_TRUE(audio->isMusicPlaying()) << "still fading";
    EXPECT_NEAR(audio->getMusicVolume(), volume * 0.2f, 1e-4) << "eight steps down, at 0 s to 4.2 s";
    runUntil(start + 4.85);
    EXPECT_FALSE(audio->isMusicPlaying()) << "stopped at the ninth step";
    testing_support::advance(4.5);
    const std::vector<std::string> views = viewNames(game);
    EXPECT_EQ(std::count(views.begin(), views.end(), "Ending"), 1);
}

TEST_F(RoomsPlacesTest, TheSecondStreetNeverStartsTheEndingInTheHunt) {
    restartWith({{}, {}, {Progress::STREET_PHONE_UNLOCK, Progress::GAME_CLEAR}});
    ObjectLayer* street = push("Street2");
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(node(street, "bread")->isVisible()) << "a figure waits at the phone box";
    testing_support::advance(6);
    EXPECT_EQ(topView(), "Street2");
    EXPECT_FALSE(dynamic_cast<Street2*>(street)->isEndingStarted());
    tapNode(widget(street, "touch"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "StreetPhoneView");

    markUsed(Items::PHONE);
    game->removeObjectLayer();
    EXPECT_FALSE(node(street, "bread")->isVisible());
    EXPECT_FALSE(blocked());
}

// --- The views that only show a picture -----------------------------------------------------------------

namespace {

// A visible, touchable widget under `node` (the face itself included), or null.
const engine::Node* findHotSpot(const engine::Node* node) {
    if (!node->isVisible()) return nullptr;
    if (auto* widget = dynamic_cast<const engine::Widget*>(node); widget && widget->isTouchEnabled()) return node;
    for (const engine::Node* child : node->getChildren()) {
        if (const engine::Node* found = findHotSpot(child)) return found;
    }
    return nullptr;
}

}  // namespace

TEST_F(RoomsPlacesTest, TheLookOnlyViewsShowTheirPictureAndTakeNoTap) {
    for (const char* name : {"Entotsu", "StickIce", "PizzaSweetRoom", "PizzaCase", "TrashImage", "UnicornSign",
                             "BlueDrawerSign"}) {
        SCOPED_TRACE(name);
        restartWith({});
        ObjectLayer* view = push(name);
        ASSERT_EQ(view->faces.size(), 1u);
        const engine::Node* face = view->faces[0].get();
        EXPECT_TRUE(face->isVisibleInTree());
        // A picture, not an empty face: the clue's picture covers the whole view.
        ASSERT_GE(face->getChildrenCount(), 1u);
        const auto* picture = dynamic_cast<const engine::ImageView*>(face->getChildren()[0]);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->getPicture().empty());
        EXPECT_FLOAT_EQ(picture->getContentSize().width, 640);
        EXPECT_FLOAT_EQ(picture->getContentSize().height, 736);
        const engine::Node* spot = findHotSpot(face);
        EXPECT_EQ(spot, nullptr) << "hot spot '" << (spot ? spot->getName() : "") << "'";

        effectFiles();
        for (engine::Vec2 point : {engine::Vec2{320, 568}, engine::Vec2{160, 400}, engine::Vec2{480, 800}}) tapAt(point);
        testing_support::advance(0.5);
        EXPECT_EQ(topView(), name);
        EXPECT_TRUE(effectFiles().empty());
    }
}
