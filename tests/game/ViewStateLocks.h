// ViewStateLocks: the code locks' rows of the state test: each lock locked and solved, its right code
// entered before and after its clue was seen, a button held, and each input position at each value.
// Needs: ViewStateCases (the table's shapes), the lock classes (their run-kept inputs and codes).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ViewStateCases.h"
#include "game/rooms/locks/AtmInputBottom.h"
#include "game/rooms/locks/BlueDrawerInputBottom.h"
#include "game/rooms/locks/BlueDrawerInputCenter.h"
#include "game/rooms/locks/BlueDrawerInputTop.h"
#include "game/rooms/locks/GirlSuitcaseInput.h"
#include "game/rooms/locks/IceMachine.h"
#include "game/rooms/locks/PostInput.h"
#include "game/rooms/locks/StreetPhoneInput.h"
#include "game/rooms/locks/ToolBoxInput.h"
#include "game/rooms/locks/TreasureBoxInput.h"
#include "game/rooms/locks/YellowDrawerInputBottom.h"
#include "game/rooms/locks/YellowDrawerInputCenter.h"
#include "game/rooms/locks/YellowDrawerInputTop.h"

namespace view_states {

// A code lock as the table below gives it. A wheel lock keeps its positions for the run (`input`, set to
// `right` for the code, each position running from `first` to `last`); a sequence lock is solved by the
// presses of `code`. `clue` holds the records in which the lock's clue has been seen (a right code waits
// for it); `held` names a button whose pressed look shows while a finger is on it.
struct LockRow {
    const char* view;
    Progress::ConditionType solved;
    Records clue = {};
    std::vector<int>* input = nullptr;
    std::vector<int> right = {};
    int first = 0, last = 0;
    std::vector<Tap> code = {};
    const char* held = "";
};

// Locked, solved, the right code before and after its clue was seen (the success sign from the moment of
// the solve), a button held; and each position at each of its values, the others at their start.
inline std::vector<ViewCase> codeLock(const LockRow& lock) {
    const bool needsClue = !lock.clue.got.empty() || !lock.clue.used.empty() || !lock.clue.conditions.empty();
    std::vector<int>* input = lock.input;
    const std::vector<int> right = lock.right;
    const auto setRight = [input, right] {
        if (input) *input = right;
    };
    ViewCase main{lock.view, "", {{"locked", {}}, {"solved", {{}, {}, {lock.solved}}}}, {}};
    // A sequence lock shows no code: pressed in, it looks locked until solved, then solved.
    const char* asLocked = input ? "" : "locked";
    const char* asSolved = input ? "" : "solved";
    if (needsClue) main.states.push_back({"right code, clue unseen", {}, 0, asLocked, lock.code, setRight});
    main.states.push_back({"right code, just solved", lock.clue, 0.5f, asSolved, lock.code, setRight});
    if (*lock.held) main.states.push_back({"a button held", {}, 0, "", {{lock.held, 0, false}}});
    std::vector<ViewCase> list{std::move(main)};
    for (size_t slot = 0; input && slot < input->size(); ++slot) {
        ViewCase position{lock.view, std::to_string(slot + 1), {}, {}};
        for (int value = lock.first; value <= lock.last; ++value) {
            position.states.push_back({"position " + position.box + " at " + std::to_string(value),
                                       {},
                                       0,
                                       "",
                                       {},
                                       [input, slot, value] { (*input)[slot] = value; }});
        }
        list.push_back(std::move(position));
    }
    return list;
}

template <size_t N>
inline std::vector<int> code(const int (&values)[N]) {
    return {values, values + N};
}
template <size_t N>
inline std::vector<Tap> presses(const int (&values)[N], const char* prefix = "") {
    static std::deque<std::string> names;  // the taps point into them; a deque never moves them
    std::vector<Tap> taps;
    for (int value : values) taps.push_back({names.emplace_back(prefix + std::to_string(value)).c_str()});
    return taps;
}

inline std::vector<ViewCase> codeLocks() {
    const Records doorOpen{{}, {}, {Progress::SWEET_HOUSE_DOOR_OPEN}};
    const std::vector<LockRow> locks = {
        {"ToolBoxInput",
         Progress::TOOL_BOX_UNLOCK,
         {},
         &ToolBoxInput::currentBarList,
         code(ToolBoxInput::CORRECT_BAR_LIST),
         0,
         5},
        {"TreasureBoxInput",
         Progress::TREASURE_BOX_UNLOCK,
         {{}, {Items::CANDY}},
         &TreasureBoxInput::currentBarList,
         code(TreasureBoxInput::CORRECT_BAR_LIST),
         0,
         4},
        {"GirlSuitcaseInput",
         Progress::GIRL_SUITCASE_UNLOCK,
         {{}, {}, {Progress::ICE_MACHINE_UNLOCK}},
         &GirlSuitcaseInput::currentPasswords,
         code(GirlSuitcaseInput::CORRECT_PASSWORDS),
         0,
         9},
        {"YellowDrawerInputCenter",
         Progress::YELLOW_DRAWER_CENTER_UNLOCK,
         {{}, {Items::BREAD}},
         &YellowDrawerInputCenter::currentBarList,
         code(YellowDrawerInputCenter::CORRECT_BAR_LIST),
         0,
         5},
        {"YellowDrawerInputBottom",
         Progress::YELLOW_DRAWER_BOTTOM_UNLOCK,
         {{}, {Items::FORK}},
         &YellowDrawerInputBottom::currentBarList,
         code(YellowDrawerInputBottom::CORRECT_BAR_LIST),
         0,
         3},
        {"BlueDrawerInputTop", Progress::BLUE_DRAWER_TOP_UNLOCK, doorOpen,
         &BlueDrawerInputTop::currentBarList, code(BlueDrawerInputTop::CORRECT_BAR_LIST), 1, 10},
        {"BlueDrawerInputCenter", Progress::BLUE_DRAWER_CENTER_UNLOCK, doorOpen,
         &BlueDrawerInputCenter::currentBarList, code(BlueDrawerInputCenter::CORRECT_BAR_LIST), 0, 3},
        {"BlueDrawerInputBottom", Progress::BLUE_DRAWER_BOTTOM_UNLOCK, doorOpen,
         &BlueDrawerInputBottom::currentBarList, code(BlueDrawerInputBottom::CORRECT_BAR_LIST), 0, 4},
        {"AtmInputBottom",
         Progress::ATM_BOTTOM_UNLOCK,
         {{}, {}, {Progress::CHOCOLATE_OPEN}},
         &AtmInputBottom::currentBarList,
         code(AtmInputBottom::CORRECT_BAR_LIST),
         0,
         2},
        {"StreetPhoneInput",
         Progress::STREET_PHONE_UNLOCK,
         {},
         &StreetPhoneInput::currentBarList,
         code(StreetPhoneInput::CORRECT_BAR_LIST),
         0,
         3},
        // The sequence locks keep no input between openings.
        {"PostInput", Progress::POST_UNLOCK, {}, nullptr, {}, 0, 0, presses(PostInput::CORRECT_ARRAY), "1"},
        {"YellowDrawerInputTop",
         Progress::YELLOW_DRAWER_TOP_UNLOCK,
         {{Items::PIZZA_PEEL}, {Items::PIZZA_CUTTER}},
         nullptr,
         {},
         0,
         0,
         presses(YellowDrawerInputTop::CORRECT_ARRAY, YellowDrawerInputTop::BUTTON_PREFIX),
         "button_1"},
        {"IceMachine",
         Progress::ICE_MACHINE_UNLOCK,
         {},
         nullptr,
         {},
         0,
         0,
         presses(IceMachine::CORRECT_ARRAY),
         "1"},
    };
    std::vector<ViewCase> all;
    for (const LockRow& lock : locks) {
        for (ViewCase& c : codeLock(lock)) all.push_back(std::move(c));
    }
    // The cash machine's keypad: its screen asks for the card, then the code, and shows the keys pressed.
    const Records card{{}, {Items::CARD}}, cardAndCoin{{}, {Items::CARD, Items::COIN}};
    static constexpr int kAtmCode[] = {5, 2, 8, 3};  // the reels' code
    const std::vector<Tap> typed = presses(kAtmCode);
    all.push_back({"AtmInputTop",
                   "",
                   {{"asking for the card", {}},
                    {"asking for the code", card},
                    {"two keys pressed", card, 0, "", {{"5"}, {"2"}}},
                    {"right code, clue unseen", card, 0, "", typed},
                    {"right code, just solved", cardAndCoin, 0.5f, "", typed},
                    {"solved", {{}, {Items::CARD}, {Progress::ATM_TOP_UNLOCK}}}},
                   {}});
    return all;
}

}  // namespace view_states
