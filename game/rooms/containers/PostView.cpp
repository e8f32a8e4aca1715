/*
 * Describes the post box to LockedBox with a single item; once open, the lid takes no taps and
 * stays open until the view is built anew.
 */
#include "game/rooms/containers/PostView.h"

#include "game/framework/SoundManager.h"
#include "game/rooms/locks/PostInput.h"

PostView* PostView::create() { return engine::createAndInit<PostView>(); }

bool PostView::init() {
    return initBox(LAYER_NAME, {
        ProgressManager::POST_UNLOCK,
        ProgressManager::POST_OPEN,
        []() -> ObjectLayer* { return PostInput::create(); },
        {{"item", ItemManager::DUMBBELL}},
        SoundManager::fileName::OPEN_RANGE,
        0.5f,
        /*lidLocksWhenOpen=*/true,
    });
}
