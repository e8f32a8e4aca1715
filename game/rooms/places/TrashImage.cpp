/*
 * Builds the bin's picture; loadLayer() is empty because its look never changes.
 */
#include "game/rooms/places/TrashImage.h"

TrashImage* TrashImage::create() { return engine::createAndInit<TrashImage>(); }

bool TrashImage::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void TrashImage::loadLayer() {}
