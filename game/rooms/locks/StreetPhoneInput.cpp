#include "game/rooms/locks/StreetPhoneInput.h"

StreetPhoneInput* StreetPhoneInput::create() { return engine::createAndInit<StreetPhoneInput>(); }

bool StreetPhoneInput::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void StreetPhoneInput::loadLayer() {}
