/*
 * Passes CageKey's row to FittingCloseUp; closing at 4 s plus the 1 s pop ends together with the 5
 * s block.
 */
#include "game/rooms/containers/CageKey.h"

CageKey* CageKey::create() { return engine::createAndInit<CageKey>(); }

bool CageKey::init() {
    return initFitting(LAYER_NAME, {ItemManager::KEY, /*blockSeconds=*/5.0f, /*picturesFadeOut=*/true,
                                    /*closeAfter=*/4.0f});
}
