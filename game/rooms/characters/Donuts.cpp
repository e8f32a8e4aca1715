/*
 * A tap moves a counter on and loadLayer redraws the row from it, so the counter is the only
 * state; init must fill donuts_ before loadLayer indexes it.
 */
#include "game/rooms/characters/Donuts.h"

#include <string>

#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/SoundManager.h"

Donuts* Donuts::create() { return engine::createAndInit<Donuts>(); }

bool Donuts::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Widget* front = findWidget(ObjectName::FRONT);
    // Child "1" lands at index 0, hence the k - 1 in loadLayer.
    for (int k = 1; k <= MAX_DONUTS; ++k) donuts_.push_back(find<engine::Node>(std::to_string(k), front));
    front->setTouchEnabled(true);
    setWidgetEvent(front, [this] { addDonut(); });
    loadLayer();
    return true;
}

void Donuts::loadLayer() {
    for (int k = 1; k <= MAX_DONUTS; ++k) donuts_[k - 1]->setVisible(k <= count_);
}

void Donuts::addDonut() {
    // With MAX_DONUTS at 5, a tap at 4 gives 5 and a tap at 5 gives 0.
    count_ = count_ >= MAX_DONUTS ? 0 : count_ + 1;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, TAP_VOLUME);
    loadLayer();
}
