// ViewStateCases: the states the state test draws every view in, as tables: for each view the records
// (items got and used, conditions complete, the hunt), what the run keeps outside them (a lock's input,
// the screws), the taps of the opening, and the pick-ups and the scenery that must tell the truth in them.
// The code locks' table is ViewStateLocks.h. Needs: PlayFixture (its Records), the rooms' item, condition
// and bonus names.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PlayFixture.h"
#include "game/aids/BonusListLayer.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/furniture/Corn.h"

namespace view_states {

using Items = ItemManager;
using Progress = ProgressManager;
using Bonus = BonusListLayer;
using Records = PlayFixture::Records;

// A tap the player makes once the view is open, with an item selected (or none).
struct Tap {
    // The pointer is not owned, so the text must live as long as the tap does. Literals and
    // kDrawerNames do; presses() in ViewStateLocks.h builds its names at run time and therefore
    // keeps them in a static container.
    const char* node;  // "" = the face
    // An id from ItemManager, selected when the tap lands; 0 means none. CageKey's "key turned"
    // taps "obj" holding Items::KEY, which acts out the use of the key instead of presetting it in
    // the records.
    int holding = 0;
    bool release = true;  // false: the finger stays down, and the view is drawn so
};
// The tables fill this by position, and a row may stop early and take the defaults for the rest:
// {"just solved, lid open", {{}, {}, {unlock}}, 1.5f} sets name, records and settle. A new field
// therefore belongs at the end; put in the middle, it would shift the values of the longer rows.
struct State {
    std::string name;
    // Written in the order got, used, conditions, hunt flag. {{Items::BREAD}, {Items::KEY}} means
    // the bread was picked up and the key was used, and {} means nothing has been done yet. An
    // item already used is listed under used alone.
    Records records;
    // Counted after the opening and its taps, unlike ViewCase::warmUp, which runs before the taps.
    // A lid or drawer that opens by itself gets 1.5 here, so that it is drawn open and not
    // halfway.
    float settle = 0;                // seconds to let the view play out before it is drawn
    // Must repeat the name of a state higher up in the same case, letter for letter. Empty means
    // this state has no permitted double and has to look different from the others.
    std::string sameLookAs = "";     // an earlier state the player need not tell apart from this one
    std::vector<Tap> taps = {};      // what the player does in this opening, a second apart
    // Empty in most rows, and calling an empty std::function throws, so test it first. It is
    // called long after the table function has returned, so a lambda put here must capture its
    // locals by value.
    std::function<void()> run = {};  // what the run keeps outside the records (a lock's input), set first
};
// A node that hands something over at a tap. The same node can stand for different things in
// different cases: "bread" in the Cage gives Items::BREAD in the first playthrough and
// Bonus::LOCATION_CAGE in the hunt.
struct Pickup {
    const char* node;
    int item;  // the item, or the gingerbread location, a tap on it gets
};
// One group of states that are compared with each other, plus the pick-ups that hold for the whole
// group. The view name is no unique key: Cage, Fireplace and Forklift each have two cases and
// HomeLayer has four, because box, pickups, warmUp and face can be given only once per case.
struct ViewCase {
    const char* view;
    // A string and not a pointer, because codeLock() makes it from a number: input slot 0 is
    // compared in the box of node "1". Naming a node narrows the comparison, so a change elsewhere
    // on the face cannot pass for the one that is meant.
    std::string box;  // the node whose box the states must draw differently; "" = the face
    // Order matters: a state named in sameLookAs has to come before the state that names it.
    std::vector<State> states;
    // Since these hold for every state of the case, a node that gives one item in some states and
    // another in others, or is no pick-up in some of them, needs a second case for the same view.
    // FireplaceView is split this way, its "broom" giving BROOM in one case and BROOM_2 in the
    // other.
    std::vector<Pickup> pickups;  // checked in every state (a character's trade goods are not pick-ups)
    float warmUp = 0;             // seconds each state plays before its taps: fires and flames fill in
    int face = 0;                 // the face turned to (the hub's walls: 0 front, 1 right, 2 back, 3 left)
};

// What the first playthrough has done by the time the hunt starts, as far as these views read it.
inline Records hunt(std::vector<int> used = {}, std::vector<int> got = {}) {
    // Mind the order: the parameters are used first and got second, the reverse of the fields in
    // Records. Finding a gingerbread figure counts as used, so the Bonus::LOCATION_ values go into
    // the first argument. Conditions cannot be passed; cabinet() and tableSeen in places() append
    // theirs to the result.
    Records records{{Items::PIZZA_CUTTER, Items::MATCH_STICK, Items::PIZZA_PEEL},
                    {Items::FORK, Items::MONEY, Items::CARROT, Items::BROOM},
                    {Progress::CANDLES_LIT},
                    true};
    // Added to the base list, not put in its place: hunt({Items::KEY, Items::BREAD}) yields used =
    // FORK, MONEY, CARROT, BROOM, KEY, BREAD. Rows can therefore name just what the hunt adds.
    records.used.insert(records.used.end(), used.begin(), used.end());
    // Likewise added: hunt({}, {Items::BROOM_2}) yields got = PIZZA_CUTTER, MATCH_STICK,
    // PIZZA_PEEL, BROOM_2.
    records.got.insert(records.got.end(), got.begin(), got.end());
    return records;
}

// A box behind a code lock: shut and locked, shut over a solved lock (the lid shuts at every opening),
// opening by itself once just solved, and opened by a tap over the solved lock.
inline ViewCase lockedBox(const char* view, Progress::ConditionType unlock, Progress::ConditionType opened,
                          std::vector<Pickup> contents) {
    // The two conditions tell the states apart. With unlock alone the lid opens by itself, which
    // takes the 1.5 seconds of settling; with opened recorded as well it starts shut and needs the
    // tap on "open". That same node is the box compared, so the states must differ at the lid
    // itself. The last state may look like the third, both ending with the lid open.
    return {view,
            "open",
            {{"locked", {}},
             {"solved, lid shut", {{}, {}, {unlock, opened}}},
             {"just solved, lid open", {{}, {}, {unlock}}, 1.5f},
             // The shut lid over a solved lock opens at the first tap, its contents ready to take.
             {"solved, lid opened by a tap",
              {{}, {}, {unlock, opened}},
              1.0f,
              "just solved, lid open",
              {{"open"}}}},
            std::move(contents)};
}

// A chest of drawers behind code locks: all locked, then per drawer (top first, "drawer1" …) shut over a
// solved lock, opening by itself once just solved, opened by a tap, and emptied; in the hunt (only the
// drawers given, each with its hunt item) the drawers' locks were all solved in the first playthrough.
struct Drawer {
    // Both have the same type, so swapping them in a table row still compiles. Then "just solved,
    // opening", which records unlock alone, would be drawn with the wrong condition.
    Progress::ConditionType unlock, opened;
    // Serves twice in cabinet(): as the item already got in the "emptied" state, and as what a tap
    // on the drawer's item node must give.
    int item;
};
// Indexed by the drawer's place in the list given to cabinet(), together with kItemNames, so a
// cabinet can have at most three drawers unless both arrays grow. The array lasts for the whole
// program, which lets a Tap point into it.
constexpr const char* kDrawerNames[] = {"drawer1", "drawer2", "drawer3"};
constexpr const char* kItemNames[] = {"item1", "item2", "item3"};
// Builds one case: a first state with everything shut, then four states per drawer, or two per
// drawer in the hunt. YellowDrawer with three drawers gets 1 + 3 * 4 = 13 states and three
// pick-ups; BlueDrawer in the hunt, with one drawer, gets 1 + 2 = 3 states and one pick-up.
inline ViewCase cabinet(const char* view, std::vector<Drawer> drawers, bool inHunt = false) {
    ViewCase c{view, "", {}, {}};
    // Makes the records of one state from the conditions and items that matter to it. Outside the
    // hunt they start empty but for the items got; in the hunt they start from hunt().
    const auto records = [inHunt](std::vector<int> conditions, std::vector<int> got = {}) {
        // hunt() takes the used items first, hence the empty list before got, while Records{got}
        // fills the first field directly.
        Records r = inHunt ? hunt({}, got) : Records{got};
        // Appended so that the hunt keeps its own condition: for the top blue drawer the list
        // becomes CANDLES_LIT, BLUE_DRAWER_TOP_UNLOCK, BLUE_DRAWER_TOP_OPEN. Assigning would lose
        // the first.
        r.conditions.insert(r.conditions.end(), conditions.begin(), conditions.end());
        return r;
    };
    c.states.push_back({inHunt ? "hunt: all shut" : "locked", records({})});
    // Each drawer is shown on its own: the records for drawer 2 do not contain drawer 1's
    // conditions. For k = 0 the state names say "drawer 1", the tap goes to "drawer1" and the
    // pick-up is "item1".
    for (size_t k = 0; k < drawers.size(); ++k) {
        const Drawer& d = drawers[k];
        // The common start of this drawer's state names. The sameLookAs below is put together from
        // it too, so the ending " just solved, opening" has to be spelled the same in both places.
        const std::string drawer = (inHunt ? "hunt: drawer " : "drawer ") + std::to_string(k + 1);
        // In the hunt these locks were solved long ago, so a drawer that has just been solved
        // cannot occur there.
        if (!inHunt) {
            c.states.push_back({drawer + " solved, shut", records({d.unlock, d.opened})});
            c.states.push_back({drawer + " just solved, opening", records({d.unlock}), 1.5f});
        }
        // Starts shut, as both conditions are recorded, and the tap opens it; half a second is
        // left for the movement. The state it may look like is added outside the hunt only, so in
        // the hunt no name is given.
        c.states.push_back({drawer + " opened by a tap",
                            records({d.unlock, d.opened}),
                            0.5f,
                            inHunt ? "" : drawer + " just solved, opening",
                            {{kDrawerNames[k]}}});
        // Has no permitted double: an open drawer without its item must look different from the
        // same drawer with the item still in it.
        c.states.push_back({drawer + " emptied, opened by a tap",
                            records({d.unlock, d.opened}, {d.item}),
                            0.5f,
                            "",
                            {{kDrawerNames[k]}}});
        c.pickups.push_back({kItemNames[k], d.item});
    }
    return c;
}

// Cage, BlueDrawer and Atm come twice, because the same nodes give other things in the hunt than
// in the first playthrough. Donuts counts its taps on the face: one, two and five taps must each
// look different, and the sixth must bring back the look of "none".
inline std::vector<ViewCase> boxesAndCharacters() {
    // An action appears here in two ways. SweetHouseDoor has the candy in its records and plays
    // 2.5 seconds while the door opens; with SWEET_HOUSE_DOOR_OPEN recorded too it needs no time
    // and must look the same. SweetHouseDoorKnob and CageKey start from empty records and do the
    // deed with a tap that holds the item, then wait 2.5 seconds.
    return {
        lockedBox("ToolBox", Progress::TOOL_BOX_UNLOCK, Progress::TOOL_BOX_OPEN,
                  {{"item", Items::ROLLER_WHITE}}),
        lockedBox("TreasureBox", Progress::TREASURE_BOX_UNLOCK, Progress::TREASURE_BOX_OPEN,
                  {{"item", Items::HAMMER}}),
        lockedBox("PostView", Progress::POST_UNLOCK, Progress::POST_OPEN, {{"item", Items::DUMBBELL}}),
        lockedBox("GirlSuitcase", Progress::GIRL_SUITCASE_UNLOCK, Progress::GIRL_SUITCASE_OPEN,
                  {{"item", Items::STRAWBERRY}, {"chocolate", Items::CHOCOLATE}}),
        cabinet("YellowDrawer",
                {{Progress::YELLOW_DRAWER_TOP_UNLOCK, Progress::YELLOW_DRAWER_TOP_OPEN, Items::MAGIC},
                 {Progress::YELLOW_DRAWER_CENTER_UNLOCK, Progress::YELLOW_DRAWER_CENTER_OPEN, Items::DRIVER},
                 {Progress::YELLOW_DRAWER_BOTTOM_UNLOCK, Progress::YELLOW_DRAWER_BOTTOM_OPEN, Items::KEY}}),
        cabinet("BlueDrawer",
                {{Progress::BLUE_DRAWER_TOP_UNLOCK, Progress::BLUE_DRAWER_TOP_OPEN, Items::CARROT},
                 {Progress::BLUE_DRAWER_CENTER_UNLOCK, Progress::BLUE_DRAWER_CENTER_OPEN, Items::CARD},
                 {Progress::BLUE_DRAWER_BOTTOM_UNLOCK, Progress::BLUE_DRAWER_BOTTOM_OPEN, Items::COIN}}),
        cabinet("BlueDrawer",
                {{Progress::BLUE_DRAWER_TOP_UNLOCK, Progress::BLUE_DRAWER_TOP_OPEN, Items::CARROT_3}}, true),
        cabinet("Atm", {{Progress::ATM_TOP_UNLOCK, Progress::ATM_TOP_OPEN, Items::MONEY},
                        {Progress::ATM_BOTTOM_UNLOCK, Progress::ATM_BOTTOM_OPEN, Items::MIXER}}),
        cabinet("Atm", {{Progress::ATM_TOP_UNLOCK, Progress::ATM_TOP_OPEN, Items::MONEY_2}}, true),
        {"Cage",
         "",
         {{"locked", {}}, {"opened", {{}, {Items::KEY}}}, {"bread taken", {{Items::BREAD}, {Items::KEY}}}},
         {{"bread", Items::BREAD}}},
        {"Cage",
         "",
         {{"hunt: figure waiting", hunt({Items::KEY, Items::BREAD})},
          {"hunt: figure found", hunt({Items::KEY, Items::BREAD, Bonus::LOCATION_CAGE})}},
         {{"bread", Bonus::LOCATION_CAGE}}},
        {"SweetHouseDoor",
         "",
         {{"shut", {}},
          {"girl on the step", {{}, {Items::ROLLER_RED}}},
          {"knob just fitted, opening", {{}, {Items::CANDY}}, 2.5f},
          {"opened before",
           {{}, {Items::CANDY}, {Progress::SWEET_HOUSE_DOOR_OPEN}},
           0,
           "knob just fitted, opening"}},
         {}},
        {"Witch",
         "",
         {{"with her broom", {{}, {}, {Progress::CANDLES_LIT}}},
          {"defeated", {{}, {Items::FORK}, {}}},
          {"in the hunt", hunt()},
          {"given the second broom", hunt({Items::BROOM_2, Bonus::LOCATION_WITCH})}},
         {}},
        {"ForkliftWitch",
         "",
         {{"nothing yet", {}},
          {"with the peel", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}},
          {"with her broom", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}}},
          {"gone to the sweet room",
           {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK, Progress::CANDLES_LIT}}}},
         {}},
        {"IceMan",
         "",
         {{"first playthrough", {}},
          {"in the hunt", hunt()},
          {"figure found", hunt({Bonus::LOCATION_ICE_MAN}), 0, "first playthrough"}},
         {}},
        {"Unicorn",
         "",
         {{"first playthrough", {}}, {"in the hunt", hunt()}, {"fed", hunt({Bonus::LOCATION_UNICORN})}},
         {}},
        {"UnicornView", "", {{"in the hunt", hunt()}, {"fed", hunt({Bonus::LOCATION_UNICORN})}}, {}},
        {"Giraffe",
         "",
         {{"with the fork", {}},
          {"without it", {{Items::FORK}}},
          {"in the hunt", hunt()},
          {"figure found", hunt({Bonus::LOCATION_GIRAFFE}), 0, "without it"}},
         {}},
        {"Elephant",
         "",
         {{"with the cutter", {}},
          {"without it", {{Items::PIZZA_CUTTER}}},
          {"in the hunt", hunt()},
          {"paid twice", hunt({Items::MONEY_2}), 0, "without it"}},
         {}},
        {"FireplaceLookup", "smoke", {{"over the fire", {}}, {"fire put out", {{}, {Items::WATER}}}}, {}},
        {"RabbitBasket",
         "",
         {{"hiding by the match", {}},
          {"fed", {{}, {Items::CARROT}}},
          {"hiding again in the hunt", hunt()},
          {"figure found", hunt({Bonus::LOCATION_RABBIT_BASKET}), 0, "fed"}},
         {}},
        {"Donuts",
         "",
         {{"none", {}},
          {"one", {}, 0, "", {{""}}},
          {"two", {}, 0, "", {{""}, {""}}},
          {"five", {}, 0, "", {{""}, {""}, {""}, {""}, {""}}},
          {"cleared by the sixth", {}, 0, "none", {{""}, {""}, {""}, {""}, {""}, {""}}}},
         {}},
        {"GirlHungry",
         "",
         {{"hungry", {}},
          {"the knob fitted behind her", {{}, {Items::CANDY}}},
          {"shaking her head", {}, 0.2f, "", {{""}}}},
         {}},
        {"SweetHouseDoorKnob",
         "",
         {{"knob missing", {}}, {"candy fitted", {}, 2.5f, "", {{"obj", Items::CANDY}}}},
         {}},
        {"CageKey", "", {{"locked", {}}, {"key turned", {}, 2.5f, "", {{"obj", Items::KEY}}}}, {}},
    };
}

// The vending machine, the forklift, the bin and its boxes, the sign.
inline std::vector<ViewCase> devices() {
    // Shared by the vending machine's views so that they agree on what each step means: the coin
    // is used once paid, and stays used after the bottle is got.
    const Records paid{{}, {Items::COIN}}, bottleTaken{{Items::WATER}, {Items::COIN}};
    // Records pile up along the story: "candy taken" in Trash still lists the dumbbell and the
    // cutter as used. The second Forklift case compares the "bread" node alone, so that the figure
    // itself must differ from the bread, whatever else the hunt changes on the face. In Trash the
    // candy is no pick-up, as a tap on it opens Cardboard; see scenery().
    return {
        {"VendingMachine",
         "",
         {{"waiting for a coin", {}}, {"paid", paid}, {"bottle taken", bottleTaken}},
         {}},
        {"VendingMachineEx", "", {{"waiting for a coin", {}}, {"paid", paid}}, {}},
        {"VendingMachineInsert", "", {{"waiting for a coin", {}}, {"reels on the code", paid}}, {}},
        {"VendingMachinePocket",
         "",
         {{"empty", {}}, {"bottle waiting", paid}, {"bottle taken", bottleTaken}},
         {{"item", Items::WATER}}},
        {"Forklift",
         "",
         {{"fork raised", {}},
          {"witch with the peel", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}},
          {"witch with her broom", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}}},
          {"witch gone", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK, Progress::CANDLES_LIT}}},
          {"match box got", {{Items::MATCH_BOX}}},
          {"fork lowered", {{}, {Items::CANDY_BROKEN}}},
          {"cage unlocked", {{}, {Items::CANDY_BROKEN, Items::KEY}}},
          {"bread taken", {{Items::BREAD}, {Items::CANDY_BROKEN, Items::KEY}}},
          {"hunt: figure waiting", hunt({Items::CANDY_BROKEN, Items::KEY, Items::BREAD})},
          {"hunt: figure found",
           hunt({Items::CANDY_BROKEN, Items::KEY, Items::BREAD, Bonus::LOCATION_CAGE})}},
         {}},
        {"Forklift",
         "bread",
         {{"the bread left in the cage", {{}, {Items::CANDY_BROKEN, Items::KEY}}},
          {"hunt: the figure in its place", hunt({Items::CANDY_BROKEN, Items::KEY, Items::BREAD})}},
         {}},
        {"ForkliftLever", "", {{"lever up", {}}, {"pulled by the cane", {{}, {Items::CANDY_BROKEN}}}}, {}},
        {"ForkliftLookup", "", {{"match box on the roof", {}}, {"match box got", {{Items::MATCH_BOX}}}}, {}},
        {"Trash",
         "",
         {{"lid shut", {}},
          {"dumbbell on the pedal", {{}, {Items::DUMBBELL}}},
          {"cutter taken", {{Items::CUTTER}, {Items::DUMBBELL}}},
          {"box cut open", {{}, {Items::DUMBBELL, Items::CUTTER}}},
          {"candy taken", {{Items::CANDY}, {Items::DUMBBELL, Items::CUTTER}}}},
         {{"cutter", Items::CUTTER}}},
        {"TrashView",
         "",
         {{"first look", {}},
          {"bin held open", {{}, {Items::DUMBBELL}}},
          {"cutter taken", {{Items::CUTTER}, {Items::DUMBBELL}}},
          {"box cut open", {{}, {Items::DUMBBELL, Items::CUTTER}}},
          {"candy taken", {{Items::CANDY}, {Items::DUMBBELL, Items::CUTTER}}},
          {"elephant paid", {{}, {Items::MONEY}}},
          {"hunt: figure held", hunt()},
          {"hunt: paid again", hunt({Items::MONEY_2}), 0, "elephant paid"}},
         {}},
        {"Cardboard",
         "",
         {{"taped shut", {}},
          {"cut open", {{}, {Items::CUTTER}}},
          {"candy taken", {{Items::CANDY}, {Items::CUTTER}}}},
         {{"item", Items::CANDY}}},
        {"Sign", "", {{"heart unpainted", {}}, {"heart painted", {{}, {Items::ROLLER_RED}}}}, {}},
    };
}

// The round table, the fireplace, the scale, the corn stand and the phone box.
inline std::vector<ViewCase> furniture() {
    // Given to the cases that show the fireplace or the candles, as their flames need time to fill
    // in before anything is tapped or drawn.
    constexpr float kFireWarmUp = 1.0f;
    // The items used by the time the witch is gone. places() has the same list and scenery()
    // writes it out again, so keep the three in step.
    const std::vector<int> witchGone{Items::HAMMER, Items::MATCH, Items::FORK};
    // The nine states shared by the table's two views. They differ in pick-ups: the cane can be
    // taken in CircleTable, while in CircleTableView a tap on it leads there. Capturing by
    // reference is fine because the lambda is called only while furniture() runs.
    const auto table = [&](const char* view, std::vector<Pickup> pickups) {
        // The type is spelled out because a lambda cannot deduce its return type from a bare
        // braced list.
        return ViewCase{view,
                        "",
                        {{"dome whole", {}},
                         {"dome broken", {{}, {Items::HAMMER}}},
                         {"candles lit", {{}, {Items::HAMMER, Items::MATCH}}},
                         {"witch gone, cane on her grave", {{}, witchGone, {Progress::CIRCLE_TABLE_SHOWN}}},
                         {"cane taken", {{Items::CANDY_BROKEN}, witchGone, {Progress::CIRCLE_TABLE_SHOWN}}},
                         {"oil taken", {{Items::OLEO}}},
                         {"pizza taken", {{}, {}, {Progress::FIREPLACE_PIZZA_PEEL}}},
                         {"fire out", {{}, {Items::WATER}}},
                         {"hand taken", {{Items::HAND}, {Items::WATER}}}},
                        std::move(pickups),
                        kFireWarmUp};
    };
    // The pizza is recorded as taken in all three states of the put-out fireplace, which leaves
    // the door and the hand as what changes. "hand taken" reuses the used items and conditions
    // from here and adds HAND to the items got.
    const Records fireOut{{}, {Items::WATER}, {Progress::WATER_OPEN, Progress::FIREPLACE_PIZZA_PEEL}};
    // A tap on the node "open" with nothing selected. It also lifts the lid in CornOleo and opens
    // StreetSuitcase; the lid in FireplaceLookup needs the spatula in hand, so that row writes its
    // own tap.
    const Tap door{"open"};
    // Returns the function for State::run that takes out the listed screws, by their index in
    // Corn::currentScrewFlgs.
    const auto screwsOut = [](std::vector<int> screws) {
        // The list is captured by value, because the function runs after this lambda and
        // furniture() have ended.
        return [screws] {
            // Clears flags and sets none, so the flags must be back to true before the next state:
            // "second screw out" clears index 1 alone and shows one screw missing only if index 0
            // has been restored after "first screw out".
            for (int k : screws) Corn::currentScrewFlgs[k] = false;
        };
    };
    // Bread used means the girl is fed, key used that the boy is free. With
    // YELLOW_DRAWER_CENTER_UNLOCK added the suitcase is gone, and with the driver and the oil used
    // as well the children have left, so that CornView must look as it did at "oil poured".
    const std::vector<int> fedAndFreed{Items::BREAD, Items::KEY};
    // Scale steps through its sweets by taps on "touch": none, one and two taps give three looks,
    // and the third tap must return to "red sweet". In CornOleo the figure lies under the lid, so
    // the hunt with the lid shut may look like "oil poured", and the tap on the lid is what tells
    // the later states apart.
    return {
        table("CircleTableView", {}),
        table("CircleTable", {{"item", Items::CANDY_BROKEN}}),
        {"FireplaceView",
         "",
         {{"all inside", {}},
          {"pizza taken", {{}, {}, {Progress::FIREPLACE_PIZZA_PEEL}}},
          {"fire out", {{}, {Items::WATER}}},
          {"hand taken", {{Items::HAND}, {Items::WATER}}},
          {"oil taken", {{Items::OLEO}}},
          {"broom taken", {{Items::BROOM}}}},
         {{"broom", Items::BROOM}},
         kFireWarmUp},
        {"FireplaceView",
         "",
         {{"hunt: the second broom", hunt()}, {"hunt: second broom taken", hunt({}, {Items::BROOM_2})}},
         {{"broom", Items::BROOM_2}},
         kFireWarmUp},
        // The hand in the embers is no pick-up while the fire burns: the burning and the put-out fireplace
        // are two cases.
        {"Fireplace",
         "",
         {{"door shut", {}},
          {"door opened", {}, 0, "", {door}},
          {"pizza taken, door shut", {{}, {}, {Progress::FIREPLACE_PIZZA_PEEL}}},
          {"pizza taken, door opened", {{}, {}, {Progress::FIREPLACE_PIZZA_PEEL}}, 0, "", {door}},
          {"oil taken", {{Items::OLEO}}},
          {"fire out, door shut", {{}, {Items::WATER}, {Progress::WATER_OPEN}}}},
         {},
         kFireWarmUp},
        {"Fireplace",
         "",
         {{"fire out, door shut", fireOut},
          {"fire out, door opened", fireOut, 0, "", {door}},
          {"hand taken, door opened", {{Items::HAND}, fireOut.used, fireOut.conditions}, 0, "", {door}}},
         {{"hand_open", Items::HAND}},
         kFireWarmUp},
        {"FireplaceLookup",
         "",
         {{"lid on", {}},
          {"lid lifted", {}, 0, "", {{"open", Items::PHOTOLER}}},
          {"oil taken", {{Items::OLEO}, {Items::PHOTOLER}}},
          {"fire out", {{}, {Items::WATER}}},
          {"broom taken", {{Items::BROOM}}}},
         {{"broom", Items::BROOM}, {"item", Items::OLEO}},
         kFireWarmUp},
        {"Scale",
         "",
         {{"red sweet", {}},
          {"green sweet", {}, 1.0f, "", {{"touch"}}},
          {"blue sweet", {}, 1.0f, "", {{"touch"}, {"touch"}}},
          {"red sweet again", {}, 1.0f, "red sweet", {{"touch"}, {"touch"}, {"touch"}}}},
         {}},
        {"Corn",
         "",
         {{"both screws in", {}},
          {"first screw out", {}, 0, "", {}, screwsOut({0})},
          {"second screw out", {}, 0, "", {}, screwsOut({1})},
          {"both screws out", {}, 0, "", {}, screwsOut({0, 1})},
          {"lid off", {{}, {Items::DRIVER}}, 0, "both screws out"}},
         {}},
        {"CornView",
         "",
         {{"lid screwed on", {}},
          {"a screw out", {}, 0, "", {}, screwsOut({0})},
          {"lid off", {{}, {Items::DRIVER}}},
          {"oil poured", {{}, {Items::DRIVER, Items::OLEO}}},
          {"girl fed, her suitcase by her", {{}, {Items::BREAD}}},
          {"boy freed too", {{}, fedAndFreed}},
          {"suitcase gone", {{}, fedAndFreed, {Progress::YELLOW_DRAWER_CENTER_UNLOCK}}},
          {"children gone home",
           {{},
            {Items::BREAD, Items::KEY, Items::DRIVER, Items::OLEO},
            {Progress::YELLOW_DRAWER_CENTER_UNLOCK}},
           0,
           "oil poured"}},
         {}},
        {"CornOleo",
         "",
         {{"dry", {}},
          {"oil poured", {{}, {Items::OLEO}}},
          {"hunt: lid shut", hunt({Items::OLEO}), 0, "oil poured"},
          {"hunt: lid lifted", hunt({Items::OLEO}), 0, "", {door}},
          {"hunt: figure found", hunt({Items::OLEO, Bonus::LOCATION_CORN_OLEO}), 0, "", {door}}},
         {{"bread", Bonus::LOCATION_CORN_OLEO}}},
        {"StreetSuitcase", "", {{"shut", {}}, {"opened", {}, 0, "", {door}}}, {}},
        {"StreetPhoneView",
         "",
         {{"first playthrough", {}},
          {"hunt: figure in the box", hunt()},
          {"hunt: phone given", hunt({Items::PHONE}), 0, "first playthrough"}},
         {}},
    };
}

// The places that show what the close-ups did: the sweet house, its room, the two streets and the tree.
inline std::vector<ViewCase> places() {
    // The same three used items as in furniture(), here for the room around the table.
    const std::vector<int> witchGone{Items::HAMMER, Items::MATCH, Items::FORK};
    // Needs no capture, as the flag belongs to the class. Like screwsOut in furniture() it only
    // clears, so the flag has to be restored before the next state.
    const auto screwOut = [] { Corn::currentScrewFlgs[0] = false; };
    // Once the fork was used the room shows the table's close-up once, unless it did already.
    const auto tableSeen = [](Records records) {
        // Needed with hunt(), which lists the fork as used: without this condition the close-up
        // would come up in place of the room. The records are taken by value, so the caller's stay
        // as they were; tableSeen(hunt()) ends with the conditions CANDLES_LIT,
        // CIRCLE_TABLE_SHOWN.
        records.conditions.push_back(Progress::CIRCLE_TABLE_SHOWN);
        return records;
    };
    // These views list no pick-ups: what looks takeable in them opens a close-up instead, as
    // scenery() checks for the broom in SweetRoom and the spatula in Street. When the children
    // have gone home, Street must look as it did at "oil poured", although bread, key and the
    // drawer's lock are now recorded.
    return {
        {"SweetHouse",
         "",
         {{"no one at the door", {}},
          {"the girl waiting", {{}, {Items::ROLLER_RED}}},
          {"the knob fitted", {{}, {Items::ROLLER_RED, Items::CANDY}}},
          {"the girl fed", {{}, {Items::ROLLER_RED, Items::CANDY, Items::BREAD}}}},
         {}},
        {"SweetRoom",
         "",
         {{"first look", {}},
          {"broom taken", {{Items::BROOM}}},
          {"dome broken", {{}, {Items::HAMMER}}},
          {"candles lit, the witch in", {{}, {Items::HAMMER, Items::MATCH}, {Progress::CANDLES_LIT}}},
          {"the witch gone, the cane on her grave",
           {{}, witchGone, {Progress::CANDLES_LIT, Progress::CIRCLE_TABLE_SHOWN}}},
          {"cane taken",
           {{Items::CANDY_BROKEN}, witchGone, {Progress::CANDLES_LIT, Progress::CIRCLE_TABLE_SHOWN}}},
          {"pizza taken", {{}, {}, {Progress::FIREPLACE_PIZZA_PEEL}}},
          {"fire out", {{}, {Items::WATER}}},
          {"hand taken", {{Items::HAND}, {Items::WATER}}},
          {"oil taken", {{Items::OLEO}}},
          {"hunt: the witch back", tableSeen(hunt())},
          {"hunt: second broom given back", tableSeen(hunt({Items::BROOM_2}))}},
         {},
         1.0f},
        {"Street",
         "",
         {{"first look", {}},
          {"spatula taken", {{Items::PHOTOLER}}},
          {"a screw out", {}, 0, "", {}, screwOut},
          {"lid off", {{}, {Items::DRIVER}}},
          {"oil poured", {{}, {Items::DRIVER, Items::OLEO}}},
          {"girl fed", {{}, {Items::BREAD}}},
          {"boy freed too", {{}, {Items::BREAD, Items::KEY}}},
          {"children gone home",
           {{},
            {Items::BREAD, Items::KEY, Items::DRIVER, Items::OLEO},
            {Progress::YELLOW_DRAWER_CENTER_UNLOCK}},
           0,
           "oil poured"}},
         {}},
        {"Branch", "", {{"spatula in the tree", {}}, {"spatula taken", {{Items::PHOTOLER}}}}, {}},
        {"Street2",
         "",
         {{"first playthrough", {}},
          {"hunt: figure in the box", hunt()},
          {"hunt: phone given", hunt({Items::PHONE}), 0, "first playthrough"}},
         {}},
    };
}

// The hub's four walls, each in the states its pictures follow.
inline std::vector<ViewCase> hub() {
    // Fork lowered by the cane and cage opened with the key. "left: fork lowered" lists the cane
    // alone, since the cage is still locked at that point.
    const std::vector<int> lowered{Items::CANDY_BROKEN, Items::KEY};
    // One case per wall, because face is set per case; each row writes warmUp as 0 just to reach
    // it. Back in the hunt, the rabbit's and the ice man's figures are found in separate states,
    // so each must change the picture while the other is still waiting. On the right wall hunt()
    // already counts the first payment, and adding MONEY_2 must bring back the look of "elephant
    // paid".
    return {
        {"HomeLayer",
         "",
         {{"front: first look", {}},
          {"front: fork taken", {{Items::FORK}}},
          {"front: heart painted, the girl waiting", {{}, {Items::ROLLER_RED}}},
          {"front: the girl fed", {{}, {Items::ROLLER_RED, Items::BREAD}}},
          {"front: knob fitted", {{}, {Items::CANDY}}},
          {"front: hunt, the giraffe's figure", hunt()},
          {"front: hunt, the giraffe's figure found", hunt({Bonus::LOCATION_GIRAFFE}), 0,
           "front: fork taken"}},
         {},
         0,
         0},
        {"HomeLayer",
         "",
         {{"right: first look", {}},
          {"right: bin held open", {{}, {Items::DUMBBELL}}},
          {"right: cutter taken", {{Items::CUTTER}, {Items::DUMBBELL}}},
          {"right: box cut open", {{}, {Items::DUMBBELL, Items::CUTTER}}},
          {"right: elephant paid", {{}, {Items::MONEY}}},
          {"right: hunt, before paying again", hunt()},
          {"right: hunt, paid again", hunt({Items::MONEY_2}), 0, "right: elephant paid"}},
         {},
         0,
         1},
        {"HomeLayer",
         "",
         {{"back: first look", {}},
          {"back: rabbit fed", {{}, {Items::CARROT}}},
          {"back: ice made", {{}, {}, {Progress::ICE_MACHINE_UNLOCK}}},
          {"back: hunt, figures waiting", hunt()},
          {"back: hunt, the rabbit's figure found", hunt({Bonus::LOCATION_RABBIT_BASKET})},
          {"back: hunt, the ice man's figure found", hunt({Bonus::LOCATION_ICE_MAN})}},
         {},
         0,
         2},
        {"HomeLayer",
         "",
         {{"left: first look", {}},
          {"left: peel held", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}},
          {"left: broom given", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}}},
          {"left: witch gone", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK, Progress::CANDLES_LIT}}},
          {"left: match box got", {{Items::MATCH_BOX}}},
          {"left: fork lowered", {{}, {Items::CANDY_BROKEN}}},
          {"left: cage unlocked", {{}, lowered}},
          {"left: bread taken", {{Items::BREAD}, lowered}},
          {"left: bottle waiting", {{}, {Items::COIN}}},
          {"left: hunt, figures waiting", hunt()},
          {"left: hunt, the unicorn fed", hunt({Bonus::LOCATION_UNICORN})}},
         {},
         0,
         3},
    };
}

// A thing drawn like a pick-up where it cannot be taken: a tap on its middle opens the view where it can.
struct Scenery {
    const char* view;
    // {} does for things that are there from the start. Others need the step that reveals them:
    // the cutter in TrashView is drawn once the dumbbell is used, and the candy once the cutter is
    // used too.
    Records records;  // a state in which it is drawn
    const char* node;
    // The next view on the way, not necessarily the one where the thing is taken: the cane in
    // SweetRoom opens CircleTableView, and the cane there opens CircleTable, which has it as a
    // pick-up.
    const char* opens;  // the view class a tap on it opens
};
// Unlike the case tables, which are built anew and returned by value, this list is built at the
// first call and lives until the program ends, so callers may keep the reference or pointers into
// its rows.
inline const std::vector<Scenery>& scenery() {
    static const std::vector<Scenery> list = {
        {"SweetRoom", {}, "broom", "FireplaceView"},
        {"SweetRoom", {}, "hand", "FireplaceView"},
        {"SweetRoom", {}, "pizza_fireplace", "FireplaceView"},
        {"SweetRoom", {}, "oleo", "FireplaceView"},
        {"SweetRoom",
         {{}, {Items::HAMMER, Items::MATCH, Items::FORK}, {Progress::CIRCLE_TABLE_SHOWN}},
         "candy",
         "CircleTableView"},
        {"CircleTableView",
         {{}, {Items::HAMMER, Items::MATCH, Items::FORK}, {Progress::CIRCLE_TABLE_SHOWN}},
         "candy",
         "CircleTable"},
        {"FireplaceView", {}, "hand", "Fireplace"},
        {"FireplaceView", {}, "pizza", "Fireplace"},
        {"FireplaceView", {}, "oleo", "FireplaceLookup"},
        {"Street", {}, "item", "Branch"},
        {"Forklift", {}, "match", "ForkliftLookup"},
        {"Forklift", {{}, {Items::CANDY_BROKEN, Items::KEY}}, "bread", "Cage"},
        {"TrashView", {{}, {Items::DUMBBELL}}, "cutter", "Trash"},
        {"TrashView", {{}, {Items::DUMBBELL, Items::CUTTER}}, "candy", "Cardboard"},
        {"Trash", {{}, {Items::DUMBBELL, Items::CUTTER}}, "candy", "Cardboard"},
        {"VendingMachine", {{}, {Items::COIN}}, "item", "VendingMachinePocket"},
        {"Forklift", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}, "peel", "ForkliftWitch"},
        {"Forklift", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}}, "broom", "ForkliftWitch"},
        {"TrashView", {{}, {Items::MONEY}}, "money", "Elephant"},
        {"TrashView", {}, "pizzaCutter", "Elephant"},
        {"SweetHouse", {{}, {Items::ROLLER_RED}}, "girl", "SweetHouseDoor"},
        {"SweetRoom", {{}, {Items::MATCH}, {Progress::CANDLES_LIT}}, "witch_broom", "Witch"},
        // The gingerbread figures of the hunt, held by whoever gives them.
        {"TrashView", hunt(), "bread", "Elephant"},
        {"Forklift", hunt({Items::CANDY_BROKEN, Items::KEY, Items::BREAD}), "bread", "Cage"},
        {"UnicornView", hunt({Bonus::LOCATION_UNICORN}), "bread", "Unicorn"},
    };
    return list;
}

}  // namespace view_states
