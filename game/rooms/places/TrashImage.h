// TrashImage: the picture on the bin: a dumbbell left on the pedal keeps the lid open.
// Needs: PictureView.
#pragma once

#include "game/rooms/places/PictureView.h"

class TrashImage : public PictureView<TrashImage> {
public:
    static constexpr const char* LAYER_NAME = "TrashImage.csb";
};
