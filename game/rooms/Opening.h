// Opening: the short picture story shown over the hub room on the first entry into the play scene. Each
// tap on the face turns to the next of three pictures behind a black curtain; a tap on the last picture
// (or on "skip" at any time) plays the ending, which pops the opening, adds the tutorial and starts the
// play music.
// Needs: ObjectLayer, RoomSteps, BaseLayer, GameManager (input block), SceneManager and PlayStage (the pop),
// TutorialLayer, SoundManager, engine Random (the camera sound), engine Button.
#pragma once

#include <functional>
#include <vector>

#include "game/framework/ObjectLayer.h"

namespace engine {
class Button;
}

class Opening : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Opening.csb";   // its scene file
    static constexpr int STEP_ENDING = 100;             // the step once the ending has started

    static Opening* create();                           // autoreleased; null when it cannot be built
    using ObjectLayer::init;
    bool init() override;                               // the first picture, the face and skip wired
    void loadLayer() override;                          // nothing: the story keeps no progress
    void close(std::function<void()> callback) override;   // as every view
    void fade(std::function<void()> callback);          // the curtain between two pictures
    void close();                                       // the ending: black, pop, tutorial, music

    int getStep() const { return step_; }               // 0, 1, 2, then STEP_ENDING
    engine::Button* getSkipButton() const { return skipButton_; }

private:
    void advance();                                     // a tap on the face
    void showNextPicture();                             // the change behind the curtain

    engine::Button* skipButton_ = nullptr;
    std::vector<engine::Node*> pictures_;               // "1", "2", "3": children of the scene file's root
    int step_ = 0;
};
