#include "game/rooms/devices/VendingMachineInsert.h"

VendingMachineInsert* VendingMachineInsert::create() { return engine::createAndInit<VendingMachineInsert>(); }

bool VendingMachineInsert::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void VendingMachineInsert::loadLayer() {}
