// YellowDrawer: the yellow chest of three drawers in the sweet room: the magic wand, the screwdriver and the key.
// A DrawerCabinet: this file is its table (per drawer: conditions, lock view, items, sounds).
// Needs: DrawerCabinet, YellowDrawerInputTop, YellowDrawerInputCenter, YellowDrawerInputBottom.
#pragma once

#include "game/rooms/containers/DrawerCabinet.h"

class YellowDrawer : public DrawerCabinet {
public:
    static constexpr const char* LAYER_NAME = "YellowDrawer.csb";
    static YellowDrawer* create();
    bool init() override;
};
