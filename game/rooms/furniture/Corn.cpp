/*
 * Runs the close-up whose screws come out with the screwdriver. Each tap goes to unscrew(), which
 * takes out one screw and, when none is left, spends the screwdriver and closes the view. Which
 * screws are out is kept in static flags, so a half-finished job survives closing and reopening
 * the view, until resetInput() puts them all back.
 */
#include "game/rooms/furniture/Corn.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"

namespace {

using Sound = SoundManager::fileName;

constexpr float kScrewVolume = 0.5f;
constexpr float kDoneSoundDelay = 1.0f;
constexpr float kDoneBlock = 1.5f;
constexpr float kDoneButtonsHidden = 2.5f;

}  // namespace

// True means the screw is still in place. The array has two entries, so SCREW_COUNT must not
// exceed that.
bool Corn::currentScrewFlgs[2] = {true, true};

Corn* Corn::create() { return engine::createAndInit<Corn>(); }

void Corn::resetInput() { currentScrewFlgs[0] = currentScrewFlgs[1] = true; }

bool Corn::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    for (int k = 0; k < SCREW_COUNT; ++k) {
        screws_[k] = find<engine::Button>(std::to_string(k + 1), front);
        screws_[k]->setTag(k + 1);
        setWidgetEvent(screws_[k], [this, k] { unscrew(k); });
    }
    loadLayer();
    return true;
}

void Corn::loadLayer() {
    const bool driverUsed = RoomState::used(ItemManager::DRIVER);
    for (int k = 0; k < SCREW_COUNT; ++k) {
        const bool inPlace = currentScrewFlgs[k];
        screws_[k]->setTouchEnabled(inPlace);
        screws_[k]->setVisible(!driverUsed);
        // Restores the opacity that a fade may have left at 0; a screw already out stays visible
        // as a node but fully transparent.
        RoomState::setOpaque(screws_[k], inPlace && !driverUsed);
    }
}

void Corn::unscrew(int screw) {
    if (!RoomState::isSelected(ItemManager::DRIVER)) return;
    SoundManager::getInstance()->soundEffect(Sound::SCWREW, kScrewVolume);
    block(SCREW_SECONDS);
    // Must come before anyScrewLeft(), which counts the screws that still accept touches. After
    // the first of two it finds one and the method returns; after the second it finds none and the
    // ending runs.
    screws_[screw]->setTouchEnabled(false);
    screws_[screw]->runAction(engine::FadeOut::create(SCREW_SECONDS));
    // Keeps the screw out for the next view, since loadLayer() reads this flag.
    currentScrewFlgs[screw] = false;
    if (anyScrewLeft()) return;
    ItemManager::getInstance()->removeItem(ItemManager::DRIVER);
    // The sound starts 1.0 s from now, inside the 1.5 s touch block; the buttons stay hidden for
    // 2.5 s.
    SoundManager::getInstance()->soundEffect(Sound::GREATE, 1, kDoneSoundDelay);
    GameManager::getInstance()->createTouchBlockLayer(kDoneBlock);
    GameManager::getInstance()->hiddenButtons(kDoneButtonsHidden);
    close();
}

bool Corn::anyScrewLeft() const {
    for (engine::Widget* screw : screws_) {
        if (screw->isTouchEnabled()) return true;
    }
    return false;
}

void Corn::close() {
    // Blocks touches for as long as the view waits to be removed, so no tap reaches it meanwhile.
    GameManager::getInstance()->createTouchBlockLayer(CLOSE_DELAY);
    removeSelfAfter(CLOSE_DELAY);
}
