/*
 * Hands the progress manager one function that resets the run-kept inputs. These live in static
 * members of their classes, so restoreAll() needs no open view and can run at any time.
 */
#include "game/rooms/RoomResets.h"

#include "game/data/ProgressManager.h"
#include "game/rooms/furniture/Corn.h"
#include "game/rooms/locks/AtmInputBottom.h"
#include "game/rooms/locks/AtmInputTop.h"
#include "game/rooms/locks/BlueDrawerInputBottom.h"
#include "game/rooms/locks/BlueDrawerInputCenter.h"
#include "game/rooms/locks/BlueDrawerInputTop.h"
#include "game/rooms/locks/GirlSuitcaseInput.h"
#include "game/rooms/locks/StreetPhoneInput.h"
#include "game/rooms/locks/ToolBoxInput.h"
#include "game/rooms/locks/TreasureBoxInput.h"
#include "game/rooms/locks/YellowDrawerInputBottom.h"
#include "game/rooms/locks/YellowDrawerInputCenter.h"

namespace {

bool installed = false;

}  // namespace

// The flag makes a second call harmless: without it restoreAll would be registered again.
void RoomResets::install() {
    if (installed) return;
    installed = true;
    ProgressManager::addInputReset(&RoomResets::restoreAll);
}

bool RoomResets::isInstalled() {
    return installed;
}

// A lock that keeps its input in static members needs a line here, or its old setting survives
// into the next game.
void RoomResets::restoreAll() {
    GirlSuitcaseInput::resetInput();
    ToolBoxInput::resetInput();
    TreasureBoxInput::resetInput();
    YellowDrawerInputCenter::resetInput();
    YellowDrawerInputBottom::resetInput();
    AtmInputTop::resetInput();
    AtmInputBottom::resetInput();
    StreetPhoneInput::resetInput();
    BlueDrawerInputTop::resetInput();
    BlueDrawerInputCenter::resetInput();
    BlueDrawerInputBottom::resetInput();
    // True is the default for both screws.
    Corn::currentScrewFlgs[0] = Corn::currentScrewFlgs[1] = true;
}
