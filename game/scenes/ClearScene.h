// ClearScene: the scene after the escape. It marks the game as cleared, sets up the bonus gingerbread
// hunt and plays the stage-clear music; its picture zooms out and then close up on one corner, and a
// button leads on. After the first escape it announces the hunt (the "frame" panel and the gingerbread
// notice); once all nine gingerbreads have been found it shows the completion panel ("review") instead.
// Both ways end in the title.
// Needs: Orlun::Scene, SceneManager, GameManager, FrameLayer, SoundManager, ProgressManager, CsvManager,
// BonusListLayer (the count), MessageConstants, engine widgets.
#pragma once

#include <functional>

#include "game/app/OrlunScene.h"

namespace engine {
class Node;
class Widget;
}

class ClearScene : public Orlun::Scene {
public:
    static ClearScene* create();                        // autoreleased; null when it cannot be built
    bool init() override;                               // the variant, the clear recorded, the hunt reset, music
    void createButtons();                               // loads the scene file, picks the variant, binds taps
    void runAnimation();                                // the picture's zoom, then the next button
    void showNextLayer();                               // a tap on the next button
    void showFrameLayer();                              // the hunt's announcement and the notice
    void sceneTransition();                             // back to the title
    // Wires a tap: the widget's touch-ended event calls `callback`.
    static void setWidgetEvent(engine::Widget* widget, std::function<void()> callback);

    bool isAllFound() const { return allFound_; }       // all nine gingerbreads were found at creation
    engine::Node* getBackground() const { return background_; }
    engine::Widget* getPanel() const { return panel_; }
    engine::Widget* getNextButton() const { return next_; }
    engine::Widget* getReviewButton() const { return review_; }
    engine::Widget* getTitleButton() const { return title_; }
    engine::Node* getLabel() const { return label_; }
    engine::Node* getMark() const { return mark_; }

private:
    bool allFound_ = false;
    engine::Node* background_ = nullptr;
    engine::Widget* panel_ = nullptr;
    engine::Widget* next_ = nullptr;
    engine::Widget* review_ = nullptr;                  // the panel's own "review"
    engine::Widget* title_ = nullptr;                   // the panel's "title": back to the title
    engine::Node* label_ = nullptr;                     // the panel's "label": the hunt's announcement
    engine::Node* mark_ = nullptr;                      // the panel's "obj": blinks beside it
};
