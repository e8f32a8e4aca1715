/*
 * Describes the suitcase to LockedBox. Both items appear together when the lid opens, but each
 * stays hidden once its own record says it was taken. The open lid takes no more taps.
 */
#include "game/rooms/containers/GirlSuitcase.h"

#include "game/framework/SoundManager.h"
#include "game/rooms/locks/GirlSuitcaseInput.h"

GirlSuitcase* GirlSuitcase::create() { return engine::createAndInit<GirlSuitcase>(); }

bool GirlSuitcase::init() {
    return initBox(LAYER_NAME, {
        ProgressManager::GIRL_SUITCASE_UNLOCK,
        ProgressManager::GIRL_SUITCASE_OPEN,
        []() -> ObjectLayer* { return GirlSuitcaseInput::create(); },
        {{"item", ItemManager::STRAWBERRY}, {"chocolate", ItemManager::CHOCOLATE}},
        SoundManager::fileName::DOOR_OPEN_LIGHT,
        0.5f,
        /*lidLocksWhenOpen=*/true,
    });
}
