/*
 * Configures a locked box that holds the hammer, on the same pattern as ToolBox but with its own
 * conditions, lock view and sound.
 */
#include "game/rooms/containers/TreasureBox.h"

#include "game/framework/SoundManager.h"
#include "game/rooms/locks/TreasureBoxInput.h"

TreasureBox* TreasureBox::create() { return engine::createAndInit<TreasureBox>(); }

bool TreasureBox::init() {
    // Entries are matched by position, so their order must stay; the lambda puts off building the
    // TreasureBoxInput until it is called.
    return initBox(LAYER_NAME, {
        ProgressManager::TREASURE_BOX_UNLOCK,
        ProgressManager::TREASURE_BOX_OPEN,
        []() -> ObjectLayer* { return TreasureBoxInput::create(); },
        {{"item", ItemManager::HAMMER}},
        SoundManager::fileName::DOOR_OPEN_LIGHT,
        1.0f,
        /*lidLocksWhenOpen=*/false,
    });
}
