/*
 * Opens the suitcase on a tap and keeps that state just in the button's opacity and touch flag.
 */
#include "game/rooms/furniture/StreetSuitcase.h"

#include "engine/ui/Button.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"

StreetSuitcase* StreetSuitcase::create() { return engine::createAndInit<StreetSuitcase>(); }

bool StreetSuitcase::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    open_ = find<engine::Button>("open", faces[0].get());
    setWidgetEvent(open_, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1);
        // The button is both the tap target and the opened picture, so opening raises its opacity.
        RoomState::setOpaque(open_, true);
        // With touch off, further taps can't replay the sound.
        open_->setTouchEnabled(false);
    });
    loadLayer();
    return true;
}

void StreetSuitcase::loadLayer() {}
