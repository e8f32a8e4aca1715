/*
 * Configures a locked box that gives up the white roller; the behaviour itself is LockedBox's.
 */
#include "game/rooms/containers/ToolBox.h"

#include "game/framework/SoundManager.h"
#include "game/rooms/locks/ToolBoxInput.h"

ToolBox* ToolBox::create() { return engine::createAndInit<ToolBox>(); }

bool ToolBox::init() {
    // The lock view is passed as a function, so a ToolBoxInput is built only when that function is
    // called, not with the box.
    return initBox(LAYER_NAME, {
        ProgressManager::TOOL_BOX_UNLOCK,
        ProgressManager::TOOL_BOX_OPEN,
        []() -> ObjectLayer* { return ToolBoxInput::create(); },
        {{"item", ItemManager::ROLLER_WHITE}},
        SoundManager::fileName::OPEN_RANGE,
        1.0f,
        /*lidLocksWhenOpen=*/false,
    });
}
