/*
 * Wires the two touchable parts of the chest's wall view. Each tap creates its close-up anew, so
 * drawers left open in an earlier visit show shut again.
 */
#include "game/rooms/containers/BlueDrawerView.h"

#include "engine/ui/Widget.h"
#include "game/rooms/containers/BlueDrawer.h"
#include "game/rooms/places/BlueDrawerSign.h"

BlueDrawerView* BlueDrawerView::create() { return engine::createAndInit<BlueDrawerView>(); }

bool BlueDrawerView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    setWidgetEvent(findWidget("drawer", front), [this] { showNextLayer(BlueDrawer::create()); });
    setWidgetEvent(findWidget("sign", front), [this] { showNextLayer(BlueDrawerSign::create()); });
    loadLayer();
    return true;
}
