// StreetSuitcase: the suitcase the girl left by the corn stand. A tap opens it; nothing is recorded, so it
// is shut again at the next opening.
// Needs: ObjectLayer, RoomState, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Widget;
}  // namespace engine

class StreetSuitcase : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StreetSuitcase.csb";
    static StreetSuitcase* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh

private:
    engine::Widget* open_ = nullptr;
};
