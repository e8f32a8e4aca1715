#include "game/rooms/characters/ForkliftWitch.h"

#include "engine/actions/Actions.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/characters/CharacterTrade.h"

namespace {

using Trade = CharacterTrade;

constexpr float kFade = 1.0f;
constexpr float kHold = 1.0f;

}  // namespace

ForkliftWitch* ForkliftWitch::create() { return engine::createAndInit<ForkliftWitch>(); }

bool ForkliftWitch::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    peel_ = find<engine::Node>("peel", front);
    broom_ = find<engine::Node>("broom", front);
    setWidgetEvent(findWidget("touch", front), [this] {
        if (Trade::selected() == ItemManager::BROOM) trade();
    });
    loadLayer();
    return true;
}

void ForkliftWitch::loadLayer() {
    ItemManager* items = ItemManager::getInstance();
    const bool broomUsed = items->isUse(ItemManager::BROOM);
    Trade::show(peel_, ItemManager::isComplate(ProgressManager::GIRL_SUITCASE_UNLOCK) && !broomUsed);
    Trade::show(broom_, broomUsed && !ItemManager::isComplate(ProgressManager::CANDLES_LIT));
}

void ForkliftWitch::trade() {
    block(TRADE_BLOCK);
    peel_->runAction(engine::FadeOut::create(kFade));
    broom_->runAction(Trade::fadeHoldThen(true, kFade, kHold, [] {
        Trade::settle(ItemManager::BROOM, ItemManager::PIZZA_PEEL);
    }));
}
