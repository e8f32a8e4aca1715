// MemoManager: the gatekeeper of the memo pad: opens the sheet on the current scene while the pad is
// available. The play scene, the menu, the tutorial and the title set the availability.
// Needs: MemoLayer, SceneManager.
#pragma once

class MemoLayer;

class MemoManager {
public:
    static MemoManager* getInstance();
    void show();                                        // no-op while unavailable
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    MemoLayer* getMemoLayer() const;                    // the sheet on the current scene, or null

private:
    MemoManager() = default;
    bool enabled_ = false;
};
