#include "game/rooms/furniture/StreetPhoneView.h"

StreetPhoneView* StreetPhoneView::create() { return engine::createAndInit<StreetPhoneView>(); }

bool StreetPhoneView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void StreetPhoneView::loadLayer() {}
