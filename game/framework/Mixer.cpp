/*
 * Each tap takes one step of a chain: open the lid, blend the strawberry, paint the roller. The
 * step is chosen from the saved use of the strawberry, the lid's visibility, the shown item_ and
 * the bar's selection. Blending and painting change the inventory at once, while their animations
 * play on behind a block on input.
 */
#include "game/framework/Mixer.h"

#include "engine/actions/Actions.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"

namespace {

constexpr float kFade = 1;
constexpr float kEaseRate = 2;

engine::FiniteTimeAction* after(float seconds, std::function<void()> then) {
    return engine::Sequence::create(engine::Delay::create(seconds), engine::CallFunc::create(std::move(then)));
}

}  // namespace

Mixer* Mixer::createWithItemType(int item) { return make<Mixer>(item); }

bool Mixer::isBlended() {
    ItemManager* items = ItemManager::getInstance();
    return items->isUse(ItemManager::STRAWBERRY) && !items->isUse(ItemManager::ROLLER_WHITE);
}

bool Mixer::initWithItemType(int item) {
    if (!ItemLayer::initWithItemType(item, LAYER_NAME)) return false;
    open_ = node("open");
    strawberry_ = node("strawberry");
    complate_ = node("complate");
    black_ = node("black");
    red_ = node("red");
    // The roller's close-up loads the same scene file, so the item is tested too; otherwise the
    // drink and the lid would show over the roller.
    const bool blendedMixer = isBlended() && item == ItemManager::MIXER;
    complate_->setVisible(blendedMixer);
    open_->setVisible(blendedMixer);
    if (blendedMixer) loadTexture(BLENDED_PICTURE);
    return true;
}

bool Mixer::canPaint() const {
    const int selected = selectedItem();
    const bool pair = (item_ == ItemManager::ROLLER_WHITE && selected == ItemManager::MIXER) ||
                      (item_ == ItemManager::MIXER && selected == ItemManager::ROLLER_WHITE);
    // The pair alone is not enough: before the strawberry is used the mixer holds no colour, and
    // the tap does nothing.
    return pair && ItemManager::getInstance()->isUse(ItemManager::STRAWBERRY);
}

void Mixer::onTap() {
    const bool strawberryIn = ItemManager::getInstance()->isUse(ItemManager::STRAWBERRY);
    const bool showsMixer = item_ == ItemManager::MIXER;
    // A shut lid comes first: even with the strawberry selected, the first tap opens the lid and
    // the second one blends.
    if (!strawberryIn && !open_->isVisible() && showsMixer) {
        openLid();
    } else if (!strawberryIn && showsMixer && selectedItem() == ItemManager::STRAWBERRY) {
        blend();
    } else if (canPaint()) {
        paint();
    }
}

void Mixer::openLid() {
    open_->setVisible(true);
    playEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
}

// The timeline from the tap: the strawberry fades in over 0 to 1, the lid shuts at 2, the motor
// starts and the drink shows at 4. The shadow fades in from 3 to 4, stays until 7 and is gone at
// 8, which is BLEND_SECONDS. Change one of these times and the block on input must still cover the
// whole.
void Mixer::blend() {
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f, LID_SHUTS);
    sound->soundEffect(SoundManager::fileName::MIXER, BLENDER_VOLUME, BLENDER_FROM);
    strawberry_->runAction(engine::FadeIn::create(kFade));
    open_->runAction(engine::Sequence::create(engine::Delay::create(LID_SHUTS), engine::Hide::create()));
    black_->runAction(engine::Sequence::create(
        engine::Delay::create(SHADOW_FROM), engine::EaseInOut::create(engine::FadeIn::create(kFade), kEaseRate),
        engine::Delay::create(SHADOW_STAYS), engine::EaseInOut::create(engine::FadeOut::create(kFade), kEaseRate)));
    GameManager* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(BLEND_SECONDS);
    manager->hiddenButtons(BLEND_SECONDS);

    ItemManager* items = ItemManager::getInstance();
    items->removeItem(ItemManager::STRAWBERRY);
    items->loadTexture();
    runAction(after(BLENDER_FROM, [this] {
        complate_->setVisible(true);
        open_->setOpacity(255);
    }));
}

void Mixer::paint() {
    ItemManager* items = ItemManager::getInstance();
    items->removeItem(ItemManager::ROLLER_WHITE);
    items->removeItem(ItemManager::MIXER);
    items->addItem(ItemManager::ROLLER_RED);
    red_->runAction(engine::FadeIn::create(kFade));
    GameManager* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents(PAINT_SECONDS);
    manager->hiddenButtons(PAINT_SECONDS);
    playEffect(SoundManager::fileName::INK, 1.0f);
    // Set at once, not after the fade: canPaint() needs the mixer or the white roller in item_, so
    // no later tap can paint again.
    item_ = ItemManager::ROLLER_RED;
}
