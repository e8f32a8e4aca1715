// GirlSuitcase: the photographing girl's suitcase; its lock is three digit wheels, its content a strawberry and
// a chocolate.
// A LockedBox: this file is its table (conditions, lock view, items, sound).
// Needs: LockedBox, GirlSuitcaseInput.
#pragma once

#include "game/rooms/containers/LockedBox.h"

class GirlSuitcase : public LockedBox {
public:
    static constexpr const char* LAYER_NAME = "GirlSuitcase.csb";
    static GirlSuitcase* create();
    bool init() override;
};
