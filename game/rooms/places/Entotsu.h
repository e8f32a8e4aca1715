// Entotsu: the sweet house's three chimneys (red, yellow, blue) puffing six numbered smoke clouds: the
// order of the colours is the post box's code.
// Needs: PictureView.
#pragma once

#include "game/rooms/places/PictureView.h"

class Entotsu : public PictureView<Entotsu> {
public:
    static constexpr const char* LAYER_NAME = "Entotsu.csb";
};
