#include "game/rooms/devices/VendingMachinePocket.h"

VendingMachinePocket* VendingMachinePocket::create() { return engine::createAndInit<VendingMachinePocket>(); }

bool VendingMachinePocket::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void VendingMachinePocket::loadLayer() {}
