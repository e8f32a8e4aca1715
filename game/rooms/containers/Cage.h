// Cage: the cage on the forklift's fork, the boy inside, the bread beside him, the lock "key". Fitting the
// key (CageKey) opens the cage picture "open" (opacity 255) and frees the bread; in the gingerbread hunt
// the bread's place holds a gingerbread figure instead.
// Needs: ObjectLayer, RoomState, ItemManager, ProgressManager, SoundManager, BonusListLayer, CageKey.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Widget;
}

class Cage : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Cage.csb";
    static constexpr const char* GINGER_PICTURE = "Cage_ginger.png";   // "bread" in the hunt: the figure
    static Cage* create();
    bool init() override;
    void loadLayer() override;                          // from the key's use; the first load after it opens

private:
    engine::Widget* open_ = nullptr;
    engine::Widget* bread_ = nullptr;
    engine::Widget* key_ = nullptr;
};
