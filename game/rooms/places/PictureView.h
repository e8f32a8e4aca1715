// PictureView: the base of a close-up that is a picture only (a clue on a wall, a sign, a legend): it
// loads its scene file, has no hot spot, and nothing in it follows the records. View is the derived
// class, which gives the scene file's name as View::LAYER_NAME.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

template <class View>
class PictureView : public ObjectLayer {
public:
    static View* create() { return engine::createAndInit<View>(); }   // autoreleased, or null when init fails
    bool init() override {                              // loads View::LAYER_NAME
        if (!initWithFile(View::LAYER_NAME)) return false;
        loadLayer();
        return true;
    }
    void loadLayer() override {}                        // nothing to refresh
};
