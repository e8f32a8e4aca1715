// CodeLock: the base of the code-entry views. A lock compares its current input with its accepted
// value(s) every frame; once the input is right, its clue has been seen (the prerequisite) and no tap has
// come for 0.3 s, it records its lock condition, plays the success sound and leaves, so that the container
// reloaded beneath it opens. There is no submit button: a lock simply waits until its input is right.
// Needs: ObjectLayer, RoomState, ProgressManager, ItemManager, GameManager, PlayStage, SoundManager.
//
// From the moment a lock is solved its face child "solved" (the lock drawn open, glowing) shows over the
// input, so the second before it leaves, with input blocked, reads as success rather than as a stuck lock.
//
// A lock class X: derive from CodeLock (or PositionLock / SequenceLock), and in init() call
// initLock(LAYER_NAME, condition, prerequisite), wire its input with setInput(), then startSolveCheck().
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"

class CodeLock : public ObjectLayer {
public:
    static constexpr float SOLVE_WAIT = 0.3f;           // quiet time after the last tap before a solve
    static constexpr float SOLVE_BLOCK = 1.0f;          // input block laid the moment the lock reacts
    static constexpr float CLOSE_DELAY = 1.0f;          // the lock leaves this long after the success sound
    static constexpr float SIGN_FADE = 0.2f;            // the success sign fades in this fast

    // What stands for "the clue has been seen": nothing, an item used, or a condition complete.
    struct Prerequisite {
        enum Kind { NONE, ITEM_USED, CONDITION };
        Kind kind = NONE;
        int id = 0;
        static Prerequisite none() { return {}; }
        static Prerequisite itemUsed(ItemManager::ItemType item) { return {ITEM_USED, item}; }
        static Prerequisite condition(ProgressManager::ConditionType type) { return {CONDITION, type}; }
        bool isMet() const;
    };

    // How the solve sequence differs from lock to lock.
    struct SolveStyle {
        float blockSeconds = 2.0f;                      // the touch block and the hidden scene buttons
        bool buttonsStayHidden = false;                 // the scene buttons stay hidden (no timed return)
        ItemManager::ItemType spentItem = ItemManager::NONE;   // an item the lock uses up when solved
    };

    void update(float dt) override;                     // the solve check, every frame
    void loadLayer() override {}                        // a lock shows only its input, which it keeps itself
    using ObjectLayer::close;
    void close();                                       // the solve sequence (run by update only)

    ProgressManager::ConditionType getLockCondition() const { return lockCondition_; }
    bool isSolved() const;                              // the lock condition is complete
    bool isInputRight() const { return isInputAccepted(); }   // the input equals an accepted value
    bool isSolvePending() const;                        // right, unsolved, prerequisite met: waiting
    bool showsSolved() const;                           // the success sign "solved" is shown

    // The decimal number a node is named by ("3" → 3); 0 for any other name.
    static int numberOf(const engine::Node* node);

protected:
    // initWithFile, then the lock condition and the prerequisite; false when the view cannot be built.
    bool initLock(const char* layerName, ProgressManager::ConditionType condition,
                  Prerequisite prerequisite = Prerequisite::none());
    // The input the default check compares, and the values it accepts (each as long as the input).
    void setInput(const std::vector<int>* input, std::initializer_list<std::span<const int>> accepted);
    void setSolveStyle(const SolveStyle& style) { style_ = style; }
    // Schedules the per-frame check, shows the success sign when already solved and runs loadLayer():
    // the last step of a lock's init().
    void startSolveCheck();

    // The common start of every tap: false (ignore the tap) once solved, else the wait starts over.
    bool acceptTap();
    virtual bool isInputAccepted() const;               // default: the input equals one accepted list
    virtual void onSolved();                            // after the common steps (default: leave 1 s later)

    static void playTapSound();                         // VANITY_BTN at volume 1

    template <size_t N>
    static std::vector<int> listOf(const int (&values)[N]) { return std::vector<int>(values, values + N); }

private:
    ProgressManager::ConditionType lockCondition_ = ProgressManager::TUTORIAL_SHOWN;
    Prerequisite prerequisite_;
    SolveStyle style_;
    const std::vector<int>* input_ = nullptr;
    std::vector<std::span<const int>> accepted_;
    engine::Node* solvedSign_ = nullptr;
};
