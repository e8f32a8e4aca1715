/*
 * Answers devices' questions about items from the ItemManager singleton and builds their timed
 * actions. It keeps no state, so each answer is the manager's at that moment.
 */
#include "game/rooms/devices/DeviceState.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "game/framework/ItemManager.h"

bool DeviceState::got(int item) { return ItemManager::getInstance()->isGet(item); }

bool DeviceState::used(int item) { return ItemManager::getInstance()->isUse(item); }

int DeviceState::selected() { return ItemManager::getInstance()->getCurrentItemType(); }

// Changes opacity only; the node's visible flag stays as it was.
void DeviceState::setOpaque(engine::Node* node, bool opaque) { node->setOpacity(opaque ? 255 : 0); }

engine::FiniteTimeAction* DeviceState::steps(std::initializer_list<engine::FiniteTimeAction*> list) {
    std::vector<engine::FiniteTimeAction*> kept;
    for (engine::FiniteTimeAction* step : list) {
        if (step) kept.push_back(step);
    }
    // A single step needs no sequence: steps({wait(0), call(f)}) drops the null and returns the
    // call itself.
    if (kept.size() == 1) return kept.front();
    return engine::Sequence::create(kept);
}

// Zero and negative times both give null, which steps() leaves out; pass the result there, not
// straight to a node.
engine::FiniteTimeAction* DeviceState::wait(float seconds) {
    return seconds > 0 ? engine::Delay::create(seconds) : nullptr;
}

engine::FiniteTimeAction* DeviceState::call(std::function<void()> callback) {
    return engine::CallFunc::create(std::move(callback));
}
