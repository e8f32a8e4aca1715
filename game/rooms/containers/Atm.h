// Atm: the cash machine: the cash slot (the money; in the gingerbread hunt more of it) and the locker below
// (the mixer). Its sounds are its own: the slot's, and the locker's heavier door.
// A DrawerCabinet: this file is its table (per drawer: conditions, lock view, items, sounds).
// Needs: DrawerCabinet, AtmInputTop, AtmInputBottom.
#pragma once

#include "game/rooms/containers/DrawerCabinet.h"

class Atm : public DrawerCabinet {
public:
    static constexpr const char* LAYER_NAME = "Atm.csb";
    static Atm* create();
    bool init() override;
};
