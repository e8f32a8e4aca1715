// GameManager: blocks all input for a while with an invisible full-screen layer on the current scene,
// hides and shows the play scene's navigation buttons (with a timed return), and keeps the flags that say
// which overlay is open.
// Needs: SceneManager, BaseLayer, PlayStage (the play scene's buttons).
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
    bool isIgnoringInteractionEvents() const;   // the shared layer exists (in the current scene)
    BaseLayer* getTouchBlockLayer() const;      // the shared layer, or null when there is none

    void hiddenButtons();                       // play scene only: hide header and footer
    void showButtons();
    void hiddenButtons(float seconds);          // hide, and show again after `seconds` (unless already hidden)
    void setGameSceneTouchEnabled(bool enabled);

    // The blocking geometry shared by every input block: 2000 × 2000 at x −500, global z 1000, so that it
    // covers the whole screen with margin and is asked before every other listener.
    static BaseLayer* createBlockingLayer(const engine::Color4B& color);

    // --- Tests only -----------------------------------------------------------------------------------
    // Forgets the instance and clears isTouch, as a fresh process would start.
    static void resetForTests();

private:
    GameManager() = default;
    // Held with a reference and checked against the current scene before use: the layer belongs to the
    // scene it was added to, and when that scene is replaced before the block ends, a plain pointer
    // would refer to a layer that no longer exists. A layer outside the current scene counts as gone.
    engine::RefPtr<BaseLayer> touchBlockLayer_;
};
