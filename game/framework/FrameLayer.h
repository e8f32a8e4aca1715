// FrameLayer: every modal message of the game (a notice with one OK button, or a yes/no question),
// shown over the current scene at z-order 100. For three messages the label is blanked and a ready-drawn
// picture of the message inside the frame's scene file is shown instead (setMessage). A scene file that
// lacks the frame, its label or the button that closes it still gives a frame that shows the text and
// closes (logged): then a tap anywhere closes it, as its No (or OK) would. A button whose title a caller
// blanks (the start-again question, the clear scene's notice) shows its word as a picture instead: 是 and
// 否 on a question, 好 on a notice, so no button is ever unmarked. It also shows the two save notices
// (registerSaveNotices).
// Needs: BaseLayer, SceneManager, SoundManager, GameManager, MessageConstants, SaveNotices, engine
// Button/Text.
#pragma once

#include <functional>
#include <string>

#include "game/framework/BaseLayer.h"

namespace engine {
class Button;
class Text;
class ImageView;
}

class FrameLayer : public BaseLayer {
public:
    enum FrameType { OK_ONLY = 1, YES_NO = 2 };
    struct fileName {
        static constexpr const char* WARNING = "iconmonstr-warning-3-240.png";
    };
    static constexpr const char* EN_OK = "好";
    static constexpr const char* EN_YES = "是";
    static constexpr const char* EN_NO = "否";

    // A new frame of `type` showing `text` and the icon picture, already shown over the current scene.
    static FrameLayer* createWithText(FrameType type, const std::string& text, const std::string& iconFile);
    bool initWithText(FrameType type, const std::string& text, const std::string& iconFile);   // the steps of creation

    void setMessage(const std::string& key);            // the picture for NEW_GAME, ITEM_MAX or GINGER
    void setTouchEvent(std::function<void()> callback); // the Yes (OK) button: sound, callback, close
    void show();                                        // adds to the current scene at z 100 (once)
    void runAnimation(bool open);                       // open: Yes and No take touches; close: removed at once
    void setup();                                       // applies the type (OK_ONLY: one centred "好" button)
    void hiddenNoButton();                              // hides No and close
    void createButtons();                               // finds Yes, No and close; default handlers and titles
    void setWidgetEvent(engine::Button* button, std::function<void()> callback);   // 1-second debounce
    void onTouchEnded(engine::Touch* touch) override;   // closes the frame when its file gave no button to
    bool closesOnAnyTap() const { return closesOnAnyTap_; }
    void update(float dt) override;                     // the word pictures follow the buttons' titles
    // Blanks both buttons' titles, their word pictures showing in their place from this very frame on.
    void blankTitles();

    // Shows "progress could not be saved" and "a damaged save was replaced" as notices, once per run each,
    // over the current scene (SaveNotices' presenter).
    static void registerSaveNotices();

    // The parts, for callers that change titles or visibility; null when the scene file lacks them.
    engine::Button* getYesButton() const { return yes_; }
    engine::Button* getNoButton() const { return no_; }
    engine::Button* getCloseButton() const { return close_; }
    engine::Node* getFrame() const { return frame_; }
    engine::Text* getTextLabel() const { return text_; }
    FrameType getFrameType() const { return type_; }

private:
    void close(const char* sound);
    void fallBack(const std::string& text, bool frameFound);    // a label and a way out when the file lacks them
    engine::Button* yes_ = nullptr;
    engine::Button* no_ = nullptr;
    engine::Button* close_ = nullptr;
    engine::Node* frame_ = nullptr;
    FrameType type_ = OK_ONLY;
    engine::Text* text_ = nullptr;
    bool shown_ = false;
    bool closesOnAnyTap_ = false;
};
