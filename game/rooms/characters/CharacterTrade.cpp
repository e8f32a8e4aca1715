#include "game/rooms/characters/CharacterTrade.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "game/aids/BonusListLayer.h"
#include "game/framework/ObjectLayer.h"

void CharacterTrade::show(engine::Node* node, bool shown) { node->setOpacity(shown ? OPAQUE : 0); }

bool CharacterTrade::isOpaque(const engine::Node* node) { return node->getOpacity() == OPAQUE; }

bool CharacterTrade::isTransparent(const engine::Node* node) { return node->getOpacity() == 0; }

ItemManager::ItemType CharacterTrade::selected() { return ItemManager::getInstance()->getCurrentItemType(); }

bool CharacterTrade::isSelected(std::initializer_list<ItemManager::ItemType> items) {
    const ItemManager::ItemType current = selected();
    return current != ItemManager::NONE && std::find(items.begin(), items.end(), current) != items.end();
}

bool CharacterTrade::isGot(int id) { return ItemManager::getInstance()->isGet(id); }

engine::Sequence* CharacterTrade::fadeHoldThen(bool fadeIn, float fade, float hold, std::function<void()> then) {
    engine::FiniteTimeAction* tween =
        fadeIn ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(fade)) : engine::FadeOut::create(fade);
    return engine::Sequence::create(tween, engine::Delay::create(hold), engine::CallFunc::create(std::move(then)));
}

void CharacterTrade::settle(ItemManager::ItemType spent, int gift) {
    if (spent != ItemManager::NONE) ItemManager::getInstance()->removeItem(spent);
    if (gift >= BonusListLayer::LOCATION_GIRAFFE && gift <= BonusListLayer::LOCATION_CAGE) {
        ObjectLayer::giveGinger(gift);
    } else if (gift != 0) {
        ItemManager::getInstance()->addItem(static_cast<ItemManager::ItemType>(gift));
    }
}
