// The code locks: every lock solves on its accepted value after the quiet time and leaves (the ice
// machine stays), holds a right value back until its clue has been seen, ignores a wrong one; the kinds
// wrap; a tap restarts the wait; the tap sequences; the press sequence's cancel; the solve sequences'
// differences; the resets of the run-kept inputs.
#include <algorithm>
#include <functional>

#include "LockFixture.h"
#include "engine/ui/Button.h"
#include "game/rooms/furniture/Corn.h"
#include "game/rooms/locks/AtmInputTop.h"
#include "game/rooms/locks/BlueDrawerInputTop.h"
#include "game/rooms/locks/GirlSuitcaseInput.h"
#include "game/rooms/locks/IceMachine.h"
#include "game/rooms/locks/PostInput.h"
#include "game/rooms/locks/StreetPhoneInput.h"
#include "game/rooms/locks/ToolBoxInput.h"
#include "game/rooms/locks/TreasureBoxInput.h"
#include "game/rooms/locks/YellowDrawerInputTop.h"

namespace {

using Taps = std::vector<std::string>;
using Condition = ProgressManager::ConditionType;
using Sounds = SoundManager;

// The taps that turn positions "1" … "N" from `from` to `to`, for a kind of `count` values starting at
// `first`.
Taps turn(const std::vector<int>& from, const std::vector<int>& to, int first, int count) {
    // A position that has to go back goes on round instead: a dial of 1 to 10 from 9 to 3 takes (2
    // - 8 + 10) % 10 = 4 taps. Adding `count` keeps the remainder from going negative. `from` must
    // be at least as long as `to`.
    Taps taps;
    for (size_t i = 0; i < to.size(); ++i) {
        const int steps = ((to[i] - first) - (from[i] - first) + count) % count;
        for (int k = 0; k < steps; ++k) taps.push_back(std::to_string(i + 1));
    }
    return taps;
}
// Counts from blank positions, with the blank as one more value, hence pictures + 1. {4, 1, 2, 5}
// becomes four taps on "1", one on "2", two on "3" and five on "4", so a position wanted at 0 gets
// no tap.
Taps selectors(const std::vector<int>& to, int pictures) {
    return turn(std::vector<int>(to.size(), 0), to, 0, pictures + 1);
}
// Here the numbers are the keys themselves in pressing order, not values to reach: {2, 1} with the
// prefix "button_" gives "button_2", "button_1".
Taps presses(const std::vector<int>& order, const std::string& prefix = "") {
    Taps taps;
    for (int button : order) taps.push_back(prefix + std::to_string(button));
    return taps;
}
// The same value with its last position moved on by one.
std::vector<int> lastMovedOn(std::vector<int> value, int pictures) {
    // The highest value has no next picture and goes to blank: with 5 pictures {4, 1, 2, 5}
    // becomes {4, 1, 2, 0}. The other positions stay right, so a lock that accepted the result
    // would have skipped its last position.
    value.back() = value.back() >= pictures ? 0 : value.back() + 1;
    return value;
}

// One row of the table that the tests below loop over. `name` serves both to open the lock and to
// look for its view on the stack, so it has to be the view's own name.
struct LockCase {
    const char* name;
    Condition condition;
    std::function<void()> meetPrerequisite;  // empty: the lock has none
    bool runKept;                            // the input survives leaving and re-opening
    bool stays;                              // the view stays open once solved
    float tapGap;                            // seconds between two taps (the ice machine's flash)
    // Both are played from the positions of a new game, so they fit no lock that has been touched
    // before.
    Taps right, wrong;
};

void completeIt(Condition condition) {
    ProgressManager::getInstance()->complateCondition(condition);
}
// Sets the flag on the item's record directly, without the item being picked up or used in play.
// An item without a record is passed over silently.
void markItemUsed(int item) {
    if (Item* record = ItemManager::getInstance()->getItem(item)) {
        record->setValue(CsvConstants::Keys::Item::IS_USE, CsvConstants::Format::TRUE_FLAG);
    }
}

std::vector<LockCase> lockCases() {
    // Both helpers return a closure to be run later, once the test has started its game. The
    // argument is captured by value because the closure outlives the call that made it.
    auto used = [](ItemManager::ItemType item) { return [item] { markItemUsed(item); }; };
    auto condition = [](Condition type) { return [type] { completeIt(type); }; };
    const std::vector<int> post = {2, 1, 3, 3, 1, 2}, ice = {3, 1, 2, 1, 3, 2};
    const std::vector<int> yellowTop = {1, 4, 7, 2, 5, 8, 3, 6};
    const Taps atmCode = {"5", "2", "8", "3"};
    auto sel = [](std::vector<int> value, int pictures) { return selectors(value, pictures); };
    auto wrongSel = [](std::vector<int> value, int pictures) {
        return selectors(lastMovedOn(value, pictures), pictures);
    };
    // In the press sequences a number names a key, so the wrong versions replace the last press
    // with another key of the same lock, such as 7 for 6 here, and leave the rest of the order
    // right.
    std::vector<int> yellowTopWrong = yellowTop;
    yellowTopWrong.back() = 7;
    std::vector<int> postWrong = post, iceWrong = ice;
    postWrong.back() = 3;
    iceWrong.back() = 1;
    // The columns follow the fields of LockCase: prerequisite, runKept, stays, tapGap, right,
    // wrong. The digit wheels start at 0, so {4, 7, 1} is 4 + 7 + 1 = 12 taps. The dials start at
    // 1, so {9, 8, 3} is 8 + 7 + 2 = 17.
    return {
        {"GirlSuitcaseInput", ProgressManager::GIRL_SUITCASE_UNLOCK,
         condition(ProgressManager::ICE_MACHINE_UNLOCK), true, false, 0, turn({0, 0, 0}, {4, 7, 1}, 0, 10),
         turn({0, 0, 0}, {4, 7, 2}, 0, 10)},
        {"PostInput", ProgressManager::POST_UNLOCK, {}, false, false, 0, presses(post), presses(postWrong)},
        {"ToolBoxInput",
         ProgressManager::TOOL_BOX_UNLOCK,
         {},
         true,
         false,
         0,
         sel({4, 1, 2, 5}, 5),
         wrongSel({4, 1, 2, 5}, 5)},
        {"TreasureBoxInput", ProgressManager::TREASURE_BOX_UNLOCK, used(ItemManager::CANDY), true, false, 0,
         sel({2, 4, 1, 3}, 4), wrongSel({2, 4, 1, 3}, 4)},
        {"YellowDrawerInputTop", ProgressManager::YELLOW_DRAWER_TOP_UNLOCK, used(ItemManager::PIZZA_CUTTER),
         false, false, 0, presses(yellowTop, "button_"), presses(yellowTopWrong, "button_")},
        {"YellowDrawerInputCenter", ProgressManager::YELLOW_DRAWER_CENTER_UNLOCK, used(ItemManager::BREAD),
         true, false, 0, sel({3, 5, 2, 4}, 5), wrongSel({3, 5, 2, 4}, 5)},
        {"YellowDrawerInputBottom", ProgressManager::YELLOW_DRAWER_BOTTOM_UNLOCK, used(ItemManager::FORK),
         true, false, 0, sel({2, 3, 1}, 3), wrongSel({2, 3, 1}, 3)},
        {"AtmInputTop",
         ProgressManager::ATM_TOP_UNLOCK,
         used(ItemManager::COIN),
         false,
         false,
         0,
         atmCode,
         {"5", "2", "8", "4"}},
        {"AtmInputBottom", ProgressManager::ATM_BOTTOM_UNLOCK, condition(ProgressManager::CHOCOLATE_OPEN),
         true, false, 0, sel({2, 0, 1, 1, 2, 0, 2, 1}, 2), wrongSel({2, 0, 1, 1, 2, 0, 2, 1}, 2)},
        {"StreetPhoneInput",
         ProgressManager::STREET_PHONE_UNLOCK,
         {},
         true,
         false,
         0,
         sel({3, 1, 2, 3, 1}, 3),
         wrongSel({3, 1, 2, 3, 1}, 3)},
        {"BlueDrawerInputTop", ProgressManager::BLUE_DRAWER_TOP_UNLOCK,
         condition(ProgressManager::SWEET_HOUSE_DOOR_OPEN), true, false, 0, turn({1, 1, 1}, {9, 8, 3}, 1, 10),
         turn({1, 1, 1}, {9, 8, 4}, 1, 10)},
        {"BlueDrawerInputCenter", ProgressManager::BLUE_DRAWER_CENTER_UNLOCK,
         condition(ProgressManager::SWEET_HOUSE_DOOR_OPEN), true, false, 0, sel({2, 3, 1, 3}, 3),
         wrongSel({2, 3, 1, 3}, 3)},
        {"BlueDrawerInputBottom", ProgressManager::BLUE_DRAWER_BOTTOM_UNLOCK,
         condition(ProgressManager::SWEET_HOUSE_DOOR_OPEN), true, false, 0, sel({3, 1, 4, 2, 4}, 4),
         wrongSel({3, 1, 4, 2, 4}, 4)},
        {"IceMachine",
         ProgressManager::ICE_MACHINE_UNLOCK,
         {},
         false,
         true,
         0.12f,
         presses(ice),
         presses(iceWrong)},
    };
}

}  // namespace

// Adds to the fixture what it takes to play a LockCase: openReady() brings the lock to the point
// where keys count, then enter() taps a value. The tests do the waiting after the last tap
// themselves, because that is what they measure.
class CodeLocksTest : public LockFixture {
protected:
    // Opens the lock of `c` and makes it ready for keys (the cash machine's card goes in first).
    CodeLock* openReady(const LockCase& c) {
        // The lock must be on top before insertCard() runs, as that taps one of its parts.
        CodeLock* lock = openLock(c.name);
        if (std::string(c.name) == "AtmInputTop") insertCard();
        return lock;
    }
    void insertCard() {
        // The card has to be in hand when the "card" part is tapped. The long wait afterwards lies
        // between that tap and the first key, so callers can enter the code at once.
        testing_support::advance(0.45);
        holdByTap(ItemManager::CARD);
        tapPart("card");
        testing_support::advance(3.25);
    }
    void enter(const LockCase& c, const Taps& taps) {
        for (size_t i = 0; i < taps.size(); ++i) {
            // The gap goes before the second and later taps and never after the last one, so the
            // caller's next advance() counts from the final tap.
            if (i > 0 && c.tapGap > 0) testing_support::advance(c.tapGap);
            tapPart(taps[i]);
        }
    }
};

TEST_F(CodeLocksTest, EachLockSolvesOnItsAcceptedValueAfterTheQuietTimeAndLeavesASecondLater) {
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.name);
        // A new game for each lock keeps the rows apart: the first row completes
        // ICE_MACHINE_UNLOCK as its prerequisite, and the last one expects that same condition to
        // be still open.
        startGame();
        // Met before the opening, so that the quiet time is the one thing left between the right
        // value and the solve.
        if (c.meetPrerequisite) c.meetPrerequisite();
        CodeLock* lock = openReady(c);
        EXPECT_FALSE(lock->showsSolved());
        // Drops the sounds made so far, such as those of opening the lock; the comparison below
        // wants exactly one click per tap.
        audio->takeEffects();
        enter(c, c.right);
        // Every input clicks: the keys, wheels and buttons at 1, the dials at 0.5.
        const bool dials = std::string(c.name) == "BlueDrawerInputTop";
        const Effect click{dials ? Sounds::fileName::DIAL : Sounds::fileName::VANITY_BTN, dials ? 0.5f : 1.0f};
        EXPECT_EQ(effects(), std::vector<Effect>(c.right.size(), click));
        // 0.25 s is just short of the 0.3 s wait, and the 0.1 s further down brings it to 0.35 s,
        // just past it.
        testing_support::advance(0.25);
        EXPECT_FALSE(isComplete(c.condition)) << "a right input first waits out 0.3 s";
        EXPECT_TRUE(lock->isSolvePending());
        EXPECT_FALSE(game->getBackButton()->isTouchEnabled()) << "back is off while a right input waits";
        tapNode(game->getBackButton());
        EXPECT_EQ(game->getTopView(), lock);
        // Emptied again so that the success sound must stand alone in the next check.
        audio->takeEffects();

        testing_support::advance(0.1);
        EXPECT_TRUE(isComplete(c.condition));
        EXPECT_TRUE(lock->showsSolved()) << "success shows from the solve on, while input is blocked";
        EXPECT_EQ(effects(), (std::vector<Effect>{{Sounds::fileName::CORRECT, 1.0f}}));
        EXPECT_TRUE(game->getBackButton()->isTouchEnabled());
        // The solve came about 0.3 s after the last tap, so this is roughly 0.9 s after it, and
        // the next step roughly 1.1 s: the two sides of the one-second stay.
        testing_support::advance(0.85);
        EXPECT_TRUE(isOnStack(c.name)) << "still there just under 1 s after the solve";
        testing_support::advance(0.2);
        EXPECT_EQ(isOnStack(c.name), c.stays);
    }
}

// Every key of every lock looks pressed while a finger is on it: its pressed picture differs from its
// normal one (the ice machine's keys are lit pictures shown in a flash after each press).
TEST_F(CodeLocksTest, EveryInputButtonLooksPressedWhileHeld) {
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.name);
        startGame();
        CodeLock* lock = openReady(c);
        // A key may occur several times in an answer, and unique() drops equal neighbours only,
        // hence the sort first: 2 1 3 3 1 2 leaves 1, 2, 3.
        std::vector<std::string> names(c.right.begin(), c.right.end());
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            auto* button = dynamic_cast<engine::Button*>(node(lock, name));
            // ASSERT, not EXPECT: the lines below use the pointer, and a failure here ends the
            // whole test rather than this key alone.
            ASSERT_NE(button, nullptr);
            ASSERT_FALSE(button->getNormalPicture().empty()) << "a key drawn by its own picture";
            // The centre is given in the button's own coordinates and turned into world ones,
            // which the touches are sent in.
            touches().touchBegan(button->convertToWorldSpace(
                {button->getContentSize().width / 2, button->getContentSize().height / 2}));
            EXPECT_NE(button->getShownPicture(), button->getNormalPicture()) << "held: the pressed picture";
            // Cancelled instead of ended, so that trying the keys out does not enter the answer
            // they are taken from.
            touches().touchCancelled();
            EXPECT_EQ(button->getShownPicture(), button->getNormalPicture());
            testing_support::frames(1);
        }
    }
}

TEST_F(CodeLocksTest, AWrongValueIsIgnored) {
    for (const LockCase& c : lockCases()) {
        SCOPED_TRACE(c.name);
        startGame();
        // With the prerequisite met, nothing but the value itself can be what keeps the lock shut.
        if (c.meetPrerequisite) c.meetPrerequisite();
        CodeLock* lock = openReady(c);
        enter(c, c.wrong);
        // Long enough for the 0.3 s wait and the one-second stay together, so a mistaken solve
        // would have closed the view by now.
        testing_support::advance(1.5);
        EXPECT_FALSE(isComplete(c.condition));
        EXPECT_EQ(game->getTopView(), lock);
        EXPECT_TRUE(game->getBackButton()->isTouchEnabled());
        EXPECT_EQ(countOf(effectFiles(), Sounds::fileName::CORRECT), 0);
    }
}

// A right value waits for the clue: a run-kept input solves by itself when the lock is opened again
// afterwards; a per-opening one solves as soon as the prerequisite holds.
TEST_F(CodeLocksTest, APrerequisiteHoldsARightValueBackUntilItIsMet) {
    for (const LockCase& c : lockCases()) {
        // Four locks have no prerequisite and drop out here: the post, the tool box, the street
        // phone and the ice machine.
        if (!c.meetPrerequisite) continue;
        SCOPED_TRACE(c.name);
        startGame();
        CodeLock* lock = openReady(c);
        enter(c, c.right);
        // More than three times the quiet time: a lock that looked at the value alone would have
        // solved long before.
        testing_support::advance(1.0);
        EXPECT_FALSE(isComplete(c.condition));
        EXPECT_FALSE(lock->isSolvePending());
        EXPECT_TRUE(game->getBackButton()->isTouchEnabled()) << "nothing pending: back works";

        // The kept value is taken up by the new opening, which waits out the quiet time afresh:
        // not yet at 0.25 s, solved at 0.35 s.
        if (c.runKept) {
            backOut();
            c.meetPrerequisite();
            openLock(c.name);
            testing_support::advance(0.25);
            EXPECT_FALSE(isComplete(c.condition));
            testing_support::advance(0.1);
        } else {
            // The view has to stay open here, since leaving would lose the input. The quiet time
            // ran out during the second above, so two frames are enough and no new wait begins.
            c.meetPrerequisite();
            testing_support::frames(2);
        }
        EXPECT_TRUE(isComplete(c.condition)) << "solved without a further tap";
    }
}

// Values wrap: a selector of five goes 5 → blank, a bar of four from four rings to none, a dial 10 → 1.
TEST_F(CodeLocksTest, EveryKindOfPositionWrapsRound) {
    // `value` is what the button's tag must hold. For a blank or empty position that is 0, while a
    // dial has no 0 and starts at 1, which the row with no taps checks.
    const struct {
        const char* lock;
        int taps;
        int value;
        // A selector shows the one picture of its value, whereas a bar shows all pictures up to
        // it: value 3 gives {3} for the first kind and {1, 2, 3} for the second.
        std::vector<int> shown;  // the pictures of button "1" that are visible
        const char* sound;
        float volume;
    } cases[] = {
        {"ToolBoxInput", 5, 5, {5}, Sounds::fileName::VANITY_BTN, 1},
        {"ToolBoxInput", 6, 0, {}, Sounds::fileName::VANITY_BTN, 1},
        {"TreasureBoxInput", 3, 3, {1, 2, 3}, Sounds::fileName::VANITY_BTN, 1},
        {"TreasureBoxInput", 5, 0, {}, Sounds::fileName::VANITY_BTN, 1},
        {"BlueDrawerInputTop", 0, 1, {1}, Sounds::fileName::DIAL, 0.5f},
        {"BlueDrawerInputTop", 9, 10, {10}, Sounds::fileName::DIAL, 0.5f},
        {"BlueDrawerInputTop", 10, 1, {1}, Sounds::fileName::DIAL, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lock) + " after " + std::to_string(c.taps) + " taps");
        startGame();
        openLock(c.lock);
        // The tool box has 5 pictures and a blank, six values in all, so the sixth tap is back at
        // 0. A dial has ten values and is back at 1 after the tenth.
        for (int k = 0; k < c.taps; ++k) tapPart("1");
        auto* button = partAs<engine::Button>("1");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), c.value);
        // Children without a positive number are not pictures of a value and are skipped. The list
        // keeps the order of the children, so the comparison also fixes that order.
        std::vector<int> shown;
        for (engine::Node* child : button->getChildren()) {
            const int k = CodeLock::numberOf(child);
            if (k > 0 && child->isVisible()) shown.push_back(k);
        }
        EXPECT_EQ(shown, c.shown);
        const auto effects = audio->takeEffects();
        // With no taps this must be 0, so opening the lock may not leave a sound behind either.
        EXPECT_EQ(static_cast<int>(effects.size()), c.taps);
        for (const auto& effect : effects) {
            EXPECT_EQ(effect.file, c.sound);
            EXPECT_FLOAT_EQ(effect.volume, c.volume);
        }
    }
}

TEST_F(CodeLocksTest, ADigitWheelGoesFromNineToZeroAndKeepsItsDigitInItsTitle) {
    openLock("GirlSuitcaseInput");
    // Button names count from 1 and the kept list from 0, so wheel "2" is the middle entry. The
    // list is checked while the lock is open: it follows every tap and does not wait for the view
    // to close.
    for (int k = 0; k < 9; ++k) tapPart("2");
    EXPECT_EQ(partAs<engine::Button>("2")->getTitleText(), "9");
    EXPECT_EQ(GirlSuitcaseInput::currentPasswords, (std::vector<int>{0, 9, 0}));
    tapPart("2");
    EXPECT_EQ(partAs<engine::Button>("2")->getTitleText(), "0");
    EXPECT_EQ(GirlSuitcaseInput::currentPasswords, (std::vector<int>{0, 0, 0}));
}

TEST_F(CodeLocksTest, ARunKeptLockShowsItsPositionsAsTheyWereLeft) {
    openLock("ToolBoxInput");
    // Two taps on "2" and one on "4" from blank make {0, 2, 0, 1}. A part named "2/1" is picture 1
    // of position 2.
    tapAll({"2", "2", "4"});
    backOut();
    openLock("ToolBoxInput");
    EXPECT_EQ(partAs<engine::Button>("2")->getTag(), 2);
    // Both the new and the former picture are checked, since the second opening has to show value
    // 2 without leaving picture 1 on.
    EXPECT_TRUE(part("2/2")->isVisible());
    EXPECT_FALSE(part("2/1")->isVisible());
    EXPECT_TRUE(part("4/1")->isVisible());
    EXPECT_EQ(ToolBoxInput::currentBarList, (std::vector<int>{0, 2, 0, 1}));
}

// While a right input waits, the play scene's touch blocker takes every tap on the screen; a tap that
// reaches a wheel all the same (its handler) restarts the wait, and one that makes the input wrong
// cancels the solve.
TEST_F(CodeLocksTest, ATapDuringTheWaitRestartsItAndOneThatMakesTheInputWrongCancelsIt) {
    complete(ProgressManager::ICE_MACHINE_UNLOCK);
    ASSERT_NE(openLock("GirlSuitcaseInput"), nullptr);
    tapAll(turn({0, 0, 0}, {4, 7, 1}, 0, 10));
    // Gives the lock a frame to notice the right value, so that the next tap falls into a wait
    // that has begun.
    testing_support::frames(1);
    tapPart("3");  // 4 7 2: the lock still hears its keys while the scene's buttons are held
    EXPECT_EQ(partAs<engine::Button>("3")->getTitleText(), "2");
    // Well past the wait that was running. Had the wrong tap left it alone, the lock would have
    // solved here.
    testing_support::advance(1.0);
    EXPECT_FALSE(isComplete(ProgressManager::GIRL_SUITCASE_UNLOCK));
    EXPECT_TRUE(game->getBackButton()->isTouchEnabled());

    // From 2, nine steps on a wheel of ten values end at (2 + 9) % 10 = 1.
    for (int k = 0; k < 9; ++k) tapPart("3");  // 4 7 1: right again
    // Without a restart, these 0.2 s and the 0.25 s after the ten taps would add up to 0.45 s and
    // the lock would be solved. Counted from the last tap, it is 0.25 s and then 0.35 s.
    testing_support::advance(0.2);
    for (int k = 0; k < 10; ++k) tapPart("1");  // round once: right again, the wait starts over
    testing_support::advance(0.25);
    EXPECT_FALSE(isComplete(ProgressManager::GIRL_SUITCASE_UNLOCK));
    testing_support::advance(0.1);
    EXPECT_TRUE(isComplete(ProgressManager::GIRL_SUITCASE_UNLOCK));
}

TEST_F(CodeLocksTest, ATapSequenceTakesTheAnswerAtTheEndOfALongerRun) {
    openLock("PostInput");
    // The lock compares the last six presses, here 2 1 3 3 1 2; the four before them have been
    // pushed out.
    tapAll({"3", "3", "1", "2", "2", "1", "3", "3", "1", "2"});
    testing_support::advance(0.35);
    EXPECT_TRUE(isComplete(ProgressManager::POST_UNLOCK));
}

TEST_F(CodeLocksTest, ATapSequenceStartsFromZerosAtEveryOpening) {
    openLock("PostInput");
    // The first half of the answer. The second half follows after the re-opening, so a list that
    // survived would now be complete and solve the lock.
    tapAll({"2", "1", "3"});
    backOut();
    auto* lock = dynamic_cast<SequenceLock*>(openLock("PostInput"));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getInput(), std::vector<int>(6, 0));
    tapAll({"3", "1", "2"});
    testing_support::advance(1.0);
    EXPECT_FALSE(isComplete(ProgressManager::POST_UNLOCK)) << "the first half was left behind";
    // New presses come in at the end and push the rest to the left, so three presses fill the last
    // three places.
    EXPECT_EQ(lock->getInput(), (std::vector<int>{0, 0, 0, 3, 1, 2}));
}

TEST_F(CodeLocksTest, TheIceMachineLightsAPressedButtonForATenthOfASecond) {
    openLock("IceMachine");
    auto* button = partAs<engine::Button>("2");
    ASSERT_NE(button, nullptr);
    // The button is present but fully transparent: its lit state is shown through opacity, not
    // visibility.
    EXPECT_EQ(button->getOpacity(), 0);
    // Held, the key is lit; slid away and cancelled, it goes dark and counts nothing.
    touches().touchBegan(button->convertToWorldSpace({10, 10}));
    EXPECT_EQ(button->getOpacity(), 255);
    touches().touchCancelled();
    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_EQ(dynamic_cast<SequenceLock*>(topLock())->getInput(), (std::vector<int>(6, 0)));
    tapPart("2");
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_FALSE(button->isTouchEnabled());
    // The button takes no touch while lit, so this second tap is lost and the input below holds a
    // single 2.
    tapPart("2");  // unlit only after the flash
    auto* lock = dynamic_cast<SequenceLock*>(topLock());
    EXPECT_EQ(lock->getInput(), (std::vector<int>{0, 0, 0, 0, 0, 2}));
    // At 60 frames a second the flash lasts 6 frames: five are 0.083 s, and the two below make it
    // 0.117 s.
    testing_support::frames(5);
    EXPECT_EQ(button->getOpacity(), 255) << "still lit just before 0.1 s";
    EXPECT_FALSE(button->isTouchEnabled());
    testing_support::frames(2);
    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_TRUE(button->isTouchEnabled());
}

// Solved, the ice machine stays and drops its cubes one by one, each with a pop; from then on every
// opening shows them.
TEST_F(CodeLocksTest, TheIceMachineDropsItsCubesOnceSolvedAndShowsThemFromThenOn) {
    openLock("IceMachine");
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(part("ice_" + std::to_string(k))->isVisible());
    for (int button : IceMachine::CORRECT_ARRAY) {
        tapPart(std::to_string(button));
        // Outlasts the 0.1 s flash. The answer returns to button 1 two presses later, and a press
        // on a button that is still lit would be lost.
        testing_support::advance(0.12);
    }
    // The times in the table below count from the solve, so nothing may advance the clock between
    // here and the loop.
    ASSERT_TRUE(waitForSolve());
    // Called for its side effect: it empties the record, so that the pops of the cubes are all
    // that is left to compare at the end.
    effectFiles();
    const struct {
        float at;  // seconds after the solve: each cube just before and just after 1.1, 1.25 and 1.4 s
        int shown;
    } steps[] = {{1.07f, 0}, {1.13f, 1}, {1.22f, 1}, {1.28f, 2}, {1.37f, 2}, {1.43f, 3}};
    float now = 0;
    for (const auto& step : steps) {
        // The steps hold times since the solve, so each round advances by the difference alone:
        // 1.07, then 0.06, then 0.09 and so on.
        testing_support::advance(step.at - now);
        now = step.at;
        int shown = 0;
        for (int k = 1; k <= 3; ++k) shown += part("ice_" + std::to_string(k))->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, step.shown) << step.at << " s after the solve";
    }
    EXPECT_EQ(effects(), std::vector<Effect>(3, {Sounds::fileName::CORK, 1.0f}));
    EXPECT_TRUE(isOnStack("IceMachine"));
    backOut();
    openLock("IceMachine");
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(part("ice_" + std::to_string(k))->isVisible());
}

TEST_F(CodeLocksTest, ThePressSequenceCountsAPressOnReleaseAndNothingForACancelledOne) {
    markUsedInMemory(ItemManager::PIZZA_CUTTER);
    auto* lock = dynamic_cast<SequenceLock*>(openLock("YellowDrawerInputTop"));
    ASSERT_NE(lock, nullptr);
    const int* answer = YellowDrawerInputTop::CORRECT_ARRAY;
    // Seven of the eight presses, so that the one last key decides. Were the slid-off press below
    // counted, it would complete the answer.
    for (int k = 0; k < 7; ++k) tapPart("button_" + std::to_string(answer[k]));

    const std::string last = std::to_string(answer[7]);
    // A key is made of two parts: the button "button_N" takes the touch and the part "N" is its
    // highlight.
    engine::Node* highlight = part(last);
    const engine::Vec2 centre = partAs<engine::Widget>("button_" + last)->getWorldCentre();
    touches().touchBegan(centre);
    EXPECT_TRUE(highlight->isVisible()) << "lit while the finger is on it";
    // The finger leaves the key before it is lifted, which must count as a cancelled press.
    touches().touchMoved({centre.x, centre.y + 150});
    touches().touchEnded({centre.x, centre.y + 150});
    EXPECT_FALSE(highlight->isVisible());
    testing_support::advance(0.5);
    EXPECT_FALSE(isComplete(ProgressManager::YELLOW_DRAWER_TOP_UNLOCK)) << "the slid-off press counted";

    // The proper press completes the answer without the first seven being entered again, so the
    // cancelled one left the sequence as it was.
    touches().touchBegan(centre);
    touches().touchEnded(centre);
    EXPECT_FALSE(highlight->isVisible());
    testing_support::advance(0.35);
    EXPECT_TRUE(isComplete(ProgressManager::YELLOW_DRAWER_TOP_UNLOCK));
}

TEST_F(CodeLocksTest, TheYellowDrawerTopTakesTheMirrorOrderTooAndUsesUpThePeel) {
    markUsedInMemory(ItemManager::PIZZA_CUTTER);
    // The peel is in hand when the lock is opened and solved; the solve has to mark it as used and
    // take it out of the item list, where findSlot() then gives 0.
    holdByTap(ItemManager::PIZZA_PEEL);
    openLock("YellowDrawerInputTop");
    for (int button : YellowDrawerInputTop::CORRECT_ARRAY2) tapPart("button_" + std::to_string(button));
    testing_support::advance(0.35);
    EXPECT_TRUE(isComplete(ProgressManager::YELLOW_DRAWER_TOP_UNLOCK));
    EXPECT_TRUE(isUsed(ItemManager::PIZZA_PEEL));
    EXPECT_EQ(ItemManager::getInstance()->getItemListLayer()->findSlot(ItemManager::PIZZA_PEEL), 0);
}

TEST_F(CodeLocksTest, TheAlmondLockUsesUpTheChocolate) {
    // This condition is the lock's prerequisite. Holding the chocolate is a separate matter: the
    // solve uses it up.
    complete(ProgressManager::CHOCOLATE_OPEN);
    holdByTap(ItemManager::CHOCOLATE);
    openLock("AtmInputBottom");
    tapAll(selectors({2, 0, 1, 1, 2, 0, 2, 1}, 2));
    testing_support::advance(0.35);
    EXPECT_TRUE(isComplete(ProgressManager::ATM_BOTTOM_UNLOCK));
    EXPECT_TRUE(isUsed(ItemManager::CHOCOLATE));
}

// The solve sequence fades the success sign in over 0.2 s, blocks input and hides the scene buttons for
// a while; the street phone keeps them hidden and closes itself with the phone and the phone box, back
// to the street beneath them.
TEST_F(CodeLocksTest, TheSolveSequenceBlocksInputAndHidesTheButtonsForItsTime) {
    const struct {
        const char* lock;
        std::vector<std::string> beneath;  // views opened under the lock
        Taps taps;
        float tapGap;
        float blocked;  // seconds
        bool buttonsBack;
        std::vector<std::string> views;  // the stack 1.1 s after the solve
    } cases[] = {
        {"ToolBoxInput", {}, selectors({4, 1, 2, 5}, 5), 0, 2.0f, true, {"HomeLayer"}},
        {"IceMachine", {}, presses({3, 1, 2, 1, 3, 2}), 0.12f, 1.5f, true, {"HomeLayer", "IceMachine"}},
        {"StreetPhoneInput",
         {"Street", "StreetPhoneView", "StreetPhone"},
         selectors({3, 1, 2, 3, 1}, 3),
         0,
         8.0f,
         false,
         {"HomeLayer", "Street"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock);
        startGame();
        // Opened from the bottom up, which puts the lock on top of the phone, the phone box and
        // the street. Afterwards the street must be the top view.
        for (const std::string& view : c.beneath) open(game, view);
        openLock(c.lock);
        for (size_t i = 0; i < c.taps.size(); ++i) {
            if (i > 0 && c.tapGap > 0) testing_support::advance(c.tapGap);
            tapPart(c.taps[i]);
        }
        ASSERT_TRUE(waitForSolve());
        EXPECT_FALSE(game->getFooter()->isVisible());
        EXPECT_FALSE(game->getHeader()->isVisible());
        // The sign belongs to the lock's view. It is read for 13 frames only, well before a lock
        // that closes itself is gone.
        const engine::Node* sign = part("solved");
        // The fade of 0.2 s is 12 frames long. The checks fall at frames 6, 11 and 13: half-way,
        // just before the end and just after it. One frame changes the opacity by about 21, so a
        // tolerance of 8 would not hide a frame too many.
        testing_support::frames(6);
        EXPECT_NEAR(sign->getOpacity(), 255 / 2, 8) << "half-way through its fade at 0.1 s";
        testing_support::frames(5);
        EXPECT_LT(sign->getOpacity(), 255) << "still fading just before 0.2 s";
        testing_support::frames(2);
        EXPECT_EQ(sign->getOpacity(), 255);
        // Takes off the 13 frames already run, which puts the clock at 1.1 s after the solve, when
        // a lock that leaves has left.
        testing_support::advance(1.1 - 13 / 60.0);
        EXPECT_EQ(viewNames(game), c.views);
        // From 1.1 s this leads to 0.1 s before the end of the block, and the 0.2 s below to 0.1 s
        // after it. For the ice machine that is 1.4 s and 1.6 s.
        testing_support::advance(c.blocked - 1.2);
        EXPECT_FALSE(tapGetsThrough()) << "still blocked just before " << c.blocked << " s";
        testing_support::advance(0.2);
        EXPECT_TRUE(tapGetsThrough());
        EXPECT_EQ(game->getFooter()->isVisible(), c.buttonsBack);
    }
}

TEST_F(CodeLocksTest, BothDataResetsRestoreTheRunKeptInputs) {
    // The run-kept inputs are static members and outlive any view, so closing a lock does not
    // clear them and a reset has to reach them by itself.
    RoomResets::install();
    const std::function<void()> resets[] = {
        [] { ProgressManager::getInstance()->resetAllData(); },
        [] { ProgressManager::getInstance()->resetGingerBread(); },
    };
    for (const auto& reset : resets) {
        // Set anew in each round, because the first reset has cleared them. The values all differ
        // from the starting ones, so an input that a reset misses shows up.
        ToolBoxInput::currentBarList = {1, 2, 3, 4};
        GirlSuitcaseInput::currentPasswords = {9, 9, 9};
        BlueDrawerInputTop::currentBarList = {10, 4, 2};
        StreetPhoneInput::currentBarList = {1, 1, 1, 1, 1};
        AtmInputTop::currentPasswords = "12";
        Corn::currentScrewFlgs[0] = Corn::currentScrewFlgs[1] = false;
        reset();
        EXPECT_EQ(ToolBoxInput::currentBarList, std::vector<int>(4, 0));
        EXPECT_EQ(GirlSuitcaseInput::currentPasswords, std::vector<int>(3, 0));
        // Dials go back to 1, their lowest value, and the two flags of Corn to true; the other
        // lists go back to zeros.
        EXPECT_EQ(BlueDrawerInputTop::currentBarList, std::vector<int>(3, 1));
        EXPECT_EQ(StreetPhoneInput::currentBarList, std::vector<int>(5, 0));
        EXPECT_EQ(AtmInputTop::currentPasswords, "");
        EXPECT_TRUE(Corn::currentScrewFlgs[0] && Corn::currentScrewFlgs[1]);
    }
    // The buttons of a lock opened after the reset have to agree with the restored list.
    openLock("ToolBoxInput");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(partAs<engine::Button>(std::to_string(n))->getTag(), 0);
}
