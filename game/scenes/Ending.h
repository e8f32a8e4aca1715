// Ending: the escape, a fixed cut-scene view pushed on the play scene once the street phone has been
// solved: the girl walks home, the door opens and closes, the screen turns white and the clear scene
// follows. It runs by itself from its creation; nothing in it is tapped.
// Needs: ObjectLayer, SceneManager (the black fade, the scene change), GameManager (input comes back),
// SoundManager, PlayStage, BaseLayer.
#pragma once

#include "game/framework/ObjectLayer.h"

class Ending : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Ending.csb";    // its scene file

    static Ending* create();                            // autoreleased; null when it cannot be built
    using ObjectLayer::init;
    bool init() override;                               // builds the face and starts action()
    void loadLayer() override;                          // nothing: the cut-scene keeps no progress
    void action();                                      // the cut-scene, timed from the view's creation
    using ObjectLayer::close;
    void close();                                       // pops this view after 1.0 s

private:
    void at(float seconds, std::function<void()> step);  // runs `step` that long after now, on this view
    void whiteOut();                                    // the last step: white, then the clear scene

    engine::Node* start_ = nullptr;
    engine::Node* house_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Node* open_ = nullptr;
    engine::Node* fade_ = nullptr;
};
