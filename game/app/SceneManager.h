// SceneManager: builds each scene by type, switches scenes with a fade through white, and draws the
// black curtain that rooms use to hide a change of place. It also holds the current scene: other code
// reaches the play scene as getCurrentScene() after testing its type.
// Needs: Orlun::Scene, TitleScene, GameScene, ClearScene, BaseLayer, GameManager, engine Director.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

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
    engine::Scene* getEngineScene() const { return engineScene_.get(); }  // the engine scene built last
    template <class T>
    T* currentSceneAs() const { return dynamic_cast<T*>(currentScene_); }  // null when of another class

    // The name of a scene type as the dump shows it: "TITLE", "GAME" or "CLEAR".
    static const char* typeName(SceneType type);

    // --- Tests only -----------------------------------------------------------------------------------
    // Forgets the scene built last, as a fresh process would start.
    static void resetForTests();

private:
    SceneManager() = default;
    // Retained, so that the current scene never dangles: a scene built but never run (or dropped by an
    // engine reset) would otherwise be freed under us while other code still asks for it. The director
    // holds its own reference while the scene runs; ours goes with the next build.
    engine::RefPtr<engine::Scene> engineScene_;
    Orlun::Scene* currentScene_ = nullptr;      // a child of engineScene_, so it lives as long as that
    SceneType currentType_ = TITLE;
};
