/*
 * Shows the second street and hands the game over to the ending. Each refresh checks the phone
 * lock's record; outside the hunt, a solved lock starts a chain of banner removal, music fade,
 * input stop, short delay and scene fade, at whose end the ending is pushed. The chain is started
 * from loadLayer, so it also runs when the view is built with the lock already solved.
 */
#include "game/rooms/places/Street2.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/host/NativeLauncher.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/furniture/StreetPhoneView.h"
#include "game/scenes/Ending.h"

Street2* Street2::create() { return engine::createAndInit<Street2>(); }

bool Street2::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    bread_ = find<engine::Node>(ObjectName::BREAD, front);
    setWidgetEvent(find<engine::Button>("touch", front), [this] { showNextLayer(StreetPhoneView::create()); });
    loadLayer();
    return true;
}

void Street2::loadLayer() {
    const bool hunt = isHunt();
    bread_->setVisible(hunt && !RoomState::used(ItemManager::PHONE));
    // The hunt is excluded because the lock's record may already be set there, and the street must
    // stay playable.
    if (!hunt && RoomState::done(ProgressManager::STREET_PHONE_UNLOCK)) startEnding();
}

void Street2::startEnding() {
    // loadLayer can run again during the delay or the fade; without this flag each run would queue
    // another ending.
    if (endingStarted_) return;
    endingStarted_ = true;
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    // The 6 s music fade starts first and outlasts the 1 s delay and the 2 s given to the scene
    // fade.
    SoundManager::getInstance()->stopMusic(MUSIC_OUT);
    // No time limit: the ending gives input back when it is done.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    runAction(RoomSteps::after(ENDING_DELAY, [this] {
        // The curtain outlasts this call: it holds the view until the ending is pushed.
        engine::RefPtr<Street2> self(this);
        SceneManager::getInstance()->fade([self] { self->showNextLayer(Ending::create()); }, ENDING_FADE);
    }));
}
