// PostView: the post box; its lock is three coloured buttons, its content the dumbbell.
// A LockedBox: this file is its table (conditions, lock view, items, sound).
// Needs: LockedBox, PostInput.
#pragma once

#include "game/rooms/containers/LockedBox.h"

class PostView : public LockedBox {
public:
    static constexpr const char* LAYER_NAME = "PostView.csb";
    static PostView* create();
    bool init() override;
};
