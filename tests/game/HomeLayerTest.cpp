// The hub room: what each of its sixteen hot spots opens, the walk to the street behind the curtain, and
// the pictures on its walls, which follow the records through the first playthrough and the hunt.
#include <map>
#include <set>
#include <string>

#include "PlayFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/aids/BonusListLayer.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/HomeLayer.h"
#include "game/scenes/GameScene.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;
using Bonus = BonusListLayer;

// Indexed by the hub's face number, so the order is fixed: 0 is the front wall and 3 the left. The
// names serve as the first half of the "face/name" keys below.
constexpr const char* kFaceNames[] = {"front", "right", "back", "left"};

}  // namespace

// Tests reach a state of the hub in two ways. hubOn writes the records first and then starts a
// game on them; other tests write records during play and pop a view, which makes the hub refresh.
// The helpers look nodes up below a single wall, because picture names such as "bread" occur on
// more than one.
class HomeLayerTest : public PlayFixture {
protected:
    // The hub lies at the bottom of the view stack, with close-ups and rooms pushed on top of it,
    // so it is found here whatever is open. The result is null if the bottom view is of another
    // class.
    HomeLayer* hub(GameScene* game) { return dynamic_cast<HomeLayer*>(game->getStack().front().get()); }

    // A returning player's hub on a fresh start of `records`.
    HomeLayer* hubOn(const Records& records) {
        // The order matters: the old run ends, the records of the previous case are wiped, the new
        // ones are written, and only then does the game start, so the hub is built from exactly
        // these records.
        restartPlay();
        ProgressManager::getInstance()->resetAllData();
        write(records);
        return hub(runReturningGame());
    }

    // Turns the hub to `face` with the right button, letting each slide end.
    static void turnTo(HomeLayer* home, int face) {
        // Goes round in one direction until the wall is reached, so `face` must be a wall the hub
        // can turn to, or the loop never ends. A hub already facing it does not move.
        while (home->currentFace != face) {
            home->switchThePoint(ObjectLayer::RIGHT);
            testing_support::advance(0.25);
        }
    }
    // Searching below the given wall keeps a node of the same name on another wall from being
    // returned.
    static engine::Button* target(HomeLayer* home, int face, const char* name) {
        return home->find<engine::Button>(name, home->faces[face].get());
    }
    static std::string topView(GameScene* game) { return GameInspector::className(*game->getTopView()); }

    // "face/name" of every switched picture that shows.
    static std::set<std::string> shownPictures(HomeLayer* home) {
        // Looks at the pictures of all walls, also those turned away, since each node's own flag
        // is read: a new game lists "left/up" while the front wall is faced. Being a set, it
        // compares without regard to order.
        std::set<std::string> shown;
        for (const HomeLayer::Picture& picture : HomeLayer::pictures()) {
            if (home->find<engine::Node>(picture.name, home->faces[picture.face].get())->isVisible()) {
                shown.insert(std::string(kFaceNames[picture.face]) + "/" + picture.name);
            }
        }
        return shown;
    }
};

TEST_F(HomeLayerTest, EveryHotSpotOpensItsView) {
    struct Case {
        int face;
        const char* node;
        const char* opens;
    };
    // Listed wall by wall, so the hub turns only when the wall changes. The forklift and the witch
    // lead to the same view. The street is not here because it opens behind a curtain, with a test
    // of its own.
    const Case cases[] = {
        {0, "post", "PostView"},          {0, "house", "GirlTakePic"},       {0, "entotsu", "Entotsu"},
        {0, "giraffe", "Giraffe"},        {0, "sign", "Sign"},               {0, "box", "ToolBox"},
        {1, "elephant", "TrashView"},     {1, "atm", "AtmView"},             {2, "drawer", "BlueDrawerView"},
        {2, "iceMachine", "IceMachine"},  {2, "rabbit", "RabbitBasket"},     {2, "iceman", "IceMan"},
        {3, "vendingMachine", "VendingMachine"}, {3, "forklift", "Forklift"}, {3, "witch", "Forklift"},
        {3, "horse", "UnicornView"},
    };
    GameScene* game = runReturningGame();
    HomeLayer* home = hub(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // The wall must be in front before the tap, as the tap goes to the place on the screen
        // where the node lies.
        turnTo(home, c.face);
        tapNode(target(home, c.face, c.node));
        // The whole stack is compared, so a tap that opened two views, or replaced the hub, would
        // fail too.
        EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", c.opens}));
        testing_support::advance(0.3);
        while (game->getStack().size() > 1) game->removeObjectLayer();
        testing_support::advance(0.3);
        // Stops the test if the hub is not alone again, since the following cases would otherwise
        // tap on a view left open.
        ASSERT_EQ(viewNames(game), std::vector<std::string>{"HomeLayer"});
    }
}

// What the walls draw leads where it is live: a tap on the middle of every switched picture reaches the
// target of the view that deals with it (pictures take no taps; the topmost target under the point does).
TEST_F(HomeLayerTest, EveryPictureLiesOnTheTargetOfItsView) {
    // Each key is a picture as "face/name", each value the button that must lie under its middle.
    // Several pictures share a button: all five on the right wall belong to the elephant.
    const std::map<std::string, const char*> targets = {
        {"front/bread", "giraffe"}, {"front/fork", "giraffe"}, {"front/hungry", "house"}, {"front/photo", "house"},
        {"front/mark", "sign"}, {"front/doorKnob", "house"},
        {"right/cutter", "elephant"}, {"right/money", "elephant"}, {"right/open_box", "elephant"},
        {"right/pizzaCutter", "elephant"}, {"right/open_trash", "elephant"},
        {"back/bread_hand", "iceman"}, {"back/carrot", "rabbit"}, {"back/ice", "iceMachine"}, {"back/bread_rabbit", "rabbit"},
        {"left/broom", "witch"}, {"left/open", "forklift"}, {"left/down", "forklift"}, {"left/up", "forklift"},
        {"left/match", "forklift"}, {"left/peel", "witch"}, {"left/witch", "witch"}, {"left/pet", "vendingMachine"},
        {"left/bread", "forklift"}, {"left/unicorn_bread", "horse"}, {"left/unicorn_carrot", "horse"},
    };
    GameScene* game = runReturningGame();
    HomeLayer* home = hub(game);
    // Equal sizes here, and every key found in the loop, together mean that the table and the
    // hub's pictures match one to one; a picture added to the hub fails until it gets a row.
    ASSERT_EQ(targets.size(), HomeLayer::pictures().size());
    for (const HomeLayer::Picture& picture : HomeLayer::pictures()) {
        const std::string key = std::string(kFaceNames[picture.face]) + "/" + picture.name;
        SCOPED_TRACE(key);
        engine::Node* face = home->faces[picture.face].get();
        const engine::Rect box = home->find<engine::Node>(picture.name, face)->getBoundingBox();
        const engine::Vec2 middle{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        std::string hit;
        // There is no break on purpose: children come in drawing order, so the last button
        // containing the point is the topmost, the one a tap would reach. Pictures are passed over
        // by the cast, and if no button matches, `hit` stays empty and the comparison fails.
        for (const engine::Node* child : face->getChildren()) {
            if (dynamic_cast<const engine::Button*>(child) && child->getBoundingBox().containsPoint(middle)) {
                hit = child->getName();
            }
        }
        ASSERT_TRUE(targets.count(key));
        EXPECT_EQ(hit, targets.at(key));
    }
}

TEST_F(HomeLayerTest, TheHouseOpensOnceTheSignIsPaintedAndNotBefore) {
    GameScene* game = runReturningGame();
    HomeLayer* home = hub(game);
    engine::Node* photo = home->find<engine::Node>("photo", home->faces[0].get());
    EXPECT_TRUE(photo->isVisible());
    tapNode(target(home, 0, "house"));
    EXPECT_EQ(topView(game), "GirlTakePic");

    // The three lists of a record are the items obtained, the items used and the conditions
    // completed. Here the red roller counts as used, which is what paints the sign.
    write({{}, {Items::ROLLER_RED}, {}});
    game->removeObjectLayer();            // the hub refreshes
    testing_support::advance(0.3);
    EXPECT_FALSE(photo->isVisible());
    // One record changes three things together: the photo goes, the mark appears, and the same
    // button now opens the house instead of the girl's view.
    EXPECT_TRUE(home->find<engine::Node>(ObjectName::MARK, home->faces[0].get())->isVisible());
    tapNode(target(home, 0, "house"));
    EXPECT_EQ(topView(game), "SweetHouse");
}

TEST_F(HomeLayerTest, TheStreetIsReachedBehindABlackCurtain) {
    GameScene* game = runReturningGame();
    HomeLayer* home = hub(game);
    turnTo(home, 1);
    // Empties the list of effects, so that the sounds of turning the hub are not counted with the
    // walk.
    effectFiles();
    tapNode(target(home, 1, "street"));
    EXPECT_EQ(effects(), (std::vector<Effect>{{SoundManager::fileName::WALK_LEAVES, 1.0f}}));
    EXPECT_FALSE(game->getFooter()->isVisible()) << "the buttons go while the curtain is up";
    EXPECT_FALSE(tapGetsThrough()) << "the curtain swallows taps";

    // The checks close in on the moments from both sides. The street is pushed between 0.7 and 0.8
    // s after the tap, while all is black; the buttons return between 1.45 and 1.55 s, when the
    // curtain has gone.
    testing_support::advance(0.7);
    EXPECT_EQ(viewNames(game), std::vector<std::string>{"HomeLayer"}) << "still black, the hub behind";
    testing_support::advance(0.1);
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "Street"}));
    testing_support::advance(0.65);
    EXPECT_FALSE(game->getFooter()->isVisible());
    testing_support::advance(0.1);
    EXPECT_TRUE(game->getFooter()->isVisible());
    EXPECT_TRUE(tapGetsThrough());
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "Street"})) << "one walk, one street";
}

TEST_F(HomeLayerTest, TheWallsShowWhatThePlayerHasDone) {
    // Items used by the end of the first playthrough. Both hunt cases build on this list, so they
    // differ only in what the hunt itself adds.
    const std::vector<int> firstPlaythroughDone = {Items::ROLLER_RED, Items::BREAD, Items::CANDY, Items::DUMBBELL,
                                                   Items::CUTTER, Items::MONEY, Items::CARROT, Items::KEY,
                                                   Items::CANDY_BROKEN, Items::BROOM, Items::COIN};
    const std::vector<int> hunt = {Progress::GAME_CLEAR, Progress::CANDLES_LIT, Progress::ICE_MACHINE_UNLOCK,
                                   Progress::GIRL_SUITCASE_UNLOCK};
    struct Case {
        const char* state;
        Records records;
        std::set<std::string> shown;
    };
    // Each case expects the complete set, so a picture that shows wrongly fails as surely as a
    // missing one. The cutter is an example: with the dumbbell used it appears in the open bin,
    // and in the halfway case, where it has been obtained, it is gone while "right/open_trash"
    // stays.
    const Case cases[] = {
        {"a new game", {},
         {"front/fork", "front/photo", "right/pizzaCutter", "left/up", "left/match", "left/witch"}},
        {"the suitcase opened: the witch holds the peel", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}},
         {"front/fork", "front/photo", "right/pizzaCutter", "left/up", "left/match", "left/witch", "left/peel"}},
        {"bin open, its cutter still inside", {{}, {Items::DUMBBELL}, {}},
         {"front/fork", "front/photo", "right/pizzaCutter", "right/open_trash", "right/cutter", "left/up",
          "left/match", "left/witch"}},
        {"halfway: sign painted, elephant paid, broom given, coin spent",
         {{Items::CUTTER},
          {Items::DUMBBELL, Items::CUTTER, Items::CANDY, Items::ROLLER_RED, Items::MONEY, Items::CARROT, Items::BROOM,
           Items::COIN},
          {Progress::ICE_MACHINE_UNLOCK, Progress::GIRL_SUITCASE_UNLOCK}},
         {"front/fork", "front/hungry", "front/mark", "front/doorKnob", "right/money", "right/open_box",
          "right/open_trash", "back/carrot", "back/ice", "left/broom", "left/up", "left/match", "left/witch",
          "left/pet"}},
        {"the cage down and open, the bread inside, the witch gone",
         {{Items::FORK, Items::MATCH_BOX, Items::WATER},
          {Items::ROLLER_RED, Items::BROOM, Items::CANDY_BROKEN, Items::KEY},
          {Progress::CANDLES_LIT}},
         {"front/hungry", "front/mark", "right/pizzaCutter", "left/open", "left/down", "left/bread"}},
        {"the hunt begins: five figures to see",
         {{Items::FORK, Items::MATCH_BOX, Items::WATER}, firstPlaythroughDone, hunt},
         {"front/bread", "front/mark", "front/doorKnob", "right/open_box", "right/open_trash", "back/bread_hand",
          "back/ice", "back/bread_rabbit", "left/open", "left/down", "left/bread", "left/unicorn_bread"}},
        {"the hunt: those five found, the elephant paid again",
         {{Items::FORK, Items::MATCH_BOX, Items::WATER, Bonus::LOCATION_GIRAFFE, Bonus::LOCATION_ICE_MAN,
           Bonus::LOCATION_UNICORN, Bonus::LOCATION_RABBIT_BASKET, Bonus::LOCATION_CAGE},
          [&] {
              // The eleven items of the first playthrough plus the second money make twelve. The
              // first money is in the list already but no longer shows on the wall at the start of
              // the hunt; "right/money" comes back only with this second one.
              std::vector<int> used;
              used.reserve(firstPlaythroughDone.size() + 1);
              used.insert(used.end(), firstPlaythroughDone.begin(), firstPlaythroughDone.end());
              used.push_back(Items::MONEY_2);
              return used;
          }(),
          hunt},
         {"front/mark", "front/doorKnob", "right/money", "right/open_box", "right/open_trash", "back/carrot",
          "back/ice", "left/open", "left/down", "left/unicorn_carrot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Every case gets a new game, so no picture can be left over from the case before.
        HomeLayer* home = hubOn(c.records);
        EXPECT_EQ(shownPictures(home), c.shown);
        // The refresh runs each time the hub shows again, so it has to set pictures from the
        // records rather than toggle them; a toggle would flip the set here.
        home->loadLayer();
        EXPECT_EQ(shownPictures(home), c.shown) << "a second refresh changes nothing";
    }
}

// The characters on the walls wear the faces their close-ups give them: one mood shown at a time, or none.
TEST_F(HomeLayerTest, TheCharactersFacesFollowTheRecords) {
    // NONE is an outcome of its own: the unicorn shows no mood until the game is cleared, whereas
    // the giraffe and the elephant ask from the start.
    enum Shown { NONE, ASKING, GLAD };
    struct Case {
        const char* state;
        Records records;
        int face;
        const char* node;
        Shown shown;
    };
    const Records huntStart = {{}, {}, {Progress::GAME_CLEAR}};
    // What changes a mood differs by character. The witch still asks while the broom is merely
    // obtained and is glad once it is used; for the giraffe, obtaining the fork is enough.
    const Case cases[] = {
        {"the witch, her broom still missing", {{Items::BROOM}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}, 3, "witch", ASKING},
        {"the witch, the broom given", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}}, 3, "witch", GLAD},
        {"the giraffe with the fork", {}, 0, "giraffeMood", ASKING},
        {"the giraffe, the fork taken", {{Items::FORK}}, 0, "giraffeMood", GLAD},
        {"the elephant wanting money", {}, 1, "elephantMood", ASKING},
        {"the elephant paid", {{Items::PIZZA_CUTTER}, {Items::MONEY}}, 1, "elephantMood", GLAD},
        {"the unicorn before the hunt", {}, 3, "unicornMood", NONE},
        {"the unicorn hungry in the hunt", huntStart, 3, "unicornMood", ASKING},
        {"the unicorn fed", {{Bonus::LOCATION_UNICORN}, {}, {Progress::GAME_CLEAR}}, 3, "unicornMood", GLAD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        HomeLayer* home = hubOn(c.records);
        // The group is found first because "asking" and "glad" are names each character uses; a
        // search from the wall could return another one's face.
        engine::Node* group = home->find<engine::Node>(c.node, home->faces[c.face].get());
        // Both nodes are checked in every case, so ASKING also demands that "glad" is hidden, and
        // NONE that neither shows.
        EXPECT_EQ(home->find<engine::Node>("asking", group)->isVisible(), c.shown == ASKING);
        EXPECT_EQ(home->find<engine::Node>("glad", group)->isVisible(), c.shown == GLAD);
    }
}

// The open cage on the left wall holds the loaf the boy left; in the hunt the figure the hunt counts there.
TEST_F(HomeLayerTest, TheCagesSpotShowsTheLoafAndInTheHuntTheFigure) {
    struct Case {
        const char* state;
        Records records;
        bool figure;
    };
    // In both cases the broken candy and the key are used, which has the cage down and open. In
    // the second the bread has been taken, yet the spot still shows, because the cleared game puts
    // the figure there.
    const Case cases[] = {
        {"the cage opened, the bread still in it", {{}, {Items::CANDY_BROKEN, Items::KEY}, {}}, false},
        {"the hunt", {{Items::BREAD}, {Items::CANDY_BROKEN, Items::KEY, Items::BREAD}, {Progress::GAME_CLEAR}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        HomeLayer* home = hubOn(c.records);
        // One node serves for both the loaf and the figure, so visibility alone cannot tell them
        // apart and the picture it carries is compared.
        auto* spot = home->find<engine::ImageView>(ObjectName::BREAD, home->faces[3].get());
        EXPECT_TRUE(spot->isVisible());
        EXPECT_EQ(spot->getPicture() == HomeLayer::CAGE_GINGER_PICTURE, c.figure) << spot->getPicture();
    }
}

TEST_F(HomeLayerTest, APoppedViewLeavesTheHubRefreshed) {
    GameScene* game = runReturningGame();
    HomeLayer* home = hub(game);
    turnTo(home, 3);
    open(game, "VendingMachine");
    // Written while the vending machine covers the hub; a change of records by itself does not
    // reach the walls.
    write({{}, {Items::COIN}, {}});
    engine::Node* bottle = home->find<engine::Node>("pet", home->faces[3].get());
    EXPECT_FALSE(bottle->isVisible()) << "the hub is refreshed when it shows again, not before";
    game->removeObjectLayer();
    // No time is advanced after the pop, so the refresh must happen within removeObjectLayer
    // itself and not at the end of a slide.
    EXPECT_TRUE(bottle->isVisible());
    // A refresh updates the pictures without turning the hub, so the player comes back to the wall
    // the view was opened from.
    EXPECT_EQ(home->currentFace, 3) << "back to the wall it was left on";
    EXPECT_TRUE(home->faces[3]->isVisible());
}
