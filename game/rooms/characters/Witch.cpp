/*
 * Gives one tap two outcomes: outside the hunt the chosen item defeats the witch, in the hunt it
 * buys her figure. defeat() spends the item at once and ends in fade(), which blacks out the scene
 * and takes the view away. trade() spends it only after the broom has come in, and the view stays.
 * loadLayer() and mood() work from the used items and the hunt, so a reopened view shows how far
 * things have got.
 */
#include "game/rooms/characters/Witch.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "game/aids/BonusListLayer.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/characters/CharacterTrade.h"

namespace {

using Sound = SoundManager::fileName;

constexpr float kBroomFade = 1.0f;
constexpr float kBroomHold = 1.0f;
constexpr float kFigureFade = 0.2f;
constexpr float kBlackoutEaseRate = 2.0f;
constexpr float kVolume = 1.0f;
constexpr float kDieDelay = 7.0f;
constexpr float kEatDelays[] = {3.5f, 3.8f, 4.5f, 4.8f};

}  // namespace

Witch* Witch::create() { return engine::createAndInit<Witch>(); }

bool Witch::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    fork_ = find<engine::Node>("fork", front);
    broom_ = find<engine::Node>("broom", front);
    bread_ = find<engine::Node>(ObjectName::BREAD, front);
    mood_.find(*this, front, {CharacterMood::CROSS, CharacterMood::ASKING, CharacterMood::GLAD});
    setWidgetEvent(findWidget("touch", front), [this] {
        const ItemManager::ItemType item = RoomState::selected();
        if (item != ItemManager::FORK && item != ItemManager::BROOM_2) return;
        if (isHunt()) {
            trade(item);
        } else {
            defeat(item);
        }
    });
    loadLayer();
    return true;
}

void Witch::loadLayer() {
    const bool forkUsed = RoomState::used(ItemManager::FORK);
    // Until the fork is used the broom shows; after that, outside the hunt, the fork shows
    // instead. In the hunt with the fork used, neither shows until BROOM_2 is used, which brings
    // the broom back.
    RoomState::setOpaque(broom_, !forkUsed || RoomState::used(ItemManager::BROOM_2));
    RoomState::setOpaque(fork_, forkUsed && !isHunt());
    // The figure she holds in the hunt, so the player sees what the broom is for.
    RoomState::setOpaque(bread_, isHunt() && !RoomState::got(BonusListLayer::LOCATION_WITCH));
    mood_.show(mood());
}

CharacterMood::Mood Witch::mood() {
    // The order matters: an unused fork means CROSS even in the hunt, and BROOM_2 counts only once
    // both earlier tests have passed.
    if (!RoomState::used(ItemManager::FORK)) return CharacterMood::CROSS;
    if (!isHunt()) return CharacterMood::NONE;          // defeated: she is leaving
    return RoomState::used(ItemManager::BROOM_2) ? CharacterMood::GLAD : CharacterMood::ASKING;
}

void Witch::defeat(ItemManager::ItemType item) {
    block(DEFEAT_BLOCK);
    // Comes before the mood is shown below, because mood() reads the fork's record.
    ItemManager::getInstance()->removeItem(item);
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(Sound::TIIIN, kVolume, kDieDelay);
    sound->soundEffect(Sound::BBA, kVolume);
    for (float delay : kEatDelays) sound->soundEffect(Sound::EAT, kVolume, delay);
    RoomState::setOpaque(fork_, true);
    mood_.show(mood());
    // The blackout begins 1.0 + 1.0 = 2.0 s after the tap. The sound delays above count from the
    // tap as well, so those from 3.5 s to 7.0 s fall after it has begun; a change to the broom's
    // times shifts the picture against the sound.
    broom_->runAction(RoomSteps::fadeOutHoldThen(kBroomFade, kBroomHold, [this] { fade(); }));
}

void Witch::trade(ItemManager::ItemType item) {
    block(HUNT_BLOCK);
    broom_->runAction(RoomSteps::fadeInHoldThen(kBroomFade, kBroomHold, [this, item] {
        // The figure starts its short fade in the same callback that gives it, so it stays in her
        // hands until the broom has arrived.
        bread_->runAction(engine::FadeOut::create(kFigureFade));
        CharacterTrade::settle(item, BonusListLayer::LOCATION_WITCH);
        mood_.show(mood());
    }));
}

void Witch::fade() {
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) {
        engine::log("%s: no scene to black out; the witch leaves at once", LAYER_NAME);
        removeSelfAfter(0);
        return;
    }
    // Laid on the scene, not on the view: it outlasts the view, which leaves while the screen is black.
    BaseLayer* black = GameManager::createBlockingLayer(engine::Color4B::BLACK);
    black->setName(BLACKOUT);
    // Clear before it joins the scene, or the screen would jump to black instead of fading.
    black->setOpacity(0);
    // RemoveSelf comes last because the view may be gone by then, so the layer has to take itself
    // off the scene.
    black->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::FadeIn::create(BLACKOUT_FADE), kBlackoutEaseRate),
        engine::Delay::create(BLACKOUT_HOLD),
        engine::EaseInOut::create(engine::FadeOut::create(BLACKOUT_FADE), kBlackoutEaseRate), engine::RemoveSelf::create()));
    content->addChild(black);
    // Counted from about the same moment as the fade-in, so LEAVES_AFTER must lie between
    // BLACKOUT_FADE and BLACKOUT_FADE + BLACKOUT_HOLD for the view to go unseen.
    removeSelfAfter(LEAVES_AFTER);
}
