// SceneManager: builds each scene by type, switches scenes with a fade through white, and draws the
// black curtain that rooms use to hide a change of place. It also holds the current scene: other code
// reaches the play scene as getCurrentScene() after testing its type.
// Needs: Orlun::Scene, TitleScene, GameScene, ClearScene, BaseLayer, GameManager, engine Director.
#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Scene;
}
namespace Orlun {
class Scene;
}

class SceneManager {
public:
    enum SceneType { TITLE = 0, GAME = 1, CLEAR = 2 };

    static SceneManager* getInstance();

    engine::Scene* scene(SceneType type);                       // builds (and becomes current); does not show
    void sceneWithFade(SceneType type);                         // builds, then a 2.0 s fade through white
    void sceneWithFade(SceneType type, float duration);
    void fade(std::function<void()> callback, float t);         // black in over t, callback at 1.5t, gone at 3t
    void fade(std::function<void()> callback);                  // t = 1.0

    Orlun::Scene* getCurrentScene() const { return currentScene_; }    // the content layer built last
    SceneType getCurrentType() const { return currentType_; }
    engine::Scene* getEngineScene() const { return engineScene_; }    // the engine scene built last
    template <class T>
    T* currentSceneAs() const { return dynamic_cast<T*>(currentScene_); }  // null when of another class

private:
    SceneManager() = default;
    engine::Scene* engineScene_ = nullptr;      // owned by the director once run; see scene()
    Orlun::Scene* currentScene_ = nullptr;
    SceneType currentType_ = TITLE;
};
