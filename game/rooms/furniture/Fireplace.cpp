/*
 * Runs a close-up in which one widget, open_, takes the taps for opening the door, lifting out the
 * pizza and pouring the water. Whether the door is open is held only in that widget's opacity,
 * while the pizza, the hand, the oil and the fire are read from the game's records. loadLayer
 * turns both into what shows, so a step changes the opacity or a record first and refreshes
 * afterwards. The two animated steps block input for their whole length and refresh before the
 * animation ends.
 */
#include "game/rooms/furniture/Fireplace.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/furniture/FurnitureState.h"

namespace {

using Sound = SoundManager::fileName;

// The peel's own sequence lasts 1 + 1 + 0.2 = 2.2 s, which is exactly PEEL_SECONDS, so a change
// here needs the same change there. kPizzaFadeOut is outside the sum because it runs on another
// node.
constexpr float kPeelFadeIn = 1.0f;
constexpr float kPeelStay = 1.0f;
constexpr float kPizzaFadeOut = 0.2f;
constexpr float kPeelFadeOut = 0.2f;

constexpr float kFuseDelay = 2.0f;
constexpr float kSprayStarts = 1.5f;
constexpr float kSpraySeconds = 0.5f;
constexpr float kBottleFadeIn = 1.0f;
constexpr float kBottleTiltSeconds = 0.5f;
constexpr float kBottleTiltAngle = -79;
constexpr float kBottleTiltRate = 2;
constexpr float kBottleStay = 1.0f;
constexpr float kBottleFadeOut = 1.0f;

}  // namespace

Fireplace* Fireplace::create() { return engine::createAndInit<Fireplace>(); }

bool Fireplace::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    close_ = find<engine::Node>("close", find<engine::Node>("xxx", front));
    open_ = find<engine::Button>("open", front);
    window_ = find<engine::Node>("window", front);
    pizzaClose_ = find<engine::Node>("pizza_close", front);
    pizzaOpen_ = find<engine::Node>("pizza_open", front);
    handClose_ = find<engine::Node>("hand_close", front);
    handOpen_ = findWidget("hand_open", front);
    action_ = find<engine::Node>("action", front);
    oleo_ = find<engine::Node>("oleo", front);
    pet_ = find<engine::Node>("pet", front);
    fire_ = RoomState::emitter(*this, "particle", front);
    water_ = RoomState::emitter(*this, "water", front);
    // loadLayer never touches this emitter, so it must be stopped here or it could spray before
    // any water is poured.
    RoomState::setRunning(water_, false);
    setItemEvent(ItemManager::HAND, handOpen_);
    setWidgetEvent(open_, [this] { onDoor(); });
    loadLayer();
    return true;
}

// What shows, shut or open, follows the door and the records alone: the same things lie where they lay,
// seen through the window while the door is shut and in the open once it swings.
void Fireplace::loadLayer() {
    const bool open = RoomState::isOpaque(open_);
    const bool pizza = !RoomState::done(ProgressManager::FIREPLACE_PIZZA_PEEL);
    const bool hand = !RoomState::got(ItemManager::HAND);
    close_->setVisible(!open);
    window_->setVisible(!open);
    pizzaClose_->setVisible(!open && pizza);
    handClose_->setVisible(!open && hand);
    pizzaOpen_->setVisible(open && pizza);
    handOpen_->setVisible(open && hand);
    // The hand can be seen as soon as the door is open, but it takes no touch until the water has
    // been used.
    handOpen_->setTouchEnabled(RoomState::used(ItemManager::WATER));
    RoomState::setRunning(fire_, FurnitureState::fireBurning());
    oleo_->setVisible(!RoomState::got(ItemManager::OLEO));
}

void Fireplace::onDoor() {
    const int item = RoomState::selected();
    // The tap that opens the door does nothing else, even with the peel or the water selected; the
    // item needs a second tap.
    if (!RoomState::isOpaque(open_)) open();
    else if (item == ItemManager::PIZZA_PEEL && !RoomState::done(ProgressManager::FIREPLACE_PIZZA_PEEL)) takePizza();
    else if (item == ItemManager::WATER && RoomState::done(ProgressManager::WATER_OPEN)) pourWater();
}

void Fireplace::open() {
    // The opacity has to change before the refresh, since loadLayer reads it to tell open from
    // shut.
    RoomState::setOpaque(open_, true);
    loadLayer();
    SoundManager::getInstance()->soundEffect(Sound::DOOR_OPEN_LIGHT, 1);
}

void Fireplace::takePizza() {
    block(PEEL_SECONDS);
    SoundManager::getInstance()->soundEffect(Sound::GREATE, 1);
    // The record is written at once but the view is refreshed only after 2 s; a loadLayer call in
    // between would hide the pizza before the peel has taken it.
    ProgressManager::getInstance()->complateCondition(ProgressManager::FIREPLACE_PIZZA_PEEL);
    action_->runAction(engine::Sequence::create(
        engine::FadeIn::create(kPeelFadeIn), engine::Delay::create(kPeelStay), engine::CallFunc::create([this] {
            pizzaOpen_->runAction(engine::FadeOut::create(kPizzaFadeOut));
            // The peel in the bar now carries the pizza: its close-up and its thumbnail show it.
            ItemManager* items = ItemManager::getInstance();
            items->showItemViewLayer(ItemManager::PIZZA_PEEL);
            items->loadTexture();
            SoundManager::getInstance()->soundEffect(Sound::ITEM_GET, 1);
            loadLayer();
        }),
        engine::FadeOut::create(kPeelFadeOut)));
}

void Fireplace::pourWater() {
    block(WATER_SECONDS);
    SoundManager::getInstance()->soundEffect(Sound::FUSE, 1, kFuseDelay);
    // The water is spent at the start, yet the fire burns on in the view until the refresh at 2.0
    // s, when the spray stops.
    ItemManager::getInstance()->removeItem(ItemManager::WATER);
    runAction(engine::Sequence::create(
        engine::Delay::create(kSprayStarts), engine::CallFunc::create([this] { water_->start(); }),
        engine::Delay::create(kSpraySeconds), engine::CallFunc::create([this] {
            water_->stop();
            loadLayer();
        })));
    pet_->runAction(engine::Sequence::create(
        engine::FadeIn::create(kBottleFadeIn),
        engine::EaseInOut::create(engine::RotateTo::create(kBottleTiltSeconds, kBottleTiltAngle), kBottleTiltRate),
        engine::Delay::create(kBottleStay), engine::FadeOut::create(kBottleFadeOut)));
}
