// TitleScene: the title screen. STAND-IN until the title scene proper lands: it shows the scene's name
// and starts the game when the screen is tapped.
// Needs: Orlun::Scene, SceneManager, engine Button and Text.
#pragma once

#include "game/app/OrlunScene.h"

class TitleScene : public Orlun::Scene {
public:
    static TitleScene* create();                     // null when it cannot be built
    bool init() override;                           // the name and the full-screen button
};
