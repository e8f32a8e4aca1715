// CageKey: the close-up of the cage's lock; the key from the yellow chest fits.
// A FittingCloseUp: this file is its table (the key, a 5 s block, pictures that fade away again, the view
// closing 4 s after the tap).
// Needs: FittingCloseUp.
#pragma once

#include "game/rooms/containers/FittingCloseUp.h"

class CageKey : public FittingCloseUp {
public:
    static constexpr const char* LAYER_NAME = "CageKey.csb";
    static CageKey* create();
    bool init() override;
};
