/*
 * Plays the cutting open of a box and then offers the candy inside. A tap with the cutter selected
 * starts cut(), whose timed steps end in finishCut(), which removes the cutter and brings up the
 * flaps and the candy. On later visits loadLayer() sets the same end picture straight from the
 * item records, without the animation.
 */
#include "game/rooms/devices/Cardboard.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

namespace {

constexpr float kSoundVolume = 1.0f;

}  // namespace

Cardboard* Cardboard::create() { return engine::createAndInit<Cardboard>(); }

bool Cardboard::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    engine::Widget* flaps = findWidget("open", front);
    open_ = flaps;
    engine::Widget* candy = findWidget(ObjectName::ITEM, front);
    item_ = candy;
    action_ = find<engine::Node>("action", front);
    obj_ = find<engine::Node>(ObjectName::OBJ, action_);
    action_->setOpacity(0);
    action_->setPosition(CUT_START);
    obj_->setVisible(false);
    setItemEvent(ItemManager::CANDY, candy);
    // The flaps take the tap even while their picture is at opacity 0; without the cutter selected
    // nothing happens.
    setWidgetEvent(flaps, [this] {
        if (RoomState::isSelected(ItemManager::CUTTER)) cut();
    });
    loadLayer();
    return true;
}

void Cardboard::loadLayer() {
    const bool cutOpen = RoomState::used(ItemManager::CUTTER);
    RoomState::setOpaque(open_, cutOpen);
    // The candy shows only between the cut and its being picked up.
    item_->setVisible(cutOpen && !RoomState::got(ItemManager::CANDY));
}

void Cardboard::cut() {
    // The cutter's steps take 1 + 0.5 + 1 + 0.5 + 1 + 0.5 = 4.5 s, and the candy is fully in 0.8 s
    // later, at 5.3 s, just inside the 5.5 s block. Lengthen a step and BLOCK must grow with it.
    block(BLOCK);
    // The delay of 1.5 s is the fade in plus the first pause, so the sound starts as the cutter
    // begins to move.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUTTER, kSoundVolume, SOUND_DELAY);
    obj_->setVisible(true);
    action_->runAction(RoomSteps::steps({engine::FadeIn::create(FADE), engine::Delay::create(PAUSE),
                                         engine::EaseIn::create(engine::MoveTo::create(CUT, CUT_END), CUT_EASE),
                                         engine::Delay::create(PAUSE), engine::FadeOut::create(FADE),
                                         engine::Delay::create(PAUSE), RoomSteps::call([this] { finishCut(); })}));
}

void Cardboard::finishCut() {
    // Undoes the move to CUT_END, which loadLayer() would not do.
    action_->setPosition(CUT_START);
    ItemManager::getInstance()->removeItem(ItemManager::CUTTER);
    open_->runAction(engine::FadeIn::create(FLAPS_FADE));
    // Opacity goes to 0 before the candy is made visible; otherwise it would show at once, through
    // the delay before its fade.
    item_->setOpacity(0);
    item_->setVisible(true);
    item_->runAction(RoomSteps::steps({engine::Delay::create(CANDY_DELAY), engine::FadeIn::create(CANDY_FADE)}));
}
