/*
 * Mirrors the state of the bin, the boxes and the elephant in one scene, and opens a close-up for
 * each. init() finds the pictures, wires the four taps and calls loadLayer(), which derives every
 * visibility from the item records. The view changes no record itself, so progress made in a
 * close-up appears here at the next loadLayer().
 */
#include "game/rooms/devices/TrashView.h"

#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/characters/Elephant.h"
#include "game/rooms/devices/Cardboard.h"
#include "game/rooms/devices/Trash.h"
#include "game/rooms/places/PizzaCase.h"

namespace {

using Items = ItemManager;

}  // namespace

TrashView* TrashView::create() { return engine::createAndInit<TrashView>(); }

bool TrashView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    openBox_ = find<engine::Node>("open_box", front);
    open_ = find<engine::Node>("open", front);
    money_ = find<engine::Node>("money", front);
    cutter_ = find<engine::Node>("cutter", front);
    candy_ = find<engine::Node>("candy", front);
    bread_ = find<engine::Node>(ObjectName::BREAD, front);
    pizzaCutter_ = find<engine::Node>("pizzaCutter", front);
    mood_.find(*this, find<engine::Node>("elephantMood", front), {CharacterMood::ASKING, CharacterMood::GLAD});
    setWidgetEvent(findWidget("elephant", front), [this] { showNextLayer(Elephant::create()); });
    setWidgetEvent(findWidget("trash", front), [this] { showNextLayer(Trash::create()); });
    setWidgetEvent(findWidget("pizza", front), [this] { showNextLayer(PizzaCase::create()); });
    setWidgetEvent(findWidget("box", front), [this] { showNextLayer(Cardboard::create()); });
    loadLayer();
    return true;
}

void TrashView::loadLayer() {
    const bool hunt = isHunt();
    // The cutter goes once picked up, while the open lid depends on the dumbbell alone and stays.
    cutter_->setVisible(RoomState::used(Items::DUMBBELL) && !RoomState::got(Items::CUTTER));
    open_->setVisible(RoomState::used(Items::DUMBBELL));
    openBox_->setVisible(RoomState::used(Items::CUTTER));
    candy_->setVisible(RoomState::used(Items::CUTTER) && !RoomState::got(Items::CANDY));
    // In the hunt the first payment does not count here: with MONEY used and MONEY_2 not, the
    // money is hidden and the bread shows. Once MONEY_2 is used the two swap, so in the hunt
    // exactly one of them is visible.
    money_->setVisible(RoomState::used(Items::MONEY_2) || (!hunt && RoomState::used(Items::MONEY)));
    bread_->setVisible(hunt && !RoomState::used(Items::MONEY_2));
    // Depends on the first payment even in the hunt, unlike the money and the bread.
    pizzaCutter_->setVisible(!RoomState::used(Items::MONEY));
    mood_.show(Elephant::mood());
}
