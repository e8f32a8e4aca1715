/*
 * Shows the output pocket, where the water is picked up; bottle and sign are both set from the
 * records in loadLayer.
 */
#include "game/rooms/devices/VendingMachinePocket.h"

#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"

VendingMachinePocket* VendingMachinePocket::create() { return engine::createAndInit<VendingMachinePocket>(); }

bool VendingMachinePocket::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    engine::Widget* bottle = findWidget(ObjectName::ITEM, front);
    item_ = bottle;
    label_ = find<engine::Node>("label", front);
    setItemEvent(ItemManager::WATER, bottle);
    loadLayer();
    return true;
}

void VendingMachinePocket::loadLayer() {
    const bool paid = RoomState::used(ItemManager::COIN);
    // The bottle needs the coin used and the water not yet got, the same test as in
    // VendingMachine, so both views agree on whether it is there.
    item_->setVisible(paid && !RoomState::got(ItemManager::WATER));
    label_->setVisible(paid);
}
