// UnicornView: the unicorn's corner: the unicorn, the donut stall and the sign beside them, each opening
// its close-up. The unicorn's carrot and figure show here as in her close-up.
// Needs: ObjectLayer, Unicorn, Donuts, UnicornSign.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}

class UnicornView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "UnicornView.csb";

    static UnicornView* create();
    bool init() override;
    void loadLayer() override;                          // Unicorn::showFeeding on "carrot" and "bread"

private:
    engine::Node* carrot_ = nullptr;
    engine::Node* bread_ = nullptr;
};
