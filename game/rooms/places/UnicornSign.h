// UnicornSign: the sign by the unicorn, four shapes in a row: the tool box's code.
// Needs: PictureView.
#pragma once

#include "game/rooms/places/PictureView.h"

class UnicornSign : public PictureView<UnicornSign> {
public:
    static constexpr const char* LAYER_NAME = "UnicornSign.csb";
};
