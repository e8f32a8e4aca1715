#include "game/rooms/PlayTestView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/aids/BonusListLayer.h"
#include "game/data/Item.h"
#include "game/framework/ItemManager.h"

namespace {

bool isGot(int item) {
    Item* record = ItemManager::getInstance()->getItem(item);
    return record && record->isGet();
}

}  // namespace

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
    setWidgetEvent(find<engine::Button>("next", front), [this] { showNextLayer(PlayTestView::create()); });
    loadLayer();
    return true;
}

void PlayTestView::loadLayer() {
    card_->setVisible(!isGot(ItemManager::CARD));
    coin_->setVisible(!isGot(ItemManager::COIN));
    got_->setVisible(isGot(ItemManager::CARD));
}
