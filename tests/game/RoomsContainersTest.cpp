// The containers: the locked boxes and the drawer cabinets opening their lock views, then opening by
// themselves after the lock is solved (1 s, 0.9 s) and again by a tap on later visits; the cash machine's
// own sounds; the hunt's second items; the sweet-house door with its knob; the cage with its key.
#include "RoomFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/containers/DrawerCabinet.h"
#include "game/rooms/containers/LockedBox.h"
#include "game/rooms/containers/SweetHouseDoor.h"
#include "game/scenes/GameScene.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;
using Sound = SoundManager::fileName;

using Effect = PlayFixture::Effect;

// One row drives a box through both box tests: the view to push, the lock view its lid leads to,
// the condition that lock completes, the condition the box completes itself, its contents, and the
// opening sound with its volume.
struct BoxCase {
    const char* view;
    const char* lock;
    Progress::ConditionType unlock;
    Progress::ConditionType opened;
    // The order matters: the tests take, or mark as already got, the first entry, and expect a
    // second one to stay. Only the suitcase has two, so every row needs at least one.
    std::vector<std::pair<const char*, int>> contents;   // node, item
    Effect sound;
    // True when an open lid stops taking touches. False means the lid stays touchable and a
    // further tap simply changes nothing.
    bool lidLocksWhenOpen;
};

const BoxCase kBoxes[] = {
    {"ToolBox", "ToolBoxInput", Progress::TOOL_BOX_UNLOCK, Progress::TOOL_BOX_OPEN,
     {{"item", Items::ROLLER_WHITE}}, {Sound::OPEN_RANGE, 1.0f}, false},
    {"TreasureBox", "TreasureBoxInput", Progress::TREASURE_BOX_UNLOCK, Progress::TREASURE_BOX_OPEN,
     {{"item", Items::HAMMER}}, {Sound::DOOR_OPEN_LIGHT, 1.0f}, false},
    {"PostView", "PostInput", Progress::POST_UNLOCK, Progress::POST_OPEN,
     {{"item", Items::DUMBBELL}}, {Sound::OPEN_RANGE, 0.5f}, true},
    {"GirlSuitcase", "GirlSuitcaseInput", Progress::GIRL_SUITCASE_UNLOCK, Progress::GIRL_SUITCASE_OPEN,
     {{"item", Items::STRAWBERRY}, {"chocolate", Items::CHOCOLATE}}, {Sound::DOOR_OPEN_LIGHT, 0.5f}, true},
};

// One drawer of a cabinet. The two sounds are kept apart because a drawer may sound different when
// tapped open and when it opens after its lock: the cash machine's top slot plays DRAWER_OPEN at
// 0.4 on a tap but INSERT_COIN at 0.8 by itself.
struct DrawerCase {
    const char* lock;
    Progress::ConditionType unlock;
    Progress::ConditionType opened;
    int item;
    Effect tapOpen;
    Effect selfOpen;
};
// The position in the list is the drawer's number less one: drawers[0] is the drawer that
// getButton(1), isOpen(1) and getItemNode(1) speak of. Rows must therefore stay in top to bottom
// order.
struct CabinetCase {
    const char* view;
    std::vector<DrawerCase> drawers;
};

const Effect kDrawerOpen{Sound::DRAWER_OPEN, 0.4f};
// Used in both directions: the cash machine's bottom compartment plays it on opening and again on
// shutting.
const Effect kLocker{Sound::LOCKER, 0.3f};
const Effect kShutLight{Sound::DOOR_CLOSE_LIGHT, 1.0f};

const CabinetCase kCabinets[] = {
    {"YellowDrawer",
     {{"YellowDrawerInputTop", Progress::YELLOW_DRAWER_TOP_UNLOCK, Progress::YELLOW_DRAWER_TOP_OPEN, Items::MAGIC,
       kDrawerOpen, kDrawerOpen},
      {"YellowDrawerInputCenter", Progress::YELLOW_DRAWER_CENTER_UNLOCK, Progress::YELLOW_DRAWER_CENTER_OPEN,
       Items::DRIVER, kDrawerOpen, kDrawerOpen},
      {"YellowDrawerInputBottom", Progress::YELLOW_DRAWER_BOTTOM_UNLOCK, Progress::YELLOW_DRAWER_BOTTOM_OPEN,
       Items::KEY, kDrawerOpen, kDrawerOpen}}},
    {"BlueDrawer",
     {{"BlueDrawerInputTop", Progress::BLUE_DRAWER_TOP_UNLOCK, Progress::BLUE_DRAWER_TOP_OPEN, Items::CARROT,
       kDrawerOpen, kDrawerOpen},
      {"BlueDrawerInputCenter", Progress::BLUE_DRAWER_CENTER_UNLOCK, Progress::BLUE_DRAWER_CENTER_OPEN, Items::CARD,
       kDrawerOpen, kDrawerOpen},
      {"BlueDrawerInputBottom", Progress::BLUE_DRAWER_BOTTOM_UNLOCK, Progress::BLUE_DRAWER_BOTTOM_OPEN, Items::COIN,
       kDrawerOpen, kDrawerOpen}}},
    {"Atm",
     {{"AtmInputTop", Progress::ATM_TOP_UNLOCK, Progress::ATM_TOP_OPEN, Items::MONEY, kDrawerOpen,
       {Sound::INSERT_COIN, 0.8f}},
      {"AtmInputBottom", Progress::ATM_BOTTOM_UNLOCK, Progress::ATM_BOTTOM_OPEN, Items::MIXER, kLocker, kLocker}}},
};

}  // namespace

// The tests work through the play scene in the fixture's game pointer: they set conditions and
// item states, push a view by its class name, tap its nodes and step the time by hand. Sounds are
// checked by draining effects(), so a bare effects() call drops what was heard so far and the next
// check sees only later sounds.
class RoomsContainersTest : public RoomFixture {
protected:
    // A fresh disk and play scene, for the next case of a table.
    void restartGame() {
        // The order counts: the state is reset first, then a game is started on it. The game
        // pointer is replaced here, so a test must push its views again after this call instead of
        // keeping pointers from the round before.
        restartFresh();
        game = runReturningGame();
    }

    // Opens a view as a tap would, one frame on; the sounds so far stay among the effects.
    template <class T = ObjectLayer>
    T* push(const char* className) {
        // T has to be the class that the name creates, or a base of it. The default suffices where
        // a test only looks up child nodes; the box, cabinet and door tests name the class to ask
        // for its lid, drawers or door.
        return openAs<T>(game, className);
    }
    // The lock view on top was solved: its lock condition is complete and it goes, as a lock does.
    void solveTopLock(std::initializer_list<Progress::ConditionType> unlocks) {
        // The conditions must be complete before the lock view goes, because the view underneath
        // looks at them when it loads again on the removal. The other way round it would load with
        // the lock still unsolved and no opening would start.
        for (Progress::ConditionType unlock : unlocks) complete(unlock);
        game->removeObjectLayer();
    }
    // A drawer button near its corner, beside the item an open drawer shows in its middle.
    static void tapBeside(engine::Widget* button) { tapAt(button->convertToWorldSpace({12, 12})); }
};

// --- Locked boxes ---------------------------------------------------------------------------------------

TEST_F(RoomsContainersTest, ABoxOpensItsLockUntilSolvedThenOpensBySelfOneSecondAfterReturning) {
    for (const BoxCase& box : kBoxes) {
        SCOPED_TRACE(box.view);
        restartGame();
        auto* view = push<LockedBox>(box.view);
        EXPECT_FALSE(view->isLidOpen());
        EXPECT_FALSE(view->showsLockOpen()) << "a box not yet solved shows its lock shut";
        for (const auto& [node, item] : box.contents) EXPECT_FALSE(widget(view, node)->isVisible()) << node;

        tapNode(view->getLid());
        testing_support::frames(1);
        ASSERT_EQ(topView(), box.lock);
        effects();

        solveTopLock({box.unlock});
        EXPECT_TRUE(isComplete(box.opened)) << "completed at once, on the load";
        EXPECT_TRUE(view->showsLockOpen()) << "the lock shows open from the return on";
        testing_support::advance(0.95);
        EXPECT_FALSE(view->isLidOpen());
        EXPECT_TRUE(effects().empty());
        testing_support::advance(0.1);
        EXPECT_TRUE(view->isLidOpen());
        EXPECT_EQ(effects(), std::vector<Effect>{box.sound});
        for (const auto& [node, item] : box.contents) EXPECT_TRUE(widget(view, node)->isVisible()) << node;

        // Loaded again (a view above it goes): nothing more plays.
        push(box.lock);
        game->removeObjectLayer();
        testing_support::advance(1.5);
        EXPECT_EQ(countOf(effectFiles(), box.sound.file), 0);

        tapNode(widget(view, box.contents[0].first));
        testing_support::advance(0.3);
        EXPECT_TRUE(isGot(box.contents[0].second));
    }
}

// On a later visit the lid shows shut; one tap opens it without the lock, showing only what is left.
TEST_F(RoomsContainersTest, AnOpenedBoxShowsShutOnReentryAndOneTapOpensIt) {
    for (const BoxCase& box : kBoxes) {
        SCOPED_TRACE(box.view);
        restartGame();
        complete(box.unlock);
        complete(box.opened);
        markGot(box.contents[0].second);
        auto* view = push<LockedBox>(box.view);
        EXPECT_FALSE(view->isLidOpen());
        EXPECT_TRUE(view->showsLockOpen()) << "a shut lid over a solved lock never looks locked again";
        effects();

        tapNode(view->getLid());
        testing_support::frames(1);
        EXPECT_EQ(topView(), box.view) << "no lock view";
        EXPECT_TRUE(view->isLidOpen());
        EXPECT_EQ(effects(), std::vector<Effect>{box.sound});
        EXPECT_FALSE(widget(view, box.contents[0].first)->isVisible()) << "taken already";
        if (box.contents.size() > 1) {
            EXPECT_TRUE(widget(view, box.contents[1].first)->isVisible());
        }

        // An open lid: the post box and the suitcase take no more taps, the others ignore them.
        EXPECT_EQ(view->getLid()->isTouchEnabled(), !box.lidLocksWhenOpen);
        tapNode(view->getLid());
        testing_support::frames(1);
        EXPECT_TRUE(effects().empty());
        EXPECT_TRUE(view->isLidOpen());
    }
}

// Each state a box's nodes show has a picture of its own: the shut box is not the open one, the shut
// lock not the sprung one; an item inside is a button drawn by the item's own picture, so what shows
// is what a tap takes.
TEST_F(RoomsContainersTest, EveryStateOfABoxHasItsOwnPicture) {
    auto pictureOf = [](engine::Node* node) -> std::string {
        if (auto* image = dynamic_cast<engine::ImageView*>(node)) return image->getPicture();
        if (auto* button = dynamic_cast<engine::Button*>(node)) return button->getNormalPicture();
        return "";
    };
    for (const BoxCase& box : kBoxes) {
        SCOPED_TRACE(box.view);
        restartGame();
        auto* view = push<LockedBox>(box.view);
        const std::string shut = pictureOf(node(view, "lid_shut"));
        const std::string open = pictureOf(view->getLid()->getChildByName("open_inside"));
        EXPECT_FALSE(shut.empty());
        EXPECT_FALSE(open.empty());
        EXPECT_NE(shut, open);
        const std::string lock = pictureOf(node(view, "lock")), sprung = pictureOf(node(view, "lock_open"));
        EXPECT_FALSE(lock.empty());
        EXPECT_NE(lock, sprung);
        for (const auto& [name, item] : box.contents) {
            auto* pickUp = dynamic_cast<engine::Button*>(node(view, name));
            ASSERT_NE(pickUp, nullptr) << name;
            EXPECT_FALSE(pickUp->getNormalPicture().empty()) << name;
        }
    }
    for (const CabinetCase& cabinet : kCabinets) {
        restartGame();
        auto* view = push<DrawerCabinet>(cabinet.view);
        for (size_t i = 1; i <= cabinet.drawers.size(); ++i) {
            SCOPED_TRACE(std::string(cabinet.view) + " drawer " + std::to_string(i));
            const std::string k = std::to_string(i);
            auto* front = dynamic_cast<engine::Button*>(view->getButton(static_cast<int>(i)));
            ASSERT_NE(front, nullptr);
            EXPECT_FALSE(front->getNormalPicture().empty());
            EXPECT_NE(front->getNormalPicture(), pictureOf(node(view, k))) << "shut and open differ";
            EXPECT_NE(pictureOf(node(view, "lock" + k)), pictureOf(node(view, "lock_open" + k)));
        }
    }
}

// --- Drawer cabinets ------------------------------------------------------------------------------------

TEST_F(RoomsContainersTest, ADrawerOpensItsLockUntilSolvedThenOpensBySelfAfterReturning) {
    for (const CabinetCase& cabinet : kCabinets) {
        for (size_t i = 0; i < cabinet.drawers.size(); ++i) {
            const DrawerCase& drawer = cabinet.drawers[i];
            const int k = static_cast<int>(i) + 1;
            SCOPED_TRACE(std::string(cabinet.view) + " drawer " + std::to_string(k));
            restartGame();
            auto* view = push<DrawerCabinet>(cabinet.view);
            EXPECT_TRUE(view->isClose());
            EXPECT_FALSE(view->showsLockOpen(k));

            tapNode(view->getButton(k));
            testing_support::frames(1);
            ASSERT_EQ(topView(), drawer.lock);
            effects();

            solveTopLock({drawer.unlock});
            EXPECT_TRUE(isComplete(drawer.opened));
            EXPECT_TRUE(view->showsLockOpen(k));
            for (size_t j = 0; j < cabinet.drawers.size(); ++j) {
                if (j != i) {
                    EXPECT_FALSE(view->showsLockOpen(static_cast<int>(j) + 1)) << "drawer " << j + 1;
                }
            }
            testing_support::advance(0.85);
            EXPECT_TRUE(view->isClose());
            testing_support::advance(0.1);
            EXPECT_TRUE(view->isOpen(k));
            EXPECT_TRUE(view->getItemNode(k)->isVisible());
            EXPECT_EQ(effects(), std::vector<Effect>{drawer.selfOpen});

            tapNode(view->getItemNode(k));
            testing_support::advance(0.3);
            EXPECT_TRUE(isGot(drawer.item));
        }
    }
}

// Two locks solved before coming back: both drawers open in the same frame, the top one first.
TEST_F(RoomsContainersTest, TwoDrawersSolvedTogetherOpenTogetherTopFirst) {
    struct Case {
        const char* view;
        // Exactly two drawer numbers, counted from 1 and listed top first. The test solves them in
        // reverse and expects the openings in this order.
        std::vector<int> drawers;
        int locked;   // a drawer still locked, 0: none
    };
    for (const Case& c : {Case{"YellowDrawer", {1, 3}, 2}, Case{"BlueDrawer", {2, 3}, 1}, Case{"Atm", {1, 2}, 0}}) {
        SCOPED_TRACE(c.view);
        restartGame();
        // Looks up the row by the text of its name, since comparing two char pointers would
        // compare addresses. The result is dereferenced unchecked, so a case may only name a view
        // that stands in kCabinets.
        const CabinetCase& cabinet = *std::find_if(std::begin(kCabinets), std::end(kCabinets),
                                                   [&](const CabinetCase& k) { return k.view == std::string(c.view); });
        auto* view = push<DrawerCabinet>(c.view);
        // One real lock view has to be on top for solveTopLock to remove. The lower drawer's lock
        // serves for that, drawer 3 of the yellow chest for example; the upper drawer's condition
        // is completed without its lock ever being shown.
        tapNode(view->getButton(c.drawers.back()));
        testing_support::frames(1);
        effects();
        // Solved bottom first: the order of opening is the drawers' own.
        solveTopLock({cabinet.drawers[c.drawers[1] - 1].unlock, cabinet.drawers[c.drawers[0] - 1].unlock});
        testing_support::advance(0.85);
        EXPECT_TRUE(view->isClose());
        testing_support::advance(0.1);
        std::vector<Effect> expected;
        for (int k : c.drawers) {
            EXPECT_TRUE(view->isOpen(k)) << k;
            EXPECT_TRUE(view->getItemNode(k)->isVisible()) << k;
            // Collected in the drawers' order, k - 1 turning the number into an index. Only the
            // cash machine can reveal a wrong order, with INSERT_COIN at 0.8 before LOCKER at 0.3;
            // both chests expect the same sound twice.
            expected.push_back(cabinet.drawers[k - 1].selfOpen);
        }
        EXPECT_EQ(effects(), expected);
        // The cash machine has just two drawers, both open now, so it has no locked one to tap.
        if (c.locked == 0) continue;
        // A locked drawer tapped while others are open: they shut, its lock does not open.
        tapNode(view->getButton(c.locked));
        // The frame gives a lock view the time to appear, so the check of the top view really
        // shows that none was opened.
        testing_support::frames(1);
        EXPECT_TRUE(view->isClose());
        EXPECT_EQ(topView(), c.view);
    }
}

// With drawers already solved: a tap opens one (empty when its item was taken); while one is open, a tap
// on any drawer or beside them only shuts it.
TEST_F(RoomsContainersTest, AnOpenDrawerShutsOnAnyTapAndATakenItemLeavesItEmpty) {
    for (const CabinetCase& cabinet : kCabinets) {
        SCOPED_TRACE(cabinet.view);
        restartGame();
        // With the opened condition set as well, nothing opens by itself here and every opening
        // below comes from a tap.
        for (const DrawerCase& drawer : cabinet.drawers) {
            complete(drawer.unlock);
            complete(drawer.opened);
        }
        markGot(cabinet.drawers[0].item);
        auto* view = push<DrawerCabinet>(cabinet.view);
        EXPECT_TRUE(view->isClose()) << "shut at every opening of the view";
        effects();

        tapNode(view->getButton(1));
        // No frame is stepped in between: a solved drawer opens within the tap itself.
        EXPECT_TRUE(view->isOpen(1));
        EXPECT_FALSE(view->getItemNode(1)->isVisible()) << "its item was taken";
        EXPECT_EQ(effects(), std::vector<Effect>{cabinet.drawers[0].tapOpen});

        // The first tap on drawer 2 is spent on shutting drawer 1, so it takes a second one to
        // open drawer 2.
        tapNode(view->getButton(2));
        EXPECT_TRUE(view->isClose()) << "the tap shut drawer 1 and opened nothing";
        tapNode(view->getButton(2));
        EXPECT_TRUE(view->isOpen(2));
        EXPECT_TRUE(view->getItemNode(2)->isVisible());
        effects();

        tapFace(view, {320, 700});   // beside the drawers
        EXPECT_TRUE(view->isClose());
        EXPECT_FALSE(view->getItemNode(2)->isVisible());
        // Drawer 2 was the open one. In the cash machine that is the bottom compartment with its
        // locker sound, in the chests the common light one.
        const Effect shut = cabinet.view == std::string("Atm") ? kLocker : kShutLight;
        EXPECT_EQ(effects(), std::vector<Effect>{shut});
        tapFace(view, {320, 700});
        EXPECT_TRUE(effects().empty()) << "nothing to shut";
        EXPECT_EQ(topView(), cabinet.view);
    }
}

// The cash machine shuts each open compartment with its own sound; the chests with one sound for all.
TEST_F(RoomsContainersTest, ShuttingTwoOpenDrawersPlaysTheCabinetsOwnSounds) {
    struct Case {
        const char* view;
        // In the order they are heard. Two drawers are open in both cases, yet the yellow chest
        // expects a single sound.
        std::vector<Effect> shut;
    };
    for (const Case& c : {Case{"Atm", {kShutLight, kLocker}}, Case{"YellowDrawer", {kShutLight}}}) {
        SCOPED_TRACE(c.view);
        restartGame();
        const CabinetCase& cabinet = *std::find_if(std::begin(kCabinets), std::end(kCabinets),
                                                   [&](const CabinetCase& k) { return k.view == std::string(c.view); });
        // Only the locks are solved, not the opened conditions, so the view opens both drawers by
        // itself after being pushed. That is the way to get two open at once, since a tap while
        // one is open only shuts it.
        complete(cabinet.drawers[0].unlock);
        complete(cabinet.drawers[1].unlock);
        auto* view = push<DrawerCabinet>(c.view);
        // Past the 0.9 s delay, so both drawers are open before their opening sounds are dropped.
        testing_support::advance(1.0);
        ASSERT_TRUE(view->isOpen(1) && view->isOpen(2));
        effects();
        // Both items still lie in their drawers, so the tap has to miss the one in the middle of
        // drawer 1.
        tapBeside(view->getButton(1));
        EXPECT_TRUE(view->isClose());
        EXPECT_EQ(effects(), c.shut);
    }
}

// In the hunt the top blue drawer and the cash slot hold a second carrot and more money.
TEST_F(RoomsContainersTest, TheHuntsSecondItemsLieInTheBlueDrawerAndTheCashSlot) {
    // Each drawer is tried twice with its first item already used up: in the hunt the second item
    // must show, otherwise the drawer must open empty.
    struct Case {
        const char* view;
        int drawer;
        int first;
        int second;
        bool hunt;
        bool shown;
    };
    const Case cases[] = {
        {"BlueDrawer", 1, Items::CARROT, Items::CARROT_3, true, true},
        {"BlueDrawer", 1, Items::CARROT, Items::CARROT_3, false, false},
        {"Atm", 1, Items::MONEY, Items::MONEY_2, true, true},
        {"Atm", 1, Items::MONEY, Items::MONEY_2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + (c.hunt ? " in the hunt" : " in the first playthrough"));
        restartGame();
        const CabinetCase& cabinet = *std::find_if(std::begin(kCabinets), std::end(kCabinets),
                                                   [&](const CabinetCase& k) { return k.view == std::string(c.view); });
        for (const DrawerCase& drawer : cabinet.drawers) {
            complete(drawer.unlock);
            complete(drawer.opened);
        }
        // With the first item spent, whatever is visible in the drawer can only be the second one.
        markUsed(c.first);
        // This condition alone makes the difference between the two rows of a drawer.
        if (c.hunt) complete(Progress::GAME_CLEAR);
        auto* view = push<DrawerCabinet>(c.view);
        tapNode(view->getButton(c.drawer));
        ASSERT_TRUE(view->isOpen(c.drawer));
        EXPECT_EQ(view->getItemNode(c.drawer)->isVisible(), c.shown);
        if (!c.shown) continue;
        tapNode(view->getItemNode(c.drawer));
        testing_support::advance(0.3);
        EXPECT_TRUE(isGot(c.second));
        // Taking the item brings up the item view. It is closed and given half a second to go
        // before the drawer is tapped again.
        game->getItemList()->closeItemViewLayer();
        testing_support::advance(0.5);
        // The drawer is still open from the taking: the first tap shuts it, the second opens it
        // anew, now with both items gone.
        tapNode(view->getButton(c.drawer));
        tapNode(view->getButton(c.drawer));
        EXPECT_TRUE(view->isOpen(c.drawer));
        EXPECT_FALSE(view->getItemNode(c.drawer)->isVisible()) << "both taken";
    }
}

// Each row taps one node of a view seen from further off and names the view that must then be on
// top. The blue drawer's view has two such nodes, the chest and its sign, and each gets a fresh
// game so that no earlier close-up is in the way.
TEST_F(RoomsContainersTest, ApproachViewsOpenTheirCloseUps) {
    struct Case {
        const char* view;
        const char* node;
        const char* opens;
    };
    const Case cases[] = {
        {"YellowDrawerView", "obj", "YellowDrawer"},
        {"AtmView", "obj", "Atm"},
        {"BlueDrawerView", "drawer", "BlueDrawer"},
        {"BlueDrawerView", "sign", "BlueDrawerSign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.node);
        restartGame();
        ObjectLayer* view = push(c.view);
        tapNode(widget(view, c.node));
        testing_support::frames(1);
        EXPECT_EQ(topView(), c.opens);
    }
}

// --- The sweet-house door -------------------------------------------------------------------------------

TEST_F(RoomsContainersTest, TheDoorShowsTheKnobOnceFittedAndTheGirlWhileShesHungry) {
    struct Case {
        // Each row adds one item to the row before: the red roller brings the girl, the candy fits
        // the knob, the bread sends her away while the knob stays.
        std::vector<int> used;
        bool knob;
        bool girl;
    };
    const Case cases[] = {
        {{}, false, false},
        {{Items::ROLLER_RED}, false, true},
        {{Items::ROLLER_RED, Items::CANDY}, true, true},
        {{Items::ROLLER_RED, Items::CANDY, Items::BREAD}, true, false},
    };
    for (const Case& c : cases) {
        // The number of used items tells the rows apart, running from 0 to 3.
        SCOPED_TRACE(c.used.size());
        restartGame();
        for (int item : c.used) markUsed(item);
        // Set in every row, also in those without a knob, which shows that the knob follows the
        // used candy and not this condition.
        complete(Progress::SWEET_HOUSE_DOOR_OPEN);
        ObjectLayer* view = push("SweetHouseDoor");
        EXPECT_EQ(widget(view, "doorknob")->isVisible(), c.knob);
        EXPECT_EQ(widget(view, "girl")->isVisible(), c.girl);
    }
}

// The knob close-up takes the candy only; the door then opens by itself on return, under the block the
// fitting started, and the next tap walks into the sweet room behind a curtain.
TEST_F(RoomsContainersTest, TheCandyKnobOpensTheDoorByItselfAndTheOpenDoorLeadsIn) {
    auto* door = push<SweetHouseDoor>("SweetHouseDoor");
    tapNode(widget(door, "open"));
    testing_support::frames(1);
    ObjectLayer* knob = game->getTopView();
    ASSERT_EQ(topView(), "SweetHouseDoorKnob");

    for (int wrong : {int(Items::NONE), int(Items::KEY), int(Items::CARROT)}) {
        if (wrong != Items::NONE) holdForgettingSounds(wrong);
        tapNode(widget(knob, "obj"));
        testing_support::advance(0.5);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << wrong;
        EXPECT_EQ(widget(knob, "1")->getOpacity(), 0) << wrong;
    }
    holdForgettingSounds(Items::CANDY);
    tapNode(widget(knob, "obj"));
    EXPECT_TRUE(Items::getInstance()->isUse(Items::CANDY)) << "spent at once";
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    testing_support::advance(0.95);
    EXPECT_LT(widget(knob, "1")->getOpacity(), 255) << "fading in over 1 s";
    testing_support::advance(0.1);   // 1.05 s
    EXPECT_EQ(widget(knob, "1")->getOpacity(), 255);
    EXPECT_EQ(widget(knob, "2")->getOpacity(), 0);
    testing_support::advance(0.9);   // 1.95 s
    EXPECT_EQ(widget(knob, "2")->getOpacity(), 0) << "from 2 s";
    testing_support::advance(0.1);   // 2.05 s
    EXPECT_GT(widget(knob, "2")->getOpacity(), 0);
    testing_support::advance(0.4);   // 2.45 s
    EXPECT_TRUE(effects().empty());
    testing_support::advance(0.1);   // 2.55 s
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::DOOR_OPEN_LIGHT, 0.5f}}));
    testing_support::advance(0.5);   // 3.05 s
    EXPECT_EQ(widget(knob, "2")->getOpacity(), 255) << "faded in from 2 s to 3 s";
    EXPECT_EQ(topView(), "SweetHouseDoorKnob");
    testing_support::advance(0.9);   // 3.95 s
    EXPECT_EQ(topView(), "SweetHouseDoorKnob");
    testing_support::advance(0.1);   // 4.05 s: closed at 3 s, removed 1 s later
    ASSERT_EQ(topView(), "SweetHouseDoor");
    EXPECT_TRUE(isComplete(Progress::SWEET_HOUSE_DOOR_OPEN));
    EXPECT_TRUE(widget(door, "doorknob")->isVisible());
    EXPECT_FALSE(door->isDoorOpen());

    testing_support::advance(0.9);   // 4.95 s: the door opens 1 s after the load
    EXPECT_TRUE(effects().empty());
    testing_support::advance(0.1);   // 5.05 s
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::DOOR_OPEN_OLD, 1.0f}}));
    testing_support::advance(1.85);  // 6.9 s: fading open over 2 s
    EXPECT_FALSE(door->isDoorOpen());
    EXPECT_GT(widget(door, "open")->getOpacity(), 0);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "the knob's block lasts 7 s";
    testing_support::advance(0.15);  // 7.05 s
    EXPECT_TRUE(door->isDoorOpen());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "the 7 s block is over";

    tapNode(widget(door, "open"));
    testing_support::advance(0.7);
    EXPECT_EQ(topView(), "SweetHouseDoor") << "behind the curtain still";
    testing_support::advance(0.1);
    EXPECT_EQ(topView(), "SweetRoom");
}

// The fitted door fades open over 2 s from 1 s after the load with ease-in-out at rate 2 (slow, fast,
// slow), and the knob on the shut door fades out with it.
TEST_F(RoomsContainersTest, TheFittedDoorEasesOpenAndItsKnobFadesWithIt) {
    markUsed(Items::CANDY);
    const double start = now();
    auto* door = push<SweetHouseDoor>("SweetHouseDoor");
    const struct {
        double at;          // seconds after the load
        double open;        // how far the door is open: ease-in-out at rate 2 of the time through the fade
    } samples[] = {
        {0.95, 0},
        {1.5, testing_support::easeInOut(0.25, 2)},
        {2.0, 0.5},
        {2.5, testing_support::easeInOut(0.75, 2)},
        {3.05, 1},
    };
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.at);
        runUntil(start + sample.at);
        EXPECT_NEAR(widget(door, "open")->getOpacity(), 255 * sample.open, 2);
        EXPECT_NEAR(widget(door, "doorknob")->getOpacity(), 255 * (1 - sample.open), 2);
    }
    EXPECT_TRUE(door->isDoorOpen());
}

// A door whose knob is fitted opens on a tap once shut; the treasure box tapped from the open door shuts
// the door picture; without a knob the door leads to the knob close-up.
TEST_F(RoomsContainersTest, TheDoorTapsFollowTheKnobAndTheDoorPicture) {
    // The candy counts as spent and the door as opened before, so the view neither leads to the
    // knob close-up nor opens by itself.
    markUsed(Items::CANDY);
    complete(Progress::SWEET_HOUSE_DOOR_OPEN);
    auto* door = push<SweetHouseDoor>("SweetHouseDoor");
    EXPECT_FALSE(door->isDoorOpen()) << "shut at every opening of the view";
    effects();
    tapNode(widget(door, "open"));
    EXPECT_TRUE(door->isDoorOpen());
    // A tap plays DOOR_OPEN, whereas the opening by itself after fitting the knob plays
    // DOOR_OPEN_OLD.
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::DOOR_OPEN, 1.0f}}));
    EXPECT_EQ(topView(), "SweetHouseDoor");

    tapNode(widget(door, "box"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "TreasureBox");
    EXPECT_FALSE(door->isDoorOpen());
    game->removeObjectLayer();
    EXPECT_FALSE(door->isDoorOpen()) << "the return does not open it again";

    restartGame();
    // The roller without the candy gives a door with no knob and the girl standing there, so one
    // game can check both taps.
    markUsed(Items::ROLLER_RED);
    door = push<SweetHouseDoor>("SweetHouseDoor");
    tapNode(widget(door, "open"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "SweetHouseDoorKnob");
    game->removeObjectLayer();
    tapNode(widget(door, "girl"));
    testing_support::frames(1);
    EXPECT_EQ(topView(), "GirlHungry");
}

// --- The cage -------------------------------------------------------------------------------------------

TEST_F(RoomsContainersTest, TheKeyOpensTheCageAndFreesTheBread) {
    ObjectLayer* cage = push("Cage");
    EXPECT_EQ(widget(cage, "open")->getOpacity(), 0);
    EXPECT_TRUE(widget(cage, "key")->isVisible());
    EXPECT_FALSE(widget(cage, "bread")->isVisible());

    tapNode(widget(cage, "key"));
    testing_support::frames(1);
    ObjectLayer* lock = game->getTopView();
    ASSERT_EQ(topView(), "CageKey");
    holdForgettingSounds(Items::CANDY);
    tapNode(widget(lock, "obj"));
    testing_support::advance(0.5);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "only the key fits";

    holdForgettingSounds(Items::KEY);
    tapNode(widget(lock, "obj"));
    EXPECT_TRUE(Items::getInstance()->isUse(Items::KEY));
    testing_support::advance(1.05);
    EXPECT_EQ(widget(lock, "1")->getOpacity(), 255);
    EXPECT_EQ(widget(lock, "2")->getOpacity(), 0);
    testing_support::advance(2.0);   // 3.05 s: "1" faded out from 2 s, "2" in from 2 s
    EXPECT_EQ(widget(lock, "1")->getOpacity(), 0);
    EXPECT_EQ(widget(lock, "2")->getOpacity(), 255);
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::DOOR_OPEN_LIGHT, 0.5f}}));
    testing_support::advance(1.5);   // 4.55 s: "2" fading out since 4 s
    EXPECT_LT(widget(lock, "2")->getOpacity(), 255);
    EXPECT_EQ(topView(), "CageKey");
    testing_support::advance(0.4);   // 4.95 s
    EXPECT_EQ(topView(), "CageKey");
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked for 5 s";
    testing_support::advance(0.1);   // 5.05 s: closed at 4 s, removed 1 s later
    ASSERT_EQ(topView(), "Cage");
    EXPECT_TRUE(isComplete(Progress::CAGE_OPEN));
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::GATE, 1.0f}}));
    EXPECT_EQ(widget(cage, "open")->getOpacity(), 255);
    EXPECT_FALSE(widget(cage, "key")->isVisible());
    ASSERT_TRUE(widget(cage, "bread")->isVisible());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());

    tapNode(widget(cage, "bread"));
    testing_support::advance(0.3);
    EXPECT_TRUE(isGot(Items::BREAD));
    game->getItemList()->closeItemViewLayer();
    testing_support::advance(0.5);
    game->removeObjectLayer();
    cage = push("Cage");
    EXPECT_FALSE(widget(cage, "bread")->isVisible());
    EXPECT_EQ(countOf(effectFiles(), Sound::GATE), 0) << "the gate sounds once";
}

TEST_F(RoomsContainersTest, InTheHuntTheCageHoldsAGingerbread) {
    markUsed(Items::KEY);
    markUsed(Items::BREAD);
    complete(Progress::CAGE_OPEN);
    complete(Progress::GAME_CLEAR);
    ObjectLayer* cage = push("Cage");
    ASSERT_TRUE(widget(cage, "bread")->isVisible());
    auto* spot = dynamic_cast<engine::Button*>(widget(cage, "bread"));
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->getNormalPicture(), "Cage_ginger.png") << "the figure the hunt counts, not the bread";
    tapNode(widget(cage, "bread"));
    testing_support::advance(0.3);
    EXPECT_TRUE(Item::createWithId(BonusListLayer::LOCATION_CAGE)->isGet());
    game->removeObjectLayer();
    cage = push("Cage");
    EXPECT_FALSE(widget(cage, "bread")->isVisible());
}
