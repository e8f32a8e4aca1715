// SweetHouseDoorKnob: the close-up of the sweet-house door where its knob is missing; the candy fits.
// A FittingCloseUp: this file is its table (the candy, a 7 s block that also covers the door opening by
// itself once this view has gone, the view closing 3 s after the tap).
// Needs: FittingCloseUp.
#pragma once

#include "game/rooms/containers/FittingCloseUp.h"

class SweetHouseDoorKnob : public FittingCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SweetHouseDoorKnob.csb";
    static SweetHouseDoorKnob* create();
    bool init() override;
};
