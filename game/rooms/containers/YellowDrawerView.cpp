/*
 * Shows the chest from afar and leads from a tap to its close-up, where the drawers are worked.
 */
#include "game/rooms/containers/YellowDrawerView.h"

#include "engine/ui/Widget.h"
#include "game/rooms/containers/YellowDrawer.h"

YellowDrawerView* YellowDrawerView::create() { return engine::createAndInit<YellowDrawerView>(); }

bool YellowDrawerView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    // Each tap builds a new YellowDrawer, so nothing is kept here between two openings.
    setWidgetEvent(findWidget("obj", front), [this] { showNextLayer(YellowDrawer::create()); });
    loadLayer();
    return true;
}
