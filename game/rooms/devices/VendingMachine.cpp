/*
 * Shows the whole machine and keeps its lamp show in step with the close-ups. loadLayer sets
 * bottle and display from the records and starts the show; openCloseUp, the shared way into the
 * three parts, stops it.
 */
#include "game/rooms/devices/VendingMachine.h"

#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/devices/VendingMachineEx.h"
#include "game/rooms/devices/VendingMachineInsert.h"
#include "game/rooms/devices/VendingMachinePocket.h"

VendingMachine* VendingMachine::create() { return engine::createAndInit<VendingMachine>(); }

bool VendingMachine::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    item_ = find<engine::Node>(ObjectName::ITEM, front);
    label_ = find<engine::Node>("label", front);
    // The show must be attached before loadLayer, which starts it.
    show_.attach(*this, front);
    setWidgetEvent(findWidget("insert", front), [this] { openCloseUp(VendingMachineInsert::create()); });
    setWidgetEvent(findWidget("ex", front), [this] { openCloseUp(VendingMachineEx::create()); });
    setWidgetEvent(findWidget("pocket", front), [this] { openCloseUp(VendingMachinePocket::create()); });
    loadLayer();
    return true;
}

void VendingMachine::loadLayer() {
    const bool paid = RoomState::used(ItemManager::COIN);
    item_->setVisible(paid && !RoomState::got(ItemManager::WATER));
    label_->setVisible(paid);
    // A refresh while the show is running leaves it alone; starting it again would throw the lamps
    // back to the first step in mid-sequence.
    if (!show_.isRunning()) show_.startRepeating();
}

void VendingMachine::stopAction() { show_.stop(); }

void VendingMachine::openCloseUp(ObjectLayer* view) {
    showNextLayer(view);
    stopAction();
}
