// GameManager: blocks all input for a while with an invisible full-screen layer on the current scene,
// hides and shows the play scene's navigation buttons (with a timed return), and keeps the flags that say
// which overlay is open.
// Needs: SceneManager, BaseLayer, GameScene.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class BaseLayer;

class GameManager {
public:
    static GameManager* getInstance();

    // Overlay flags, set and cleared by the overlays' constructors and destructors.
    bool isItemViewOpen = false;
    bool isMenuOpen = false;
    bool isTutorialOpen = false;
    bool isButtonsHidden = false;               // navigation buttons hidden through this manager
    static bool isTouch;                        // the memo pad is shown: wired taps are ignored

    void beginIgnoringInteractionEvents();      // one shared blocking layer (a second begin does nothing)
    void beginIgnoringInteractionEvents(float seconds);     // ... ended after `seconds`
    void endIgnoringInteractionEvents();        // removes the shared layer, if any
    void createTouchBlockLayer(float seconds);  // an independent layer, removed after `seconds`
    bool isIgnoringInteractionEvents() const;   // the shared layer exists (in a running scene)

    void hiddenButtons();                       // play scene only: hide header and footer
    void showButtons();
    void hiddenButtons(float seconds);          // hide, and show again after `seconds` (unless already hidden)
    void setGameSceneTouchEnabled(bool enabled);

    // The blocking geometry shared by every input block: transparent, 2000 × 2000 at x −500, global z 1000.
    static BaseLayer* createBlockingLayer(const engine::Color4B& color);

private:
    GameManager() = default;
    engine::RefPtr<BaseLayer> touchBlockLayer_;  // forgotten when its scene goes away
};
