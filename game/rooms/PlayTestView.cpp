/*
 * Wires two pick-ups, a bonus figure and a button on one face, and redraws the first two and the
 * mark from the saved progress.
 */
#include "game/rooms/PlayTestView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/aids/BonusListLayer.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"

PlayTestView* PlayTestView::create() { return engine::createAndInit<PlayTestView>(); }

bool PlayTestView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    card_ = findWidget("card", front);
    coin_ = findWidget("coin", front);
    got_ = findWidget("got", front);
    setItemEvent(ItemManager::CARD, card_);
    setItemEvent(ItemManager::COIN, coin_);
    setBonusGameItem(BonusListLayer::LOCATION_GIRAFFE, findWidget("ginger", front));
    // Each tap builds a fresh view of this same class, so views can be stacked to several levels.
    setWidgetEvent(find<engine::Button>("next", front), [this] { showNextLayer(PlayTestView::create()); });
    // Must follow the look-ups, as it uses all three stored widgets.
    loadLayer();
    return true;
}

void PlayTestView::loadLayer() {
    card_->setVisible(!RoomState::got(ItemManager::CARD));
    coin_->setVisible(!RoomState::got(ItemManager::COIN));
    got_->setVisible(RoomState::got(ItemManager::CARD));
}
