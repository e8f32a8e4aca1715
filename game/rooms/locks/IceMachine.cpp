#include "game/rooms/locks/IceMachine.h"

IceMachine* IceMachine::create() { return engine::createAndInit<IceMachine>(); }

bool IceMachine::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void IceMachine::loadLayer() {}
