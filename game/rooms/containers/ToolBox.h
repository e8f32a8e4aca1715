// ToolBox: the tool box by the hub's front wall; its lock is four symbols, its content the white roller.
// A LockedBox: this file is its table (conditions, lock view, items, sound).
// Needs: LockedBox, ToolBoxInput.
#pragma once

#include "game/rooms/containers/LockedBox.h"

class ToolBox : public LockedBox {
public:
    static constexpr const char* LAYER_NAME = "ToolBox.csb";
    static ToolBox* create();
    bool init() override;
};
