/*
 * Opens the close-up in which the candy is fitted as the knob, by handing FittingCloseUp its
 * values.
 */
#include "game/rooms/containers/SweetHouseDoorKnob.h"

SweetHouseDoorKnob* SweetHouseDoorKnob::create() { return engine::createAndInit<SweetHouseDoorKnob>(); }

bool SweetHouseDoorKnob::init() {
    // The view goes at 3 s; the door then waits 1 s and fades for 2 s, ending at about 6 s, within
    // the 7 s block.
    return initFitting(LAYER_NAME, {ItemManager::CANDY, /*blockSeconds=*/7.0f, /*picturesFadeOut=*/false,
                                    /*closeAfter=*/3.0f});
}
