// Orlun::Scene: the base of every scene's content layer (title, play, clear). The scene manager builds
// each scene as an engine scene holding exactly one such layer; touches reach it through Interface.
// Needs: engine Layer.
#pragma once

#include "engine/scene/Layer.h"

namespace Orlun {

class Scene : public engine::Layer {
public:
    // Touch hooks fed by Interface, in design coordinates; all empty here.
    virtual void touch(float x, float y) {}
    virtual void touchMoved(float x, float y) {}
    virtual void touchEnded(float x, float y) {}
    virtual void touchCancelled(float x, float y) {}
    // The same with a touch index; no scene of the game overrides these.
    virtual void touch(float x, float y, int index) {}
    virtual void touchMoved(float x, float y, int index) {}
    virtual void touchEnded(float x, float y, int index) {}
    virtual void touchCancelled(float x, float y, int index) {}
};

}  // namespace Orlun
