// PositionLock: a code lock whose input positions are buttons "1" … "N" on the face, each of one kind
// (selector, level bar or dial). A button's tag holds its position's value, its own children "1" … "P"
// are the value pictures, and a tap moves it to the next value. The input is the lock class's run-kept
// list (currentBarList), so leaving and re-opening the lock finds the buttons as they were left.
// Needs: CodeLock, PositionKind, engine Button.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/rooms/locks/CodeLock.h"
#include "game/rooms/locks/PositionKind.h"

namespace engine {
class Button;
}

class PositionLock : public CodeLock {
public:
    void setupButton(engine::Button* button);           // shows its position's value and wires its taps
    void tapPosition(engine::Button* button);           // the next value, shown and kept (tag and input)

protected:
    // One button per element of `input`, each of `kind`, accepted when `input` equals `accepted`.
    void setupPositions(const PositionKind& kind, std::vector<int>& input, std::span<const int> accepted);
    // The tap sound of every position (default VANITY_BTN at volume 1).
    void setTapSound(const char* file, float volume) { tapSound_ = file, tapVolume_ = volume; }

private:
    struct Position {
        engine::Button* button;
        std::vector<engine::Node*> pictures;            // the button's children "1" … "P"
    };
    Position* positionOf(engine::Button* button);
    int slotOf(const engine::Button* button) const;     // its index in the input (by its name), −1 logged
    void show(const Position& position, int value) const;

    PositionKind kind_ = PositionKind::selector(0);
    std::vector<int>* input_ = nullptr;
    std::vector<Position> positions_;
    std::string tapSound_;
    float tapVolume_ = 1;
};
