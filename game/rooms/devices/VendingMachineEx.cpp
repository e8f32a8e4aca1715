/*
 * Shows the front panel with its own lamp show, started once in init and left out of loadLayer, so
 * a refresh updates the display without touching the lamps.
 */
#include "game/rooms/devices/VendingMachineEx.h"

#include "engine/ui/Widget.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/devices/VendingMachineInsert.h"

VendingMachineEx* VendingMachineEx::create() { return engine::createAndInit<VendingMachineEx>(); }

bool VendingMachineEx::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    label_ = find<engine::Node>("label", front);
    show_.attach(*this, front);
    setWidgetEvent(findWidget("coin", front), [this] { showNextLayer(VendingMachineInsert::create()); });
    // Needs the attach above, which gives the show its lamps.
    show_.startRepeating();
    loadLayer();
    return true;
}

void VendingMachineEx::loadLayer() {
    label_->setVisible(RoomState::used(ItemManager::COIN));
}
