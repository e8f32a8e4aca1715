/*
 * Answers a tap on the face in one of two ways: bread starts an exit that ends the view, and
 * everything else a short shake that changes no record. Both use hungry_, so each first stops what
 * an earlier tap may have left running on it. The exit goes through the eating picture, the
 * scene's fade and the removal of the view from the stage.
 */
#include "game/rooms/characters/GirlHungry.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/framework/PlayStage.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

namespace {

using Sound = SoundManager::fileName;

constexpr float kFade = 1.0f;
constexpr float kHold = 1.0f;
constexpr float kVolume = 1.0f;
constexpr float kEatDelay = 2.5f;
constexpr float kHungryShown = 1.5f;

}  // namespace

GirlHungry* GirlHungry::create() { return engine::createAndInit<GirlHungry>(); }

bool GirlHungry::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Widget* front = findWidget(ObjectName::FRONT);
    action_ = find<engine::Node>("action", front);
    hungry_ = find<engine::Node>("hungry", front);
    doorKnob_ = find<engine::Node>("doorKnob", front);
    RoomState::setOpaque(action_, false);
    RoomState::setOpaque(hungry_, false);
    front->setTouchEnabled(true);
    setWidgetEvent(front, [this] {
        if (RoomState::isSelected(ItemManager::BREAD)) {
            eat();
        } else {
            refuse();
        }
    });
    loadLayer();
    return true;
}

void GirlHungry::loadLayer() { doorKnob_->setVisible(RoomState::used(ItemManager::CANDY)); }

void GirlHungry::eat() {
    ItemManager::getInstance()->removeItem(ItemManager::BREAD);
    block(EAT_BLOCK);
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(Sound::GREATE, kVolume);
    sound->soundEffect(Sound::EAT, kVolume, kEatDelay);
    // Drops a shake and its hide timer, so the fade-out alone decides how the picture goes.
    hungry_->stopAllActions();
    hungry_->runAction(engine::FadeOut::create(kFade));
    // Held by the curtain's call: the view must still be there when it leaves behind the black.
    engine::RefPtr<GirlHungry> self(this);
    // The eating picture takes 1.0 + 1.0 = 2.0 s, and the curtain starts only after it.
    action_->runAction(RoomSteps::fadeInHoldThen(kFade, kHold, [self] {
        SceneManager::getInstance()->fade([self] {
            PlayStage* game = PlayStage::current();
            // removeObjectLayer() is not told which view to remove, so it runs only while this one
            // is on top; otherwise a different view could go.
            if (game && game->getTopView() == self.get()) game->removeObjectLayer();
        });
    }));
}

void GirlHungry::refuse() {
    block(SHAKE_BLOCK);
    SoundManager::getInstance()->soundEffect(Sound::HUNGRY, kVolume);
    // An earlier hide timer would otherwise blank the picture in the middle of this shake.
    hungry_->stopAllActions();
    RoomState::setOpaque(hungry_, true);
    hungry_->runAction(RoomSteps::after(kHungryShown, [this] { RoomState::setOpaque(hungry_, false); }));
    // One swing each way takes 2 x 0.15 = 0.3 s and five take 1.5 s, equal to both kHungryShown
    // and SHAKE_BLOCK; change them together.
    hungry_->runAction(
        engine::Repeat::create(engine::Sequence::create(engine::RotateTo::create(SHAKE_STEP, -SHAKE_ANGLE),
                                                        engine::RotateTo::create(SHAKE_STEP, SHAKE_ANGLE)),
                               SHAKES));
}
