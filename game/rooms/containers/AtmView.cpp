/*
 * Builds the wall view from its scene file, and each tap on "obj" puts a newly created Atm on top.
 */
#include "game/rooms/containers/AtmView.h"

#include "engine/ui/Widget.h"
#include "game/rooms/containers/Atm.h"

AtmView* AtmView::create() { return engine::createAndInit<AtmView>(); }

bool AtmView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    setWidgetEvent(findWidget("obj", front), [this] { showNextLayer(Atm::create()); });
    loadLayer();
    return true;
}
