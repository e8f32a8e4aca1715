/*
 * Ties the catalogue's input resets to the progress manager; the `installed` flag turns a repeated
 * install() into a no-op, preventing double registration.
 */
#include "game/rooms/RoomResets.h"

#include "game/data/ProgressManager.h"
#include "game/rooms/ViewCatalog.h"

namespace {

bool installed = false;

}  // namespace

void RoomResets::install() {
    if (installed) return;
    installed = true;
    ProgressManager::addInputReset(&RoomResets::restoreAll);
}

bool RoomResets::isInstalled() {
    return installed;
}

void RoomResets::restoreAll() {
    ViewCatalog::resetRunInputs();
}
