// ClearScene: the scene after the escape. STAND-IN until the clear scene proper lands: it shows the
// scene's name and returns to the title when the screen is tapped.
// Needs: Orlun::Scene, SceneManager, engine Button and Text.
#pragma once

#include "game/app/OrlunScene.h"

class ClearScene : public Orlun::Scene {
public:
    static ClearScene* create();                     // null when it cannot be built
    bool init() override;                           // the name and the full-screen button
};
