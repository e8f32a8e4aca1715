/*
 * Shows the fireplace from afar and opens its two close-ups. loadLayer() sets each picture from
 * the item and progress records, so what was done in a close-up appears here when it next runs.
 */
#include "game/rooms/furniture/FireplaceView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/furniture/Fireplace.h"
#include "game/rooms/furniture/FireplaceLookup.h"
#include "game/rooms/furniture/FurnitureState.h"

FireplaceView* FireplaceView::create() { return engine::createAndInit<FireplaceView>(); }

bool FireplaceView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    hand_ = find<engine::Node>("hand", front);
    pizza_ = find<engine::Node>("pizza", front);
    oleo_ = find<engine::Node>("oleo", front);
    fire_ = find<engine::Node>("particle", front);
    engine::Widget* broom = findWidget("broom", front);
    broom_ = broom;
    // Chosen once and kept, so the item event and the visibility test in loadLayer() mean the same
    // broom. It must be set before loadLayer() runs, as the member holds just its initial 0 until
    // then.
    broomItem_ = FurnitureState::broomItem();
    setItemEvent(broomItem_, broom);
    setWidgetEvent(find<engine::Button>("fireplace", front), [this] { showNextLayer(Fireplace::create()); });
    setWidgetEvent(find<engine::Button>("pot", front), [this] { showNextLayer(FireplaceLookup::create()); });
    loadLayer();
    return true;
}

void FireplaceView::loadLayer() {
    // The fire is held as a plain node here, so it is hidden rather than stopped as the emitters
    // in the close-ups are.
    fire_->setVisible(FurnitureState::fireBurning());
    oleo_->setVisible(!RoomState::got(ItemManager::OLEO));
    pizza_->setVisible(!RoomState::done(ProgressManager::FIREPLACE_PIZZA_PEEL));
    hand_->setVisible(!RoomState::got(ItemManager::HAND));
    broom_->setVisible(!RoomState::got(broomItem_));
}
