// The sweet room's furniture: the round table (from afar and close up), the fireplace, its close-up and
// the pot on it, and the scale. Each view is driven through the play scene as a player would.
#include <cmath>

#include "FurnitureFixture.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/furniture/CircleTable.h"
#include "game/rooms/furniture/Fireplace.h"
#include "game/rooms/furniture/FireplaceLookup.h"
#include "game/rooms/furniture/Scale.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;
using Sound = SoundManager::fileName;

// A point of the table's close-up where no other widget lies: a tap there is a tap on the table.
const engine::Vec2 kBareTable{600, 300};

}  // namespace

// Fixture for the sweet room. It adds a reset for the records behind the round table, whose two
// views are compared over many rows, and a way to clear the stack of views between them.
class SweetRoomFurnitureTest : public FurnitureFixture {
protected:
    // Every record the round table reads, back to a new game's value.
    static void forgetTableRecords() {
        // The list holds the items that the rows of the table test use or take. An item added to a
        // row belongs here as well, or it leaks into the rows after it.
        for (int item : {Items::HAMMER, Items::MATCH, Items::FORK, Items::CANDY_BROKEN, Items::OLEO, Items::HAND,
                         Items::WATER}) {
            // Taken and used are separate cells and both are cleared. OLEO, for example, is taken
            // in the fourth row; left set, it would hide the oil that the fifth row expects.
            setCell("Item.csv", item, "isGet", "0");
            setCell("Item.csv", item, "isUse", "0");
        }
        // The same holds for the conditions the rows complete.
        for (int condition : {Progress::GAME_CLEAR, Progress::CIRCLE_TABLE_SHOWN, Progress::FIREPLACE_PIZZA_PEEL})
            setCell("Condition.csv", condition, "isComplate", "0");
    }
    // Removes views until only the bottom entry of the stack is left. It loops because one view
    // may have opened another above itself.
    void closeAllViews() {
        while (game->getStack().size() > 1) game->removeObjectLayer();
        // One frame for the removals to settle before the next view opens.
        testing_support::frames(1);
    }
};

// Both views read the same records, so one row of expectations serves the table from afar and
// close up.
TEST_F(SweetRoomFurnitureTest, BothTableViewsShowTheRecords) {
    struct Case {
        const char* what;
        std::vector<int> used, got;
        std::vector<Progress::ConditionType> done;
        bool broken, tombstone, candy, oil, pizza, hand, fire, burning;
    };
    // In the third row the used fork brings the tombstone and candy and puts out the candles that
    // the match lit. The fourth takes things away one by one: WATER the fire, FIREPLACE_PIZZA_PEEL
    // the pizza, and the taken candy, hand and oil their pictures. In the fifth GAME_CLEAR hides
    // tombstone and candy although the fork is used. Rows with the fork also complete
    // CIRCLE_TABLE_SHOWN, which keeps the far view from opening the close-up by itself.
    const Case cases[] = {
        {"a new game", {}, {}, {}, false, false, false, true, true, true, true, false},
        {"dome broken, candles lit", {Items::HAMMER, Items::MATCH}, {}, {}, true, false, false, true, true, true, true,
         true},
        {"the fork drove the witch off: the candles go out",
         {Items::HAMMER, Items::MATCH, Items::FORK}, {}, {Progress::CIRCLE_TABLE_SHOWN},
         true, true, true, true, true, true, true, false},
        {"candy, hand and oil taken, pizza out, fire out",
         {Items::HAMMER, Items::MATCH, Items::FORK, Items::WATER}, {Items::CANDY_BROKEN, Items::HAND, Items::OLEO},
         {Progress::CIRCLE_TABLE_SHOWN, Progress::FIREPLACE_PIZZA_PEEL},
         true, true, false, false, false, false, false, false},
        {"the hunt: no tombstone", {Items::HAMMER, Items::MATCH, Items::FORK}, {},
         {Progress::CIRCLE_TABLE_SHOWN, Progress::GAME_CLEAR}, true, false, false, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        forgetTableRecords();
        for (int item : c.used) markUsed(item);
        for (int item : c.got) markGot(item);
        for (Progress::ConditionType condition : c.done) complete(condition);
        for (const char* className : {"CircleTableView", "CircleTable"}) {
            SCOPED_TRACE(std::string(c.what) + " in " + className);
            ObjectLayer* view = openView(className);
            // The two views name the candy differently, "candy" from afar and "item" close up; the
            // other parts share their names.
            const bool far = std::string(className) == "CircleTableView";
            EXPECT_EQ(part(view, "open")->isVisible(), c.broken);
            EXPECT_EQ(part(view, "dome")->isVisible(), !c.broken);
            EXPECT_EQ(part(view, "rip")->isVisible(), c.tombstone);
            EXPECT_EQ(part(view, far ? "candy" : "item")->isVisible(), c.candy);
            EXPECT_EQ(part(view, "oleo")->isVisible(), c.oil);
            EXPECT_EQ(part(view, "pizza_fireplace")->isVisible(), c.pizza);
            EXPECT_EQ(part(view, "hand_fireplace")->isVisible(), c.hand);
            EXPECT_EQ(part(view, "particle_fireplace")->isVisible(), c.fire);
            // A flame is judged by whether its emitter is active, not by its visibility.
            for (const char* flame : {"1", "2", "3", "4"}) EXPECT_EQ(emitter(view, flame)->isActive(), c.burning) << flame;
            closeAllViews();
        }
    }
}

TEST_F(SweetRoomFurnitureTest, AfterTheForkTheTableViewOpensItsCloseUpByItselfOnlyOnce) {
    markUsed(Items::FORK);
    openView("CircleTableView");
    testing_support::advance(0.16);
    EXPECT_EQ(topView(), "CircleTableView") << "it waits 0.2 s first";
    testing_support::advance(0.05);
    EXPECT_EQ(topView(), "CircleTable");
    EXPECT_TRUE(done(Progress::CIRCLE_TABLE_SHOWN));

    game->removeObjectLayer();
    testing_support::advance(1);
    EXPECT_EQ(topView(), "CircleTableView") << "back from the close-up, it stays put";
    game->removeObjectLayer();
    openView("CircleTableView");
    testing_support::advance(1);
    EXPECT_EQ(topView(), "CircleTableView") << "opened again, it stays put";
}

TEST_F(SweetRoomFurnitureTest, TheHammerBreaksTheDomeAndOnlyThenTheMatchLightsTheCandlesOneByOne) {
    auto* table = openView<CircleTable>("CircleTable");
    hold(Items::MATCH);
    tapAt(kBareTable);
    testing_support::advance(5);
    EXPECT_FALSE(used(Items::MATCH)) << "the match cannot reach the wicks through the glass";

    hold(Items::HAMMER);
    engine::Node* hammer = part(table, "hammer");
    const engine::Vec2 rest = hammer->getPosition();
    const float upright = hammer->getRotation();
    effects();
    tapAt(kBareTable);
    EXPECT_TRUE(used(Items::HAMMER));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FLOAT_EQ(hammer->getPositionX(), rest.x - 100) << "the hammer starts 100 to the left";
    // It fades in over 1 s, lifts to 18° in 1 s, pauses 0.3 s and strikes to 50° in 0.2 s: the dome breaks
    // with the glass sound 2.5 s in; it lingers 0.5 s and fades out over 1 s; input is back at 4 s.
    testing_support::advance(1.5);
    EXPECT_NEAR(hammer->getRotation(), upright + (18 - upright) * easeIn(0.5, 3), 0.05)
        << "halfway through the lift, eased in at rate 3";
    testing_support::advance(0.65);     // 2.15 s: in the pause
    EXPECT_FLOAT_EQ(hammer->getRotation(), 18);
    testing_support::advance(0.3);      // 2.45 s
    EXPECT_FALSE(part(table, "open")->isVisible());
    EXPECT_GT(hammer->getRotation(), 18) << "striking";
    EXPECT_LT(hammer->getRotation(), 50);
    EXPECT_TRUE(effects().empty());
    testing_support::advance(0.1);      // 2.55 s
    EXPECT_TRUE(part(table, "open")->isVisible()) << "the dome breaks as the hammer lands, 2.5 s in";
    EXPECT_FALSE(part(table, "dome")->isVisible());
    EXPECT_FLOAT_EQ(hammer->getRotation(), 50);
    EXPECT_TRUE(emitter(table, "particle")->isActive()) << "glass shards";
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::BREAK_GLASS, 1.0f}}));
    testing_support::advance(0.45);     // 3.0 s
    EXPECT_EQ(hammer->getOpacity(), 255);
    testing_support::advance(0.9);      // 3.9 s
    EXPECT_GT(hammer->getOpacity(), 0);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    testing_support::advance(0.15);     // 4.05 s
    EXPECT_EQ(hammer->getOpacity(), 0);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());

    hold(Items::MATCH);
    tapAt(kBareTable);
    EXPECT_TRUE(used(Items::MATCH));
    engine::Node* match = part(table, "match");
    engine::ParticleEmitter* matchFlame = emitter(table, "match/particle");
    const auto lit = [&] {
        int count = 0;
        for (const char* flame : {"1", "2", "3", "4"}) count += emitter(table, flame)->isActive();
        return count;
    };
    // Candle i lights 2.2 + 0.7 i seconds in; the match burns from 0.5 s to 4 s. The match fades in over
    // 1 s, waits 0.5 s, then goes to each wick in 0.5 s and rests 0.2 s there, and fades out over 1 s.
    // Both the fade-in and each step are eased in and out at rate 2: a fifth of the way through, 8 % done.
    const engine::Vec2 none{-1, -1};
    const engine::Vec2 firstWick{117, 396}, secondWick{202, 388};
    const float eased = static_cast<float>(easeInOut(0.2, 2));
    const struct {
        double at;
        int lit;
        bool matchBurns;
        engine::Vec2 matchAt;
        int opacity;    // -1: not looked at
    } moments[] = {{0.2, 0, false, none, static_cast<int>(255 * eased)},
                   {0.45, 0, false, none, -1},
                   {0.55, 0, true, none, -1},
                   {2.15, 0, true, firstWick, 255},
                   {2.25, 1, true, none, -1},
                   {2.3, 1, true, firstWick + (secondWick - firstWick) * eased, -1},
                   {2.85, 1, true, secondWick, -1},
                   {2.95, 2, true, none, -1},
                   {3.55, 2, true, {169, 500}, -1},
                   {3.65, 3, true, none, -1},
                   {3.95, 3, true, none, -1},
                   {4.05, 3, false, none, -1},
                   {4.25, 3, false, {321, 514}, -1},
                   {4.35, 4, false, none, -1}};
    double now = 0;
    for (const auto& moment : moments) {
        testing_support::advance(moment.at - now);
        now = moment.at;
        SCOPED_TRACE(moment.at);
        EXPECT_EQ(lit(), moment.lit);
        EXPECT_EQ(matchFlame->isActive(), moment.matchBurns);
        if (!(moment.matchAt == none)) {
            EXPECT_NEAR(match->getPositionX(), moment.matchAt.x, 0.05);
            EXPECT_NEAR(match->getPositionY(), moment.matchAt.y, 0.05);
        }
        if (moment.opacity >= 0) EXPECT_NEAR(match->getOpacity(), moment.opacity, 1);
    }
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    testing_support::advance(0.4);      // 4.75 s
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked for 4.8 s";
    testing_support::advance(0.1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    testing_support::advance(0.35);     // 5.2 s: the match fades out from 4.3 s to 5.3 s
    EXPECT_GT(match->getOpacity(), 0);
    testing_support::advance(0.1);
    EXPECT_EQ(match->getOpacity(), 0);
}

TEST_F(SweetRoomFurnitureTest, TheCandyCaneOnTheTombstoneIsAPickUp) {
    // The used fork is what puts the candy on the table.
    markUsed(Items::FORK);
    complete(Progress::CIRCLE_TABLE_SHOWN);
    auto* table = openView<CircleTable>("CircleTable");
    ASSERT_TRUE(part(table, "item")->isVisible());
    tapPart(table, "item");
    testing_support::advance(0.3);
    EXPECT_TRUE(isGot(Items::CANDY_BROKEN));
}

TEST_F(SweetRoomFurnitureTest, TheFireplaceDoorOpensFirstThenThePeelTakesThePizza) {
    auto* fireplace = openView<Fireplace>("Fireplace");
    hold(Items::PIZZA_PEEL);
    effectFiles();
    tapPart(fireplace, "open");
    EXPECT_EQ(part(fireplace, "open")->getOpacity(), 255) << "the first tap opens the door, whatever is held";
    EXPECT_FALSE(part(fireplace, "xxx/close")->isVisible());
    EXPECT_FALSE(part(fireplace, "window")->isVisible());
    EXPECT_FALSE(part(fireplace, "pizza_close")->isVisible());
    EXPECT_TRUE(part(fireplace, "pizza_open")->isVisible());
    EXPECT_TRUE(part(fireplace, "hand_open")->isVisible());
    EXPECT_FALSE(widget(fireplace, "hand_open")->isTouchEnabled()) << "the hand lies in the fire";
    EXPECT_FALSE(done(Progress::FIREPLACE_PIZZA_PEEL));
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::DOOR_OPEN_LIGHT, 1.0f}}));

    tapPart(fireplace, "open");
    EXPECT_TRUE(done(Progress::FIREPLACE_PIZZA_PEEL));
    EXPECT_FALSE(used(Items::PIZZA_PEEL)) << "the peel keeps the pizza";
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::GREATE, 1.0f}}));
    // The peel goes in over 1 s and stays 1 s; at 2 s the pizza comes out onto it (its close-up, the
    // pick-up sound) and the pizza and the peel fade out over 0.2 s; input is back at 2.2 s.
    testing_support::advance(1.95);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewOpen);
    EXPECT_EQ(part(fireplace, "action")->getOpacity(), 255);
    testing_support::advance(0.1);      // 2.05 s
    EXPECT_TRUE(GameManager::getInstance()->isItemViewOpen) << "the peel's close-up shows the pizza on it";
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::ITEM_GET, 1.0f}}));
    testing_support::advance(0.12);     // 2.17 s
    EXPECT_GT(part(fireplace, "pizza_open")->getOpacity(), 0);
    EXPECT_GT(part(fireplace, "action")->getOpacity(), 0);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    testing_support::advance(0.08);     // 2.25 s
    EXPECT_EQ(part(fireplace, "pizza_open")->getOpacity(), 0);
    EXPECT_EQ(part(fireplace, "action")->getOpacity(), 0);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(SweetRoomFurnitureTest, TheWaterIsRefusedUntilUncorkedAndThenPutsTheFireOut) {
    auto* fireplace = openView<Fireplace>("Fireplace");
    ASSERT_TRUE(emitter(fireplace, "particle")->isActive());
    hold(Items::WATER);
    tapPart(fireplace, "open");
    ASSERT_EQ(part(fireplace, "open")->getOpacity(), 255);
    tapPart(fireplace, "open");
    testing_support::advance(4);
    EXPECT_FALSE(used(Items::WATER)) << "the bottle is still corked";
    EXPECT_TRUE(emitter(fireplace, "particle")->isActive());

    complete(Progress::WATER_OPEN);
    effects();
    tapPart(fireplace, "open");
    EXPECT_TRUE(used(Items::WATER));
    // The bottle fades in over 1 s and tips to -79° in 0.5 s; the spray runs from 1.5 s to 2 s, when the
    // fire goes out with its sound; the bottle stays 1 s and fades out over 1 s; input is back at 3.5 s.
    engine::Node* bottle = part(fireplace, "pet");
    const float standing = bottle->getRotation();
    testing_support::advance(1.1);
    EXPECT_NEAR(bottle->getRotation(), standing + (-79 - standing) * easeInOut(0.2, 2), 0.05)
        << "a fifth into the tip, eased in and out at rate 2";
    testing_support::advance(0.35);     // 1.45 s
    EXPECT_FALSE(emitter(fireplace, "water")->isActive());
    EXPECT_GT(bottle->getRotation(), -79);
    testing_support::advance(0.1);      // 1.55 s
    EXPECT_TRUE(emitter(fireplace, "water")->isActive()) << "the spray, 1.5 s in";
    EXPECT_FLOAT_EQ(bottle->getRotation(), -79);
    testing_support::advance(0.4);      // 1.95 s
    EXPECT_TRUE(emitter(fireplace, "water")->isActive());
    EXPECT_TRUE(emitter(fireplace, "particle")->isActive());
    EXPECT_TRUE(effects().empty());
    testing_support::advance(0.1);      // 2.05 s
    EXPECT_FALSE(emitter(fireplace, "water")->isActive());
    EXPECT_FALSE(emitter(fireplace, "particle")->isActive()) << "the fire is out, 2 s in";
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::FUSE, 1.0f}}));
    EXPECT_TRUE(widget(fireplace, "hand_open")->isTouchEnabled());
    testing_support::advance(0.4);      // 2.45 s
    EXPECT_EQ(bottle->getOpacity(), 255);
    testing_support::advance(1.0);      // 3.45 s
    EXPECT_GT(bottle->getOpacity(), 0);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    testing_support::advance(0.1);      // 3.55 s
    EXPECT_EQ(bottle->getOpacity(), 0);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    tapPart(fireplace, "hand_open");
    testing_support::advance(0.3);
    EXPECT_TRUE(isGot(Items::HAND));

    ItemManager::getInstance()->closeItemViewLayer();
    testing_support::advance(0.5);
    game->removeObjectLayer();
    fireplace = openView<Fireplace>("Fireplace");
    EXPECT_FALSE(emitter(fireplace, "particle")->isActive()) << "the fire stays out";
    EXPECT_FALSE(part(fireplace, "hand_close")->isVisible());
}

TEST_F(SweetRoomFurnitureTest, TheFireplaceFromAfarShowsTheRecordsAndHandsOutTheHuntsBroom) {
    ObjectLayer* view = openView("FireplaceView");
    // With no records set, all five parts show; the second list below holds the same five, hidden.
    for (const char* shown : {"particle", "oleo", "pizza", "hand", "broom"}) EXPECT_TRUE(part(view, shown)->isVisible()) << shown;
    game->removeObjectLayer();

    // Each record hides one part: used water the fire, taken oil the pot's oil, the used hand and
    // broom their own pictures, and the condition the pizza. Note that oil goes by taken, hand and
    // broom by used.
    markUsed(Items::WATER);
    markGot(Items::OLEO);
    markUsed(Items::HAND);
    markUsed(Items::BROOM);
    complete(Progress::FIREPLACE_PIZZA_PEEL);
    view = openView("FireplaceView");
    for (const char* hidden : {"particle", "oleo", "pizza", "hand", "broom"}) EXPECT_FALSE(part(view, hidden)->isVisible()) << hidden;
    game->removeObjectLayer();

    // The first broom stays used; the cleared game brings the same part back, and a tap on it now
    // gives BROOM_2.
    complete(Progress::GAME_CLEAR);
    view = openView("FireplaceView");
    ASSERT_TRUE(part(view, "broom")->isVisible()) << "the hunt's second broom";
    tapPart(view, "broom");
    testing_support::advance(0.3);
    EXPECT_TRUE(isGot(Items::BROOM_2));
}

TEST_F(SweetRoomFurnitureTest, TheSpatulaLiftsThePotsLidAndTheNextTapTakesTheOilWhateverIsHeld) {
    auto* pot = openView<FireplaceLookup>("FireplaceLookup");
    EXPECT_FALSE(part(pot, "item")->isVisible());
    hold(Items::HAMMER);
    tapPart(pot, "open");
    EXPECT_EQ(part(pot, "open")->getOpacity(), 0) << "only the spatula lifts the lid";

    hold(Items::PHOTOLER);
    const float steam = part(pot, "smoke")->getPositionY();
    effects();
    tapPart(pot, "open");
    EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::BTN_CUTE, 0.2f}}));
    EXPECT_EQ(part(pot, "open")->getOpacity(), 255);
    EXPECT_TRUE(part(pot, "item")->isVisible());
    EXPECT_FALSE(part(pot, "oleo")->isVisible());
    EXPECT_FLOAT_EQ(part(pot, "smoke")->getPositionY(), steam + 80);
    EXPECT_FALSE(used(Items::PHOTOLER));

    // The oil fades out over 0.5 s and only then is in the bar; input is held for 0.7 s.
    hold(Items::HAMMER);
    tapPart(pot, "open");
    engine::Node* oil = part(pot, "item");
    testing_support::advance(0.25);
    EXPECT_NEAR(oil->getOpacity(), 255 * 0.5, 1) << "halfway through its fade";
    testing_support::advance(0.2);      // 0.45 s
    EXPECT_GT(oil->getOpacity(), 0);
    EXPECT_FALSE(isGot(Items::OLEO));
    EXPECT_TRUE(oil->isVisible());
    testing_support::advance(0.1);      // 0.55 s
    EXPECT_TRUE(used(Items::PHOTOLER));
    EXPECT_TRUE(isGot(Items::OLEO));
    EXPECT_FALSE(used(Items::HAMMER));
    EXPECT_FALSE(oil->isVisible());
    EXPECT_FALSE(widget(pot, "open")->isTouchEnabled());
    testing_support::advance(0.1);      // 0.65 s
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked for 0.7 s";
    testing_support::advance(0.1);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(SweetRoomFurnitureTest, ThePotAndTheDoorDrawWhatTheRecordsHoldAtEveryRefresh) {
    auto* pot = openView<FireplaceLookup>("FireplaceLookup");
    EXPECT_TRUE(part(pot, "lid")->isVisible()) << "a full pot has its lid on";
    EXPECT_TRUE(part(pot, "oleo")->isVisible());
    hold(Items::PHOTOLER);
    tapPart(pot, "open");
    EXPECT_FALSE(part(pot, "lid")->isVisible()) << "the lifted lid is no longer on the pot";
    pot->loadLayer();
    EXPECT_EQ(part(pot, "open")->getOpacity(), 255) << "a refresh keeps the lid lifted";
    EXPECT_TRUE(part(pot, "item")->isVisible());
    game->removeObjectLayer();
    testing_support::advance(0.5);

    // Emptied: after a restart the lid lies off and the pot shows no oil and takes no tap.
    markGot(Items::OLEO);
    pot = openView<FireplaceLookup>("FireplaceLookup");
    EXPECT_EQ(part(pot, "open")->getOpacity(), 255);
    EXPECT_FALSE(part(pot, "lid")->isVisible());
    EXPECT_FALSE(part(pot, "item")->isVisible());
    EXPECT_FALSE(part(pot, "oleo")->isVisible());
    EXPECT_FALSE(widget(pot, "open")->isTouchEnabled());
    game->removeObjectLayer();
    testing_support::advance(0.5);

    // The open door, refreshed (as coming back from a close-up does), never shows the shut door's window.
    auto* fireplace = openView<Fireplace>("Fireplace");
    EXPECT_TRUE(part(fireplace, "pizza_close")->isVisible()) << "the pizza shows through the shut door's window";
    EXPECT_FALSE(part(fireplace, "pizza_open")->isVisible());
    tapPart(fireplace, "open");
    fireplace->loadLayer();
    for (const char* hidden : {"xxx/close", "window", "pizza_close", "hand_close"})
        EXPECT_FALSE(part(fireplace, hidden)->isVisible()) << hidden;
    EXPECT_TRUE(part(fireplace, "pizza_open")->isVisible());
    EXPECT_TRUE(part(fireplace, "hand_open")->isVisible());
}

TEST_F(SweetRoomFurnitureTest, TheScaleWeighsTheRedTheGreenAndTheBlueSweetInTurn) {
    auto* scale = openView<Scale>("Scale");
    engine::Node* needle = part(scale, "needle");
    // The dial's mark v sits at (v - 1) x 36 degrees: 287 reads 9, 251 reads 8, 72 reads 3. At the
    // opening the needle shows the red sweet's reading, the one it comes back to after the round.
    EXPECT_FLOAT_EQ(dial(needle->getRotation()), 287);
    // Each swing: a first move, then three settling moves of 0.1 s each, looked at halfway through each
    // (the mean of its ends) and at the swing's end.
    const struct {
        const char* sweet;
        double first;         // seconds of the first move
        float swungTo;        // where the first move leaves the needle
        float settle[3];
        double block;
    } steps[] = {{"1", 0.15, 240, {257, 245, 251}, 0.5},
                 {"2", 0.25, 251 - 190, {78, 67, 72}, 0.55},
                 {"0", 0.3, 72 + 226, {280, 293, 287}, 0.6}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sweet);
        effects();
        tapPart(scale, "touch");
        for (const char* sweet : {"0", "1", "2"})
            EXPECT_EQ(part(scale, sweet)->isVisible(), std::string(sweet) == step.sweet) << sweet;
        EXPECT_EQ(effects(), (std::vector<Effect>{{Sound::BTN_CUTE, 0.2f}}));
        EXPECT_EQ(scale->getTouchBlockCount(), 1u);
        testing_support::advance(step.first + 0.05);
        float from = step.swungTo;
        for (float to : step.settle) {
            EXPECT_NEAR(dial(needle->getRotation()), (from + to) / 2, 0.05) << "on the way to " << to;
            from = to;
            if (to != step.settle[2]) testing_support::advance(0.1);
        }
        testing_support::advance(step.block - 0.04 - (step.first + 0.25));
        EXPECT_EQ(scale->getTouchBlockCount(), 1u) << "blocked for " << step.block << " s";
        testing_support::advance(0.09);
        EXPECT_EQ(scale->getTouchBlockCount(), 0u);
        EXPECT_NEAR(dial(needle->getRotation()), step.settle[2], 0.01);
    }
}
