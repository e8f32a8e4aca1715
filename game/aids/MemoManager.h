// MemoManager: the gatekeeper of the memo pad: opens the sheet on the current scene while the pad is
// available. The play scene, the menu, the tutorial and the title set the availability.
// Needs: MemoLayer, SceneManager.
#pragma once

namespace engine {
class Node;
}
class MemoLayer;

class MemoManager {
public:
    static constexpr int SHEET_Z = 200;                 // the sheet's local z-order in the scene

    static MemoManager* getInstance();
    void show();                                        // no-op while unavailable
    void show(engine::Node* scene);                     // the same on a given scene (show() passes the current one)
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    MemoLayer* getMemoLayer() const;                    // the sheet on the current scene, or null
    static MemoLayer* findMemoLayer(const engine::Node* scene);    // the sheet among the scene's children, or null

    // --- Tests only -----------------------------------------------------------------------------------
    // Forgets the instance (unavailable again), as a fresh process would start.
    static void resetForTests();

private:
    MemoManager() = default;
    // The sheet is looked up on every call, never remembered: it belongs to its scene and goes with it.
    bool enabled_ = false;
};
