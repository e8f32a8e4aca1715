#include "game/rooms/devices/VendingMachineEx.h"

VendingMachineEx* VendingMachineEx::create() { return engine::createAndInit<VendingMachineEx>(); }

bool VendingMachineEx::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void VendingMachineEx::loadLayer() {}
