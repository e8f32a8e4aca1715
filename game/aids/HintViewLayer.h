// HintViewLayer: the hint view: one panel over the whole screen with the current hint's number and text
// and a close button. Every view adds one to the stored hint count. ProgressManager::provideIncentive
// shows it through the presenter that registerPresenter() installs.
// Needs: BaseLayer, Hint, CsvData, DataManager, SoundManager, SceneManager, engine SceneReader and widgets.
#pragma once

#include "game/framework/BaseLayer.h"

class Hint;

namespace engine {
class Button;
class Text;
}

class HintViewLayer : public BaseLayer {
public:
    static constexpr int SHOWN_Z_ORDER = 120;           // above the frames (100) and the menu
    static constexpr float OVERFLOW_WIDTH = 610;        // a text label this wide or wider spills off the panel
    static constexpr float TEXT_SCALE = 0.95f;          // the text label's scale

    static HintViewLayer* create(Hint* hint);           // not yet in a scene; null when hint is null
    bool initWithHint(Hint* hint);                      // counts the view, then builds it for the hint
    void close();                                       // NO_BTN at 0.5, then off its parent

    // Makes ProgressManager::provideIncentive show its hint in a new view on the current scene at
    // SHOWN_Z_ORDER. Run once at start-up; running it again changes nothing.
    static void registerPresenter();
    static void present(Hint* hint);                    // what the presenter does

    engine::Node* getRoot() const { return root_; }     // the loaded "HintViewLayer.csb"
    engine::Node* getPanel() const { return panel_; }   // "hintTexture"
    engine::Text* getTextLabel() const { return text_; }        // "hintText", as shown
    engine::Text* getNumberLabel() const { return number_; }    // "no": the hint id
    engine::Button* getCloseButton() const { return close_; }   // the panel's "close"

private:
    engine::Node* root_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Text* number_ = nullptr;
    engine::Button* close_ = nullptr;
};
