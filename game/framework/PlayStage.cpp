/*
 * Looks the play scene up afresh on each call, caching nothing.
 */
#include "game/framework/PlayStage.h"

#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"

PlayStage* PlayStage::current() { return SceneManager::getInstance()->currentSceneAs<PlayStage>(); }
