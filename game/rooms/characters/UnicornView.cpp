#include "game/rooms/characters/UnicornView.h"

UnicornView* UnicornView::create() { return engine::createAndInit<UnicornView>(); }

bool UnicornView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    loadLayer();
    return true;
}

void UnicornView::loadLayer() {}
