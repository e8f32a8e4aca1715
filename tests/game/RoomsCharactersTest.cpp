// The characters: each trade in each playthrough (what is taken, what is given, how long input is
// blocked, the pictures afterwards), every other item ignored, the pictures each view shows from the
// records, the hungry girl's meal and her refusal, the rabbit's angry ejection, the photographer's
// shutter and the donut counter.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "CharacterFixture.h"
#include "engine/ui/Button.h"
#include "game/aids/BonusListLayer.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/characters/CharacterTrade.h"
#include "game/rooms/characters/Donuts.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;
using Bonus = BonusListLayer;
using Sound = SoundManager::fileName;

// What the first playthrough has done by the time the hunt starts, as far as these views read it.
const std::vector<int> kFirstPlaythroughUsed = {Items::FORK, Items::MONEY, Items::CARROT, Items::BROOM};
// What is recorded as got in the hunt, beside the used list above: the cutter, the match stick and
// the peel are the gifts of the first playthrough's rows in kTrades. The fork stands only in the
// used list.
const std::vector<int> kFirstPlaythroughGot = {Items::PIZZA_CUTTER, Items::MATCH_STICK, Items::PIZZA_PEEL};

// Builds the records of a hunt by position: got, used, progress, then the hunt flag. The argument
// adds to the used list, so hunt({Items::MONEY_2}) has FORK, MONEY, CARROT, BROOM and MONEY_2 as
// used. With no argument nothing of the hunt itself has been done yet.
CharacterFixture::Records hunt(std::vector<int> used = {}) {
    CharacterFixture::Records records{kFirstPlaythroughGot, kFirstPlaythroughUsed, {Progress::CANDLES_LIT}, true};
    // The extra ids go into this copy of the records, so the shared constants stay the same for
    // the next case.
    records.used.insert(records.used.end(), used.begin(), used.end());
    return records;
}

// The opacity a named picture must have, from 0 for hidden to 255 for fully shown. It is compared
// exactly, so a fade has to be over before the check.
struct Opacity {
    const char* node;
    int value;
};

// A picture that fades to its end opacity (the one `after` gives) over `seconds` from the gift.
struct Fade {
    // Must also be named in the case's `after`, which holds the value the fade ends on; the trade
    // test stops if it isn't.
    const char* node;
    double seconds;
};

// One trade and what must follow from it. The rows of kTrades fill this by position, so a field
// added or moved here shifts the meaning of each row. `fades` comes last and has a default, which
// lets rows without timed fades leave it out.
struct TradeCase {
    const char* name;
    const char* view;
    const char* target;                 // "" for the whole face
    // Put in place by restartWith before the view is pushed, so the view already opens on them.
    CharacterFixture::Records before;
    int item;                           // selected
    // Checked 0.1 s to either side. It may equal giftAt, as for the giraffe (2.0 and 2.0) and the
    // rabbit (3.5 and 3.5), or end later, as for the elephant (2.2 after a gift at 2.0).
    float block;                        // seconds of blocked input and hidden buttons
    // Checked 0.05 s to either side: a gift at 2.0 must still be missing at 1.95 and be there at
    // 2.05.
    float giftAt;                       // seconds after the tap when the gift comes
    int gift;                           // the item or figure given
    bool spent;                         // the selected item is recorded as used and leaves the bar
    // Read once the moments are over and another 0.3 s has passed. Only the pictures named here
    // are checked.
    std::vector<Opacity> after;
    std::vector<Fade> fades = {};       // the pictures that fade once the gift is given
};

// Two tests run through these rows: the one for timing and records, and
// ATradeEndsOnTheLookItsRecordsGive. A new row must suit both, so if its view has an "asking"
// group, that group must show before the trade and give way to "glad" after it. The magic hands
// are the items with `spent` false: they fetch something and stay in the bar.
const TradeCase kTrades[] = {
    {"forklift witch: broom for the peel", "ForkliftWitch", "touch", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}},
     Items::BROOM, 2.2f, 2.0f, Items::PIZZA_PEEL, true, {{"peel", 0}, {"broom", 255}}},
    {"giraffe: the magic hand fetches the fork", "Giraffe", "face", {}, Items::MAGIC_HAND, 2.0f, 2.0f, Items::FORK, false,
     {{"fork", 0}, {"bread", 0}, {"action", 0}}, {{"fork", 0.2}, {"action", 0.2}}},
    {"giraffe, hunt: the second hand fetches her figure", "Giraffe", "face", hunt(), Items::MAGIC_HAND_2, 2.0f, 2.0f,
     Bonus::LOCATION_GIRAFFE, false, {{"fork", 0}, {"bread", 0}, {"action", 0}}, {{"bread", 0.2}, {"action", 0.2}}},
    {"elephant: money for the pizza cutter", "Elephant", "", {}, Items::MONEY, 2.2f, 2.0f, Items::PIZZA_CUTTER, true,
     {{"pizza", 0}, {"bread", 0}}},
    {"elephant, hunt: the second money for her figure", "Elephant", "", hunt(), Items::MONEY_2, 2.2f, 2.0f,
     Bonus::LOCATION_ELEPHANT, true, {{"pizza", 0}, {"bread", 0}}},
    {"ice man, hunt: the second hand fetches his figure", "IceMan", "obj", hunt(), Items::MAGIC_HAND_2, 2.2f, 2.0f,
     Bonus::LOCATION_ICE_MAN, false, {{"obj", 255}, {"action", 0}}, {{"obj", 0.2}, {"action", 0.2}}},
    {"unicorn, hunt: the second carrot", "Unicorn", "carrot", hunt(), Items::CARROT_2, 2.2f, 2.0f, Bonus::LOCATION_UNICORN,
     true, {{"carrot", 255}, {"bread", 0}}},
    {"unicorn, hunt: the third carrot", "Unicorn", "carrot", hunt(), Items::CARROT_3, 2.2f, 2.0f, Bonus::LOCATION_UNICORN,
     true, {{"carrot", 255}, {"bread", 0}}},
    {"rabbit: the carrot for the match stick", "RabbitBasket", "obj", {}, Items::CARROT, 3.5f, 3.5f, Items::MATCH_STICK,
     true, {{"face", 255}, {"match", 0}, {"bread", 0}}},
    {"rabbit, hunt: a carrot for her figure", "RabbitBasket", "obj", hunt(), Items::CARROT_3, 3.5f, 3.5f,
     Bonus::LOCATION_RABBIT_BASKET, true, {{"face", 255}, {"match", 0}, {"bread", 0}}},
    {"witch, hunt: the second broom for her figure", "Witch", "touch", hunt(), Items::BROOM_2, 2.2f, 2.0f,
     Bonus::LOCATION_WITCH, true, {{"broom", 255}, {"fork", 0}, {"bread", 0}}, {{"bread", 0.2}}},
};

// Checks to run at moments after a tap, earliest first.
std::vector<std::pair<double, std::function<void()>>> sortedByTime(
    std::vector<std::pair<double, std::function<void()>>> moments) {
    // The order depends on the row, because the gift and the block may end together. For the
    // rabbit, with both at 3.5, the moments are listed as 3.45, 3.55, 3.4, 3.6 and must run as
    // 3.4, 3.45, 3.55, 3.6, since the clock can't be turned back. The stable sort keeps equal
    // times in the order they were listed.
    std::stable_sort(moments.begin(), moments.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return moments;
}

}  // namespace

// Adds nothing to its base and only gives the tests their suite name. Each TEST_F gets a fresh
// fixture, but the cases looped over inside one test share it, which is why the loops call
// restartWith.
class RoomsCharactersTest : public CharacterFixture {};

// --- Trades ---------------------------------------------------------------------------------------------

TEST_F(RoomsCharactersTest, EachTradeTakesItsItemUnderItsBlockAndGivesItsGift) {
    // Each row starts from its own records, so no gift or spent item of one trade reaches the
    // next.
    for (const TradeCase& trade : kTrades) {
        SCOPED_TRACE(trade.name);
        restartWith(trade.before);
        ObjectLayer* view = push(trade.view);
        holdForgettingSounds(trade.item);

        // Taken before the tap, so the frame run below counts towards the times in the row.
        const double tap = now();
        tapTarget(view, trade.target);
        // The block and the hidden buttons are looked for only after one frame, not in the same
        // instant as the tap.
        testing_support::frames(1);
        EXPECT_TRUE(blocked());
        EXPECT_TRUE(buttonsHidden());
        // The moments to look at, in the order they come: the gift just before and after it comes, the
        // block just before and after its end, each fade after the gift just before and after its end.
        std::vector<std::pair<double, std::function<void()>>> moments = {
            {trade.giftAt - 0.05, [&] { EXPECT_FALSE(isGot(trade.gift)) << "given at " << trade.giftAt << " s"; }},
            {trade.giftAt + 0.05, [&] { EXPECT_TRUE(isGot(trade.gift)) << "given at " << trade.giftAt << " s"; }},
            {trade.block - 0.1, [&] { EXPECT_TRUE(blocked()) << "until " << trade.block << " s"; }},
            {trade.block + 0.1, [&] {
                 EXPECT_FALSE(blocked());
                 EXPECT_FALSE(buttonsHidden());
             }},
        };
        // For a fade of 0.2 s after a gift at 2.0 this adds two moments: 2.17, when the picture
        // must be part way, and 2.25, when it must have reached its end.
        for (const Fade& fade : trade.fades) {
            // Finds the end value by name. The iterator points into the constant table, so the
            // check that keeps it can still read it after this loop.
            const auto end = std::find_if(trade.after.begin(), trade.after.end(),
                                          [&](const Opacity& o) { return std::string(o.node) == fade.node; });
            // Guards the use of end->value below. A failed ASSERT leaves the whole test, so the
            // rows after this one don't run either.
            ASSERT_NE(end, trade.after.end()) << fade.node << " fades to an opacity `after` names";
            // The fade is captured by copy because the check runs after this loop has moved on.
            // The test takes any value strictly between the ends, so it holds for fading in and
            // out alike: 0.17 s into an even fade from 255 to 0 over 0.2 s, about 38 is left.
            moments.push_back({trade.giftAt + fade.seconds - 0.03, [&, fade] {
                const int shown = opacity(view, fade.node);
                EXPECT_TRUE(shown > 0 && shown < 255) << fade.node << " fading for " << fade.seconds << " s";
            }});
            // Keeps `end` by copy as well, since that variable is gone by the time the check runs.
            moments.push_back({trade.giftAt + fade.seconds + 0.05, [&, fade, end] {
                EXPECT_EQ(opacity(view, fade.node), end->value) << fade.node << " faded";
            }});
        }
        // Each time is counted from the tap and not from the moment before, so small overshoots
        // don't add up.
        for (const auto& [at, check] : sortedByTime(moments)) {
            runUntil(tap + at);
            check();
        }
        testing_support::advance(0.3);      // the last pictures' short fades

        EXPECT_TRUE(isGot(trade.gift));
        // Compared with `spent` in both directions: an item that should be kept must not be marked
        // used, and a spent one must be. The next line asks the opposite of the bar.
        EXPECT_EQ(isUsed(trade.item), trade.spent);
        EXPECT_EQ(barHolds(trade.item), !trade.spent);
        EXPECT_EQ(topView(), trade.view) << "a trade leaves the player with the character";
        // Covers the pictures that change without a timed fade too, such as the forklift witch's
        // broom.
        for (const Opacity& expected : trade.after) EXPECT_EQ(opacity(view, expected.node), expected.value) << expected.node;
    }
}

// A trade's gift is a gingerbread figure exactly for the hunt's ids 1101 to 1109 (found: got and used,
// never in the bar, counted); any other id is an item for the bar.
TEST_F(RoomsCharactersTest, ATradesGiftIsAFigureForTheIdsFrom1101To1109) {
    // The two ends of the figures' range and one id well below it.
    const struct {
        int gift;
        bool figure;
    } cases[] = {{1036, false}, {1101, true}, {1109, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift);
        restartWith(hunt());
        // Settles the gift directly, with no view, tap or waiting. NONE stands for the item handed
        // over, so only the gift changes the records.
        CharacterTrade::settle(Items::NONE, c.gift);
        testing_support::frames(1);
        EXPECT_TRUE(isGot(c.gift));
        EXPECT_EQ(isUsed(c.gift), c.figure);
        EXPECT_EQ(barHolds(c.gift), !c.figure);
        // The count can be exact because each case restarts with a hunt in which no figure has
        // been found.
        EXPECT_EQ(BonusListLayer::getGingerCount(), c.figure ? 1 : 0);
    }
}

// Follows the one hand through two taps. The first fetches the fork at 2.0 s and doesn't spend the
// hand; the second must do nothing, because the fork is already got.
TEST_F(RoomsCharactersTest, TheGiraffeLetsTheHandKeepItsFork) {
    ObjectLayer* view = push("Giraffe");
    holdForgettingSounds(Items::MAGIC_HAND);
    tapTarget(view, "face");
    testing_support::advance(2.5);
    ASSERT_TRUE(isGot(Items::FORK));
    // The item view is closed and given half a second before the giraffe is tapped again.
    ItemManager::getInstance()->closeItemViewLayer();
    testing_support::advance(0.5);

    // The hand is still there and still reaches, but there is nothing left to fetch.
    EXPECT_TRUE(barHolds(Items::MAGIC_HAND));
    EXPECT_FALSE(isUsed(Items::MAGIC_HAND));
    holdForgettingSounds(Items::MAGIC_HAND);
    tapTarget(view, "face");
    testing_support::frames(2);
    EXPECT_FALSE(blocked());
    // Counts the fork's slots instead of asking whether the bar holds it, so a second fork from
    // the second tap would show up as 2.
    const auto slots = game->getItemList()->getSlotItems();
    EXPECT_EQ(std::count(slots.begin(), slots.end(), static_cast<int>(Items::FORK)), 1);
}

TEST_F(RoomsCharactersTest, TradesPlayTheirSoundsOnTime) {
    // `sound` gives the file, its volume and the seconds from the tap at which it must start.
    struct Case {
        const char* view;
        const char* target;
        CharacterFixture::Records before;
        int item;
        Played sound;
    };
    const Case cases[] = {
        {"Elephant", "", {}, Items::MONEY, {Sound::INSERT_COIN, 1.0f, 1.0}},
        {"Unicorn", "carrot", hunt(), Items::CARROT_2, {Sound::NIGHT, 1.0f, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        restartWith(c.before);
        ObjectLayer* view = push(c.view);
        holdForgettingSounds(c.item);
        const double start = now();
        tapTarget(view, c.target);
        // Long enough for a sound due at 1.0 s, and short of the gift these two trades give at 2.0
        // s.
        testing_support::advance(1.5);
        std::vector<Played> played;
        // Other sounds may play in the same stretch, so only the expected file is kept. It must
        // then occur exactly once.
        for (const Played& effect : timedEffects(start)) {
            if (effect.file == c.sound.file) played.push_back(effect);
        }
        ASSERT_EQ(played.size(), 1u);
        EXPECT_FLOAT_EQ(played[0].volume, c.sound.volume);
        // A sound can start only on a frame, so it may be off by one frame at 60 a second, about
        // 0.017 s, plus a little for rounding.
        EXPECT_NEAR(played[0].at, c.sound.at, 1.0 / 60 + 1e-6);
    }
}

// A character takes the items of its own row and no other: every other item, or none, leaves the records,
// the bar and the screen as they were, with no block and no sound.
TEST_F(RoomsCharactersTest, ACharacterIgnoresEveryOtherItem) {
    // `takes` names the items left out of the test for this view and these records; all the others
    // in the range below are offered. An empty set, as for the unicorn before the hunt, means that
    // each of them must be ignored.
    struct Case {
        const char* view;
        const char* target;
        CharacterFixture::Records before;
        std::set<int> takes;
    };
    // The rabbit and the hungry girl are missing on purpose: they answer a wrong item with an
    // ejection or a shake of the head, and have tests of their own below.
    const Case cases[] = {
        {"Witch", "touch", {{}, {}, {Progress::CANDLES_LIT}}, {Items::FORK, Items::BROOM_2}},
        {"Witch", "touch", hunt(), {Items::FORK, Items::BROOM_2}},
        {"ForkliftWitch", "touch", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}, {Items::BROOM}},
        {"Giraffe", "face", {}, {Items::MAGIC_HAND}},
        {"Giraffe", "face", hunt(), {Items::MAGIC_HAND_2}},
        {"Elephant", "", {}, {Items::MONEY, Items::MONEY_2}},
        {"IceMan", "obj", {}, {}},
        {"IceMan", "obj", hunt(), {Items::MAGIC_HAND_2}},
        {"Unicorn", "carrot", {}, {}},
        {"Unicorn", "carrot", hunt(), {Items::CARROT_2, Items::CARROT_3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + (c.before.hunt ? ", hunt" : ""));
        restartWith(c.before);
        ObjectLayer* view = push(c.view);
        // 0 stands for a tap with nothing selected, and is tried first.
        std::vector<int> offered = {0};
        // Walks the ids from BREAD to PHONE as plain numbers, so an item is covered only if its id
        // lies between those two.
        for (int item = Items::BREAD; item <= Items::PHONE; ++item) {
            if (!c.takes.count(item)) offered.push_back(item);
        }
        for (int item : offered) {
            SCOPED_TRACE(item);
            // Noted before the item is held, because holding it changes both the record and the
            // bar. These two decide what has to be undone at the end of the round.
            const bool wasGot = isGot(item);
            const bool wasHeld = item && barHolds(item);
            if (item) holdForgettingSounds(item);
            // Taken after the item is in hand, so that only the tap can make a difference.
            const Snapshot before = snapshot();
            tapTarget(view, c.target);
            testing_support::frames(2);
            EXPECT_FALSE(blocked());
            EXPECT_TRUE(effects().empty());
            EXPECT_EQ(snapshot(), before);
            // The exact list of views shows both that the character wasn't left and that no other
            // view was opened on top.
            EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", c.view}));
            // The view stays open for all the offered items, so an item added for this round is
            // taken back out. Nothing was added when there was no item or the bar already held it.
            if (!item || wasHeld) continue;
            game->getItemList()->removeItem(item, false);
            // An item that was got before the round keeps its mark. In the hunt, for example,
            // PIZZA_CUTTER is got from the start and must still be so for the next item.
            if (!wasGot) setCell("Item.csv", item, CsvConstants::Keys::Item::IS_GET, "0");
        }
    }
}

// --- Pictures from the records --------------------------------------------------------------------------

TEST_F(RoomsCharactersTest, EachViewShowsWhatTheRecordsSay) {
    // `shows` lists the pictures that tell one state from another, with the opacity each must have
    // as soon as the view is pushed.
    struct Case {
        const char* name;
        const char* view;
        CharacterFixture::Records records;
        std::vector<Opacity> shows;
    };
    // The rows also pin down which record decides when several are set. The forklift witch's used
    // broom hides the peel, and lit candles then hide the broom too. In the hunt the elephant's
    // figure goes once MONEY_2 is used, while the giraffe's, ice man's, unicorn's and rabbit's go
    // by the figure's own id.
    const Case cases[] = {
        {"witch with her broom", "Witch", {{}, {}, {Progress::CANDLES_LIT}}, {{"broom", 255}, {"fork", 0}, {"bread", 0}}},
        {"witch defeated", "Witch", {{}, {Items::FORK}, {}}, {{"broom", 0}, {"fork", 255}, {"bread", 0}}},
        {"witch in the hunt", "Witch", hunt(), {{"broom", 0}, {"fork", 0}, {"bread", 255}}},
        {"witch given the second broom", "Witch", hunt({Items::BROOM_2, Bonus::LOCATION_WITCH}),
         {{"broom", 255}, {"fork", 0}, {"bread", 0}}},
        {"forklift witch, nothing yet", "ForkliftWitch", {}, {{"peel", 0}, {"broom", 0}}},
        {"forklift witch with the peel", "ForkliftWitch", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}},
         {{"peel", 255}, {"broom", 0}}},
        {"forklift witch with her broom", "ForkliftWitch", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}},
         {{"peel", 0}, {"broom", 255}}},
        {"forklift witch gone to the sweet room", "ForkliftWitch",
         {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK, Progress::CANDLES_LIT}}, {{"peel", 0}, {"broom", 0}}},
        {"giraffe with the fork", "Giraffe", {}, {{"fork", 255}, {"bread", 0}, {"action", 0}}},
        {"giraffe without it", "Giraffe", {{Items::FORK}}, {{"fork", 0}, {"bread", 0}}},
        {"giraffe in the hunt", "Giraffe", hunt(), {{"fork", 0}, {"bread", 255}}},
        {"giraffe's figure found", "Giraffe", hunt({Bonus::LOCATION_GIRAFFE}), {{"fork", 0}, {"bread", 0}}},
        {"elephant with the cutter", "Elephant", {}, {{"pizza", 255}, {"bread", 0}}},
        {"elephant without it", "Elephant", {{Items::PIZZA_CUTTER}}, {{"pizza", 0}, {"bread", 0}}},
        {"elephant in the hunt", "Elephant", hunt(), {{"pizza", 0}, {"bread", 255}}},
        {"elephant paid twice", "Elephant", hunt({Items::MONEY_2}), {{"pizza", 0}, {"bread", 0}}},
        {"ice man, first playthrough", "IceMan", {}, {{"obj", 255}, {"action", 0}}},
        {"ice man in the hunt", "IceMan", hunt(), {{"obj", 0}, {"action", 0}}},
        {"ice man's figure found", "IceMan", hunt({Bonus::LOCATION_ICE_MAN}), {{"obj", 255}}},
        {"unicorn, first playthrough", "Unicorn", {}, {{"carrot", 0}, {"bread", 0}}},
        {"unicorn in the hunt", "Unicorn", hunt(), {{"carrot", 0}, {"bread", 255}}},
        {"unicorn fed", "Unicorn", hunt({Bonus::LOCATION_UNICORN}), {{"carrot", 255}, {"bread", 0}}},
        {"unicorn's corner in the hunt", "UnicornView", hunt(), {{"carrot", 0}, {"bread", 255}}},
        {"unicorn's corner, fed", "UnicornView", hunt({Bonus::LOCATION_UNICORN}), {{"carrot", 255}, {"bread", 0}}},
        {"rabbit hiding by the match", "RabbitBasket", {}, {{"face", 0}, {"match", 255}, {"bread", 0}}},
        {"rabbit fed", "RabbitBasket", {{}, {Items::CARROT}}, {{"face", 255}, {"match", 0}, {"bread", 0}}},
        {"rabbit hiding again in the hunt", "RabbitBasket", hunt(), {{"face", 0}, {"match", 0}, {"bread", 255}}},
        {"rabbit's figure found", "RabbitBasket", hunt({Bonus::LOCATION_RABBIT_BASKET}),
         {{"face", 255}, {"match", 0}, {"bread", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith(c.records);
        ObjectLayer* view = push(c.view);
        for (const Opacity& expected : c.shows) EXPECT_EQ(opacity(view, expected.node), expected.value) << expected.node;
        // A refresh on unchanged records must give the same pictures. The view is checked before
        // and after it, as loadLayer can run more than once on an open view.
        view->loadLayer();
        for (const Opacity& expected : c.shows) EXPECT_EQ(opacity(view, expected.node), expected.value) << "again";
    }
}

// The face and words a character shows answer the records: it stops asking once it has what it asked for.
TEST_F(RoomsCharactersTest, EachCharactersMoodFollowsTheRecords) {
    struct Case {
        const char* name;
        const char* view;
        CharacterFixture::Records records;
        const char* shown;              // the one mood group visible, null for none
    };
    // The cases follow a character from wanting something to having it, and into the hunt where
    // she may want something again: the elephant is glad with MONEY used, asks once more in the
    // hunt, and is glad after MONEY_2.
    const Case cases[] = {
        {"witch with her broom", "Witch", {{}, {}, {Progress::CANDLES_LIT}}, "cross"},
        {"witch defeated", "Witch", {{}, {Items::FORK}, {}}, nullptr},
        {"witch in the hunt, her broom gone", "Witch", hunt(), "asking"},
        {"witch given the second broom", "Witch", hunt({Items::BROOM_2, Bonus::LOCATION_WITCH}), "glad"},
        {"forklift witch without her broom", "ForkliftWitch", {{}, {}, {Progress::GIRL_SUITCASE_UNLOCK}}, "asking"},
        {"forklift witch with it", "ForkliftWitch", {{}, {Items::BROOM}, {Progress::GIRL_SUITCASE_UNLOCK}}, "glad"},
        {"forklift witch gone", "ForkliftWitch", {{}, {Items::BROOM}, {Progress::CANDLES_LIT}}, nullptr},
        {"giraffe holding the fork", "Giraffe", {}, "asking"},
        {"giraffe without it", "Giraffe", {{Items::FORK}}, "glad"},
        {"giraffe holding her figure", "Giraffe", hunt(), "asking"},
        {"giraffe's figure found", "Giraffe", hunt({Bonus::LOCATION_GIRAFFE}), "glad"},
        {"elephant wants money", "Elephant", {}, "asking"},
        {"elephant paid", "Elephant", {{Items::PIZZA_CUTTER}, {Items::MONEY}}, "glad"},
        {"elephant wants money again in the hunt", "Elephant", hunt(), "asking"},
        {"elephant paid twice", "Elephant", hunt({Items::MONEY_2}), "glad"},
        {"unicorn, first playthrough", "Unicorn", {}, nullptr},
        {"unicorn hungry in the hunt", "Unicorn", hunt(), "asking"},
        {"unicorn fed", "Unicorn", hunt({Bonus::LOCATION_UNICORN}), "glad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith(c.records);
        ObjectLayer* view = push(c.view);
        for (const char* mood : {"asking", "glad", "cross"}) {
            engine::Node* group = view->faces[0]->getChildByName(mood);
            // Not each view has all three groups, so a missing one is passed over here.
            if (!group) continue;
            EXPECT_EQ(group->isVisible(), c.shown && std::string(c.shown) == mood) << mood;
        }
        // Makes up for the skip above: without it, a view lacking the very group it should show
        // would pass.
        if (c.shown) {
            EXPECT_NE(view->faces[0]->getChildByName(c.shown), nullptr) << c.shown;
        }
    }
}

// What every named node of a view's face shows: visible and opacity, by path of names.
static std::map<std::string, std::pair<bool, int>> looks(const engine::Node* node, const std::string& path = "") {
    // Filled depth first. A child "glad" of the face is entered as "/glad", and a child of that
    // one under "/glad/" and its own name.
    std::map<std::string, std::pair<bool, int>> out;
    for (const engine::Node* child : node->getChildren()) {
        // An unnamed node has no path to be compared by, so it is left out together with
        // everything below it.
        if (child->getName().empty()) continue;
        const std::string at = path + "/" + child->getName();
        // These are the node's own values, so a hidden group doesn't make its children count as
        // hidden. If two siblings share a name, the later one's values stand.
        out[at] = {child->isVisible(), child->getOpacity()};
        for (const auto& entry : looks(child, at)) out.insert(entry);
    }
    return out;
}

// A trade ends on the look its records give: the mood turns from asking to glad in the view still open,
// a refresh then changes nothing, and the view opened again looks the same.
TEST_F(RoomsCharactersTest, ATradeEndsOnTheLookItsRecordsGive) {
    for (const TradeCase& trade : kTrades) {
        SCOPED_TRACE(trade.name);
        restartWith(trade.before);
        ObjectLayer* view = push(trade.view);
        // Null for a view that has no such group; the two mood checks are then skipped and only
        // the looks are compared.
        engine::Node* asking = view->faces[0]->getChildByName("asking");
        if (asking) {
            EXPECT_TRUE(asking->isVisible());
        }
        holdForgettingSounds(trade.item);
        tapTarget(view, trade.target);
        // Runs past the block and the fades. For the giraffe that is 2.5 s, with her block over at
        // 2.0 and her fades at 2.2.
        testing_support::advance(trade.block + 0.5);
        ItemManager::getInstance()->closeItemViewLayer();
        testing_support::advance(0.5);
        if (asking) {
            EXPECT_FALSE(asking->isVisible());
            EXPECT_TRUE(node(view, "glad")->isVisible());
        }
        // A copy of the values and not of the nodes, so it can still be compared once this view
        // has been taken off.
        const auto after = looks(view->faces[0].get());
        view->loadLayer();
        EXPECT_EQ(looks(view->faces[0].get()), after) << "a refresh after the trade";
        game->removeObjectLayer();
        testing_support::advance(0.3);
        // This view is built from the records alone. If the trade had left a picture or mood that
        // its records don't give, the open view and the new one would differ here.
        EXPECT_EQ(looks(push(trade.view)->faces[0].get()), after) << "opened again";
    }
}

// What a character holds or shows lies on the target that takes the item for it.
TEST_F(RoomsCharactersTest, WhatACharacterHoldsLiesOnItsTarget) {
    struct Case {
        const char* view;
        const char* picture;
        const char* target;
    };
    // Pairs each picture with the button that must lie under it. It matters to a player who taps
    // what they see: a picture moved off its button would no longer take the item.
    const Case cases[] = {
        {"Witch", "broom", "touch"},       {"Witch", "fork", "touch"},       {"Witch", "bread", "touch"},
        {"ForkliftWitch", "peel", "touch"}, {"ForkliftWitch", "broom", "touch"},
        {"Giraffe", "fork", "face"},       {"Giraffe", "bread", "face"},
        {"IceMan", "figure", "obj"},       {"Unicorn", "bread", "carrot"},
        {"UnicornView", "carrot", "unicorn"}, {"UnicornView", "bread", "unicorn"},
        {"RabbitBasket", "face", "obj"},   {"RabbitBasket", "match", "obj"}, {"RabbitBasket", "bread", "obj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + "/" + c.picture);
        // Only positions are read, so it makes no difference that some of these pictures are
        // hidden with these records.
        restartWith({});
        ObjectLayer* view = push(c.view);
        engine::Node* face = view->faces[0].get();
        const engine::Rect box = node(view, c.picture)->getBoundingBox();
        // Only the middle of the picture has to lie on the button; its edges may reach beyond.
        const engine::Vec2 middle{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
        std::string hit;
        for (const engine::Node* child : face->getChildren()) {
            // The cast leaves out the pictures, which would otherwise match themselves. Where
            // buttons overlap, the last one in the child list counts, and with none under the
            // point `hit` stays empty and the check fails.
            if (dynamic_cast<const engine::Button*>(child) && child->getBoundingBox().containsPoint(middle)) hit = child->getName();
        }
        EXPECT_EQ(hit, c.target);
    }
}

// Looks at the touch switch itself, not at the result of a tap: before the hunt the ice man's
// target is off altogether.
TEST_F(RoomsCharactersTest, TheIceManTakesTheHandOnlyInTheHunt) {
    for (bool inHunt : {false, true}) {
        SCOPED_TRACE(inHunt ? "hunt" : "first playthrough");
        restartWith(inHunt ? hunt() : CharacterFixture::Records{});
        ObjectLayer* view = push("IceMan");
        EXPECT_EQ(view->findWidget("obj", view->faces[0].get())->isTouchEnabled(), inHunt);
    }
}

// The knob goes by the candy being recorded as used, so having it in the bar is not what this test
// sets up.
TEST_F(RoomsCharactersTest, TheHungryGirlsDoorShowsTheKnobOnceTheCandyIsIn) {
    for (bool fitted : {false, true}) {
        restartWith(fitted ? CharacterFixture::Records{{}, {Items::CANDY}} : CharacterFixture::Records{});
        EXPECT_EQ(node(push("GirlHungry"), "doorKnob")->isVisible(), fitted);
    }
}

// --- The hungry girl ------------------------------------------------------------------------------------

TEST_F(RoomsCharactersTest, TheHungryGirlEatsTheBreadAndLeavesBehindTheCurtain) {
    // From the tap: the bread is spent at once, the eating picture has replaced the hungry one by
    // 1.05 s, she eats at 2.5 s, the block ends at 3 s, and between 3.4 and 3.6 s her view goes.
    // The door is pushed first so that there is a view below her to come back to.
    push("SweetHouseDoor");
    ObjectLayer* girl = push("GirlHungry");
    holdForgettingSounds(Items::BREAD);
    const double start = now();
    tapTarget(girl, "");
    // Asked before any frame has run, so the bread is gone even while the scene that follows is
    // still playing.
    EXPECT_TRUE(isUsed(Items::BREAD)) << "spent at the tap";
    testing_support::frames(1);
    EXPECT_TRUE(blocked());
    runUntil(start + 1.05);
    EXPECT_EQ(opacity(girl, "hungry"), 0);
    EXPECT_EQ(opacity(girl, "action"), 255);
    runUntil(start + 2.95);
    EXPECT_TRUE(blocked()) << "for 3 s";
    runUntil(start + 3.05);
    EXPECT_FALSE(blocked()) << "over at 3 s; the curtain holds the taps from here";
    runUntil(start + 3.4);                // black, the girl still there
    EXPECT_EQ(topView(), "GirlHungry");
    runUntil(start + 3.6);
    EXPECT_EQ(viewNames(game), (std::vector<std::string>{"HomeLayer", "SweetHouseDoor"}));
    // The switch sound is set aside; what remains must be exactly the two sounds of the meal, in
    // this order and at full volume.
    std::vector<std::pair<std::string, double>> sounds;
    for (const Played& effect : timedEffects(start)) {
        if (effect.file == Sound::SWITCHNG) continue;
        sounds.emplace_back(effect.file, effect.at);
        EXPECT_FLOAT_EQ(effect.volume, 1.0f) << effect.file;
    }
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].first, Sound::GREATE);
    EXPECT_NEAR(sounds[0].second, 0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(sounds[1].first, Sound::EAT);
    EXPECT_NEAR(sounds[1].second, 2.5, 1.0 / 60 + 1e-6);
}

TEST_F(RoomsCharactersTest, TheHungryGirlShakesHerHeadAtAnythingButBread) {
    // Nothing, an item meant for her door, and food that isn't bread.
    for (int item : {0, static_cast<int>(Items::CANDY), static_cast<int>(Items::CARROT)}) {
        SCOPED_TRACE(item);
        restartWith({});
        ObjectLayer* girl = push("GirlHungry");
        if (item) holdForgettingSounds(item);
        engine::Node* hungry = node(girl, "hungry");
        tapTarget(girl, "");
        // The hungry picture must appear with the tap itself, before the first frame.
        EXPECT_EQ(hungry->getOpacity(), 255);
        std::vector<Played> played = timedEffects();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].file, Sound::HUNGRY);
        EXPECT_FLOAT_EQ(played[0].volume, 1.0f);
        testing_support::frames(9);       // 0.15 s: turned one way
        EXPECT_NEAR(hungry->getRotation(), -5, 0.01);
        testing_support::frames(9);       // and the other
        EXPECT_NEAR(hungry->getRotation(), 5, 0.01);
        EXPECT_TRUE(blocked());
        testing_support::advance(1.15);    // 1.45 s
        EXPECT_EQ(hungry->getOpacity(), 255);
        EXPECT_TRUE(blocked()) << "for 1.5 s";
        // Brings the time to 1.55 s. A shake turns to -5 degrees at 0.15 s and to 5 at 0.3 s, so
        // five of them fill the 1.5 s of the block.
        testing_support::advance(0.1);
        EXPECT_EQ(hungry->getOpacity(), 0);
        EXPECT_FALSE(blocked());
        EXPECT_EQ(hungry->getNumberOfRunningActions(), 0u) << "five shakes, then still";
        if (item) {
            EXPECT_FALSE(isUsed(item));
        }
        EXPECT_EQ(topView(), "GirlHungry");
    }
}

// --- The rabbit -----------------------------------------------------------------------------------------

TEST_F(RoomsCharactersTest, TheRabbitThrowsThePlayerOutAtAnythingButACarrotWhileShesHiding) {
    struct Case {
        const char* name;
        CharacterFixture::Records before;
        int item;
    };
    // A carrot alone isn't enough: the second carrot belongs to the hunt, so before the hunt it
    // angers her like any wrong item.
    const Case cases[] = {
        {"nothing selected", {}, 0},
        {"the magic hand", {}, Items::MAGIC_HAND},
        {"a hunt carrot, no figure shown", {}, Items::CARROT_2},
        {"the hunt, a hand", hunt(), Items::MAGIC_HAND_2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith(c.before);
        ObjectLayer* basket = push("RabbitBasket");
        if (c.item) holdForgettingSounds(c.item);
        // Taken with the item already in hand, so the equal snapshot at the end means that being
        // thrown out costs the player nothing.
        const Snapshot before = snapshot();
        tapTarget(basket, "obj");
        EXPECT_TRUE(node(basket, "angry")->isVisible());
        testing_support::advance(0.17);
        EXPECT_GT(basket->faces[0]->getScale(), 1.0f);
        EXPECT_LT(basket->faces[0]->getScale(), 2.0f) << "zooming in for 0.2 s";
        // The steps add up from the tap: 0.17, 0.25, 1.15 and 1.25 s. The zoom is thus caught on
        // its way and at its end, and the view must go between the last two.
        testing_support::advance(0.08);    // 0.25 s
        EXPECT_FLOAT_EQ(basket->faces[0]->getScale(), 2.0f);
        EXPECT_TRUE(blocked());
        testing_support::advance(0.9);     // 1.15 s
        EXPECT_EQ(topView(), "RabbitBasket");
        testing_support::advance(0.1);
        // The basket alone is taken off, which leaves the player in the room.
        EXPECT_EQ(viewNames(game), std::vector<std::string>{"HomeLayer"});
        EXPECT_FALSE(blocked());
        EXPECT_EQ(snapshot(), before);
    }
}

// The same target is tapped twice. With the carrot it brings her out; later, with the carrot
// spent, the tap that would have angered her in hiding must have no effect.
TEST_F(RoomsCharactersTest, TheFedRabbitLetsAnyTapBeAndTheZoomComesWithHer) {
    ObjectLayer* basket = push("RabbitBasket");
    holdForgettingSounds(Items::CARROT);
    const double start = now();
    tapTarget(basket, "obj");
    // Together with the look at 1.55 s this shows a jump: the scale is still exactly 1 here and
    // exactly 2 a tenth of a second later, unlike the angry zoom, which grows over 0.2 s.
    runUntil(start + 1.45);
    EXPECT_FLOAT_EQ(basket->faces[0]->getScale(), 1.0f);
    EXPECT_EQ(opacity(basket, "face"), 0);
    runUntil(start + 1.55);
    EXPECT_FLOAT_EQ(basket->faces[0]->getScale(), 2.0f) << "at once, 1.5 s in";
    // She waits 2 s in the basket, then fades in over 1 s.
    runUntil(start + 1.95);
    EXPECT_EQ(opacity(basket, "face"), 0) << "still hiding";
    runUntil(start + 2.5);
    // At 2.5 s the fade that began at 2 s is half done, about 127. One frame moves it by 255 / 60,
    // a little over 4, so a margin of 2 means the time must be met to about half a frame.
    EXPECT_NEAR(opacity(basket, "face"), 255 * 0.5, 2) << "half way in";
    runUntil(start + 2.95);
    EXPECT_LT(opacity(basket, "face"), 255);
    runUntil(start + 3.05);
    EXPECT_EQ(opacity(basket, "face"), 255);
    runUntil(start + 3.65);
    EXPECT_TRUE(isGot(Items::MATCH_STICK));
    ItemManager::getInstance()->closeItemViewLayer();
    testing_support::advance(0.5);

    tapTarget(basket, "obj");
    testing_support::frames(2);
    EXPECT_FALSE(node(basket, "angry")->isVisible());
    EXPECT_FALSE(blocked());
    // Longer than the 1.25 s within which an angry rabbit has thrown the player out, so still
    // being at the basket shows that no ejection was under way.
    testing_support::advance(1.5);
    EXPECT_EQ(topView(), "RabbitBasket");
}

// --- The girl with the camera ---------------------------------------------------------------------------

TEST_F(RoomsCharactersTest, TheCameraClicksEverySecondUntilTheSuitcaseOpensAndAgainOnReturn) {
    // Gives the times of the shutter clicks since a moment and checks the volume of each on the
    // way. Other sounds are passed over.
    auto shutters = [this](double since) {
        std::vector<double> times;
        for (const Played& effect : timedEffects(since)) {
            if (effect.file != Sound::CAMERA_1) continue;
            EXPECT_FLOAT_EQ(effect.volume, 0.5f);
            times.push_back(effect.at);
        }
        return times;
    };
    double start = now();
    ObjectLayer* girl = open(game, "GirlTakePic");
    // Clicks fall at 0, 1, 2 and 3 s; the extra 0.05 s lets the fourth one in without coming near
    // a fifth.
    testing_support::advance(3.05);
    std::vector<double> times = shutters(start);
    ASSERT_EQ(times.size(), 4u) << "at once, then every second";
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 1.0, 1e-6);

    tapTarget(girl, "suitcase");
    EXPECT_EQ(topView(), "GirlSuitcase");
    testing_support::advance(3);
    // Starting from 0 takes in any click still on record, so the camera must have been silent for
    // the whole 3 s under the suitcase view.
    EXPECT_TRUE(shutters(0).empty());

    game->removeObjectLayer();
    girl->loadLayer();                     // a second refresh must not start a second loop
    start = now();
    testing_support::advance(2.05);
    // Clicks at 0, 1 and 2 s, counted from the return. Two loops side by side would give six.
    EXPECT_EQ(shutters(start).size(), 3u);
    // The loop is an action on the suitcase node, so a second one would be counted here even if
    // its clicks fell together with the first's.
    EXPECT_EQ(node(girl, "suitcase")->getNumberOfRunningActions(), 1u);
}

// --- The donut stall ------------------------------------------------------------------------------------

TEST_F(RoomsCharactersTest, EachTapSetsOutOneMoreDonutUpToFiveThenClearsTheTray) {
    // Draws the tray as text, one sign for each donut in order: with the first two out it gives
    // "##...". One comparison then covers all five, including those that must stay hidden.
    auto shown = [](ObjectLayer* view) {
        std::string pattern;
        for (const char* name : {"1", "2", "3", "4", "5"}) pattern += node(view, name)->isVisible() ? '#' : '.';
        return pattern;
    };
    ObjectLayer* stall = push("Donuts");
    EXPECT_EQ(shown(stall), ".....");
    // Seven taps make one full round and a step more: the sixth clears the tray, and the seventh
    // shows that counting starts over from one.
    const char* expected[] = {"#....", "##...", "###..", "####.", "#####", ".....", "#...."};
    for (const char* pattern : expected) {
        tapTarget(stall, "");
        EXPECT_EQ(shown(stall), pattern);
        // A tap gives exactly one sound, also the one that clears the tray.
        std::vector<Played> played = timedEffects();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].file, Sound::BTN_CUTE);
        EXPECT_FLOAT_EQ(played[0].volume, 0.2f);
    }
    game->removeObjectLayer();
    testing_support::advance(0.3);
    // One donut was out when the stall was closed, so an empty tray here means the count isn't
    // carried over to the new view.
    EXPECT_EQ(shown(push("Donuts")), ".....") << "a new visit starts from none";
}

// --- The unicorn's corner -------------------------------------------------------------------------------

TEST_F(RoomsCharactersTest, TheUnicornsCornerOpensItsThreeCloseUps) {
    // The target to tap in the corner and the view it must open.
    const std::pair<const char*, const char*> links[] = {
        {"sign", "UnicornSign"}, {"unicorn", "Unicorn"}, {"donuts", "Donuts"}};
    // Pushed once for all three, so each later tap also shows that the corner still works after a
    // close-up has been closed.
    ObjectLayer* corner = push("UnicornView");
    for (const auto& [target, opens] : links) {
        SCOPED_TRACE(target);
        tapTarget(corner, target);
        EXPECT_EQ(topView(), opens);
        game->removeObjectLayer();
        testing_support::advance(0.3);
        EXPECT_EQ(topView(), "UnicornView");
    }
}
