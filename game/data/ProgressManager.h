// ProgressManager: the player's progress beyond the inventory: the one-way progress conditions, the
// choice of the hint that fits the state of play, opening that hint, and the two resets (a new game, and
// the partial reset when the game is cleared). All state lives in the tables; this only caches records.
// Needs: CsvManager, Condition, Hint, Item, DataManager, Orlun::Common.
//
// Two registration points keep this layer free of the classes above it: views that keep input state
// for the whole run (code locks, the corn stand) register how they reset it, and the hint view registers
// how a hint is shown. Both are static, so a class may register before the manager exists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/data/Condition.h"
#include "game/data/Hint.h"

class ProgressManager {
public:
    // A value is the id of a row of "Condition.csv" and, minus 2001, its position.
    enum ConditionType {
        TUTORIAL_SHOWN = 2001,
        GAME_CLEAR = 2002,
        RESERVED_2003 = 2003,
        RESERVED_2004 = 2004,
        STREET_PHONE_UNLOCK = 2005,
        RESERVED_2006 = 2006,
        RESERVED_2007 = 2007,
        RESERVED_2008 = 2008,
        RESERVED_2009 = 2009,
        BLUE_DRAWER_TOP_UNLOCK = 2010,
        BLUE_DRAWER_TOP_OPEN = 2011,
        BLUE_DRAWER_CENTER_UNLOCK = 2012,
        BLUE_DRAWER_CENTER_OPEN = 2013,
        BLUE_DRAWER_BOTTOM_UNLOCK = 2014,
        BLUE_DRAWER_BOTTOM_OPEN = 2015,
        YELLOW_DRAWER_TOP_UNLOCK = 2016,
        YELLOW_DRAWER_TOP_OPEN = 2017,
        YELLOW_DRAWER_CENTER_UNLOCK = 2018,
        YELLOW_DRAWER_CENTER_OPEN = 2019,
        YELLOW_DRAWER_BOTTOM_UNLOCK = 2020,
        YELLOW_DRAWER_BOTTOM_OPEN = 2021,
        WATER_OPEN = 2022,
        RESERVED_2023 = 2023,
        FIREPLACE_PIZZA_PEEL = 2024,
        CANDLES_LIT = 2025,
        GIRL_SUITCASE_UNLOCK = 2026,
        GIRL_SUITCASE_OPEN = 2027,
        ICE_MACHINE_UNLOCK = 2028,
        RESERVED_2029 = 2029,
        POST_UNLOCK = 2030,
        POST_OPEN = 2031,
        SWEET_HOUSE_DOOR_OPEN = 2032,
        TOOL_BOX_UNLOCK = 2033,
        TOOL_BOX_OPEN = 2034,
        TREASURE_BOX_UNLOCK = 2035,
        TREASURE_BOX_OPEN = 2036,
        ATM_TOP_UNLOCK = 2037,
        ATM_TOP_OPEN = 2038,
        ATM_BOTTOM_UNLOCK = 2039,
        ATM_BOTTOM_OPEN = 2040,
        CAGE_OPEN = 2041,
        CHOCOLATE_OPEN = 2042,
        CIRCLE_TABLE_SHOWN = 2043,
    };
    static constexpr int CONDITION_FIRST = TUTORIAL_SHOWN;
    static constexpr int CONDITION_LAST = CIRCLE_TABLE_SHOWN;

    static ProgressManager* getInstance();              // created and initialised on the first call
    void init();                                        // one Condition per row of "Condition.csv"

    void complateCondition(ConditionType type);         // the cell to "1", then save all tables
    Hint* getHint();                                    // the first hint none of whose facts holds (autoreleased)
    void provideIncentive();                            // the current hint: marked open, shown, saved
    void resetAllData();                                // a new game
    void resetGingerBread();                            // after the clear: the bonus hunt starts over

    // The condition records, in file order; the record of value v is at v - 2001.
    const std::vector<engine::RefPtr<Condition>>& getConditions() const { return conditions_; }
    Condition* getCondition(ConditionType type) const;  // null (logged) when the table lacks the row

    // Run by both resets, in registration order: restores one class's run-kept input state. Returns a
    // handle for removeInputReset.
    static int addInputReset(std::function<void()> reset);
    static void removeInputReset(int handle);
    // How provideIncentive shows a hint (the hint view registers it); none: the hint is opened unseen.
    static void setHintPresenter(std::function<void(Hint*)> show);

    // --- Tests only -----------------------------------------------------------------------------------
    // Drops the instance and its records (not the registrations), as a fresh process would start.
    static void resetForTests();

private:
    ProgressManager() = default;
    bool isObsolete(const std::string& hintId) const;   // one of the hint's facts holds
    static bool isFact(int id, const std::string& key); // an item got / used, a condition, a hint opened
    static void runInputResets();
    static void setColumn(const char* fileName, const char* column, const std::function<bool(int)>& which,
                          const char* value);

    std::vector<engine::RefPtr<Condition>> conditions_;
};
