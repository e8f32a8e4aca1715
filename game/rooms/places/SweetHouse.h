// SweetHouse: the sweet house seen from outside, once the sign is painted: its door (the door close-up)
// and its chimneys (their clue). The knob shows once the candy is fitted, the hungry girl waits by the
// door until she is fed. Coming back here after the candles are lit is what sends the witch from the
// forklift into the sweet room.
// Needs: ObjectLayer, RoomState (the records), SweetHouseDoor, Entotsu.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}

class SweetHouse : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SweetHouse.csb";

    static SweetHouse* create();
    bool init() override;
    // The knob and the girl from the records; completes CANDLES_LIT once the match has been used.
    void loadLayer() override;

private:
    engine::Node* girl_ = nullptr;
    engine::Node* doorknob_ = nullptr;
};
