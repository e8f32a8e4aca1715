// TreasureBox: the treasure box at the sweet-house door; its lock is four coloured bars, its content the hammer.
// A LockedBox: this file is its table (conditions, lock view, items, sound).
// Needs: LockedBox, TreasureBoxInput.
#pragma once

#include "game/rooms/containers/LockedBox.h"

class TreasureBox : public LockedBox {
public:
    static constexpr const char* LAYER_NAME = "TreasureBox.csb";
    static TreasureBox* create();
    bool init() override;
};
