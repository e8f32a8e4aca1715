// TitleScene: the title screen, the first scene of a run and the one the game comes back to from the
// clear scene and the menu. The lettering fades in; once it is fully shown, a tap anywhere turns the
// screen white and starts the play scene. After the first clear it also shows the cleared-state pictures.
// Needs: Orlun::Scene, SceneManager, GameManager (the input block), BaseLayer (the white layer),
// SoundManager, ProgressManager (GAME_CLEAR), MemoManager, NativeLauncher, engine Settings and widgets.
#pragma once

#include <functional>

#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"

namespace engine {
class Node;
class Widget;
}

class TitleScene : public Orlun::Scene {
public:
    static TitleScene* create();                        // autoreleased; null when it cannot be built
    bool init() override;                               // memo pad off, the picture, banners hidden, review flag
    void createButtons();                               // loads the scene file and looks up the nodes
    void fadeImages();                                  // the opening animation; the cover starts untouchable
    // Wires a tap on a widget: its touch-ended event calls `callback`, whatever the memo-pad flag says.
    static void setWidgetEvent(engine::Widget* widget, std::function<void()> callback);
    void sceneTransition(SceneManager::SceneType type); // white over 2 s, then the scene `type`

    float getStartDelay() const { return startDelay_; } // 0 on a cold start, else the incoming fade
    engine::Widget* getFadeCover() const { return fadeCover_; }
    engine::Node* getTitleName() const { return titleName_; }
    engine::Node* getTitleChange() const { return titleChange_; }
    engine::Node* getChallenge() const { return challenge_; }
    engine::Node* getClearMark() const { return clearMark_; }

private:
    engine::Node* titleName_ = nullptr;
    engine::Node* titleChange_ = nullptr;
    engine::Widget* fadeCover_ = nullptr;
    engine::Node* challenge_ = nullptr;
    engine::Node* clearMark_ = nullptr;
    float startDelay_ = 0;
};
