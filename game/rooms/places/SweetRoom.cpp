/*
 * Draws the sweet room from the run's records and opens the close-ups of its furniture, clue and
 * witch. init finds the nodes and emitters, then loadLayer derives each one's visibility; most of
 * it turns on whether the witch is present, which depends on the candles, the fork and the hunt.
 * The refresh also ends by queueing the round table's view once the fork is used, until that view
 * has been recorded as shown.
 */
#include "game/rooms/places/SweetRoom.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/characters/Witch.h"
#include "game/rooms/containers/YellowDrawerView.h"
#include "game/rooms/furniture/CircleTableView.h"
#include "game/rooms/furniture/FireplaceView.h"
#include "game/rooms/furniture/FurnitureState.h"
#include "game/rooms/furniture/Scale.h"
#include "game/rooms/places/StickIce.h"

SweetRoom* SweetRoom::create() { return engine::createAndInit<SweetRoom>(); }

bool SweetRoom::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    broom_ = find<engine::Node>("broom", front);
    candy_ = find<engine::Node>("candy", front);
    cat_ = find<engine::Node>("cat", front);
    hand_ = find<engine::Node>("hand", front);
    oleo_ = find<engine::Node>("oleo", front);
    open_ = find<engine::Node>("open", front);
    dome_ = find<engine::Node>("dome", front);
    pizzaFireplace_ = find<engine::Node>("pizza_fireplace", front);
    rip_ = find<engine::Node>("rip", front);
    witch_ = find<engine::Button>("witch", front);
    witchBroom_ = find<engine::Node>("witch_broom", front);
    scale_ = find<engine::Button>("scale", front);
    fire_ = RoomState::emitter(*this, "particle_fireplace", front);
    // The emitters are named from 1, so index 0 holds the flame "1".
    for (int k = 0; k < CANDLE_COUNT; ++k) flames_[k] = RoomState::emitter(*this, std::to_string(k + 1), front);

    setWidgetEvent(find<engine::Button>("table", front), [this] { showNextLayer(CircleTableView::create()); });
    setWidgetEvent(find<engine::Button>("drawer", front), [this] { showNextLayer(YellowDrawerView::create()); });
    setWidgetEvent(find<engine::Button>("ice", front), [this] { showNextLayer(StickIce::create()); });
    setWidgetEvent(find<engine::Button>("fireplace", front), [this] { showNextLayer(FireplaceView::create()); });
    setWidgetEvent(scale_, [this] { showNextLayer(Scale::create()); });
    setWidgetEvent(witch_, [this] { showNextLayer(Witch::create()); });
    loadLayer();
    return true;
}

void SweetRoom::loadLayer() {
    const bool hunt = isHunt();
    const bool forkUsed = RoomState::used(ItemManager::FORK);
    // The witch came in when the candles were lit and stays until the fork; in the hunt she is back.
    const bool witchHere = (RoomState::done(ProgressManager::CANDLES_LIT) && !forkUsed) || hunt;

    // The broom can be taken twice. With BROOM got it is hidden; in the hunt it shows again until
    // BROOM_2 is got.
    broom_->setVisible(!RoomState::got(ItemManager::BROOM) || (hunt && !RoomState::got(ItemManager::BROOM_2)));
    // The candy exists only from the fork's use until it is picked up.
    candy_->setVisible(forkUsed && !RoomState::got(ItemManager::CANDY_BROKEN));
    cat_->setVisible(witchHere);
    witch_->setVisible(witchHere);
    hand_->setVisible(!RoomState::got(ItemManager::HAND));
    oleo_->setVisible(!RoomState::got(ItemManager::OLEO));
    open_->setVisible(RoomState::used(ItemManager::HAMMER));
    // Read back from the node set just above, so exactly one of the two pictures shows; keep this
    // order.
    dome_->setVisible(!open_->isVisible());
    pizzaFireplace_->setVisible(!RoomState::done(ProgressManager::FIREPLACE_PIZZA_PEEL));
    rip_->setVisible(FurnitureState::tombstoneShown());
    // The hunt is left out here, unlike in witchHere: being back does not bring her broom, which
    // then waits for BROOM_2 to be used.
    witchBroom_->setVisible((RoomState::done(ProgressManager::CANDLES_LIT) && !forkUsed) ||
                            RoomState::used(ItemManager::BROOM_2));
    // Hiding the button also takes away the way into the scale's close-up while she is here.
    scale_->setVisible(!witchHere);  // she stands in front of it
    fire_->setVisible(FurnitureState::fireBurning());
    // The emitter's running state follows the visibility just set, so the two cannot disagree
    // after a refresh; the candle flames below are handled the same way.
    RoomState::setRunning(fire_, fire_->isVisible());
    for (engine::ParticleEmitter* flame : flames_) {
        flame->setVisible(FurnitureState::candlesBurning());
        RoomState::setRunning(flame, flame->isVisible());
    }

    // This stays last, so the room is already drawn in its new state when the table's view is
    // queued.
    if (forkUsed && !RoomState::done(ProgressManager::CIRCLE_TABLE_SHOWN)) openTableOnce();
}

void SweetRoom::openTableOnce() {
    // Several refreshes may fall within the delay; the flag lets only one opening wait at a time.
    if (tableQueued_) return;
    tableQueued_ = true;
    runAction(RoomSteps::after(TABLE_DELAY, [this] {
        // Cleared before the checks, so that if another view is on top now, a later refresh can
        // queue the opening again. Clearing it after the return would leave the table unopened for
        // as long as this room exists.
        tableQueued_ = false;
        // The table view marks itself shown; until then only the room on top may open it.
        if (!isTopView() || RoomState::done(ProgressManager::CIRCLE_TABLE_SHOWN)) return;
        showNextLayer(CircleTableView::create());
    }));
}
