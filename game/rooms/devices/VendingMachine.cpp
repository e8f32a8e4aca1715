#include "game/rooms/devices/VendingMachine.h"

VendingMachine* VendingMachine::create() { return engine::createAndInit<VendingMachine>(); }

bool VendingMachine::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void VendingMachine::loadLayer() {}
