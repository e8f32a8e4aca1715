// IceMachine: the ice machine: three buttons pressed in order.
// Stand-in: shows the face "front" of "IceMachine.csb" and nothing else until the view is built.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class IceMachine : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "IceMachine.csb";
    static constexpr int CORRECT_ARRAY[6] = {3, 1, 2, 1, 3, 2};    // the lamp show plays it too

    static IceMachine* create();
    bool init() override;
    void loadLayer() override;
};
