// UnicornSign: the sign by the unicorn, four shapes in a row: the tool box's code.
// A picture only: its face has no hot spot and nothing in it follows the records.
// Needs: ObjectLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class UnicornSign : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "UnicornSign.csb";

    static UnicornSign* create();
    bool init() override;
    void loadLayer() override;                          // nothing to refresh
};
