/*
 * Keeps a repeating shutter sound running as an action on the suitcase node, whose running actions
 * double as the record of whether the loop is on. Opening the suitcase stops the loop, and the
 * next loadLayer finds no action and starts it again.
 */
#include "game/rooms/characters/GirlTakePic.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/containers/GirlSuitcase.h"

GirlTakePic* GirlTakePic::create() { return engine::createAndInit<GirlTakePic>(); }

bool GirlTakePic::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Widget* suitcase = findWidget("suitcase", faces[0].get());
    suitcase_ = suitcase;
    setWidgetEvent(suitcase, [this] {
        showNextLayer(GirlSuitcase::create());
        suitcase_->stopAllActions();
    });
    loadLayer();
    return true;
}

void GirlTakePic::loadLayer() {
    // Without this test, each further call would add another loop and the clicks would pile up. It
    // counts any action on the node, so running something else on suitcase_ would keep the shutter
    // silent.
    if (suitcase_->getNumberOfRunningActions() > 0) return;
    auto shutter = [] { SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAMERA_1, SHUTTER_VOLUME); };
    // The first click is played directly, and the loop brings the later ones.
    shutter();
    suitcase_->runAction(RoomSteps::every(SHUTTER_INTERVAL, shutter));
}
