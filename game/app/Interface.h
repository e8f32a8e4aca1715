// Interface: the small layer that turns raw touches into calls on an Orlun::Scene (its touch hooks, in
// design coordinates). Its listener claims every touch while a scene is set but never swallows, so the
// touch still reaches the widgets below; input-blocking layers above it (global z 1000) take touches
// before it does. The play scene adds one at global z 255.
// Needs: Orlun::Scene, engine Layer and TouchListener.
#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/Layer.h"

namespace Orlun {
class Scene;
}

class Interface : public engine::Layer {
public:
    static Interface* create();                                 // with no target: declines every touch
    bool init() override;                                       // the layer and its non-swallowing listener
    void setScene(Orlun::Scene* scene) { scene_ = scene; }     // not retained: the scene holds this layer
    Orlun::Scene* getScene() const { return scene_; }
    engine::TouchListener* getTouchListener() const { return listener_; }   // the one listener, on this layer

protected:
    ~Interface() override;
    template <class T, class... Args>
    friend T* engine::createAndInit(Args&&... args);

private:
    Orlun::Scene* scene_ = nullptr;
    engine::TouchListener* listener_ = nullptr;
};
