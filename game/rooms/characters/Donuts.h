// Donuts: the donut stall by the unicorn, a toy. Each tap sets out one more donut, up to five; the sixth
// tap clears the tray. The count starts from none each time the view opens. The whole face takes the tap.
// Needs: ObjectLayer, SoundManager.
#pragma once

#include <vector>

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}

class Donuts : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Donuts.csb";
    static constexpr int MAX_DONUTS = 5;                // the face's children "1" to "5"
    static constexpr float TAP_VOLUME = 0.2f;

    static Donuts* create();
    bool init() override;
    void loadLayer() override;                          // donuts "1" to the count shown, the rest hidden

private:
    void addDonut();

    std::vector<engine::Node*> donuts_;
    int count_ = 0;
};
