// BlueDrawer: the blue chest of three drawers by the hub's back wall: the carrot (in the gingerbread hunt a
// second one), the bank card and the coin.
// A DrawerCabinet: this file is its table (per drawer: conditions, lock view, items, sounds).
// Needs: DrawerCabinet, BlueDrawerInputTop, BlueDrawerInputCenter, BlueDrawerInputBottom.
#pragma once

#include "game/rooms/containers/DrawerCabinet.h"

class BlueDrawer : public DrawerCabinet {
public:
    static constexpr const char* LAYER_NAME = "BlueDrawer.csb";
    static BlueDrawer* create();
    bool init() override;
};
