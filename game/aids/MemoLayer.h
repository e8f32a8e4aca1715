// MemoLayer: the memo pad's sheet of paper, sliding in from the right edge of the play scene. The
// player draws on it with a black pen or a paper-coloured eraser, undoes strokes, clears the sheet and
// types one note with the keyboard. Everything on it lasts as long as the scene that holds it; nothing
// is stored.
// Needs: BaseLayer, GameManager (the touch block, isTouch), SoundManager; engine SceneReader, EditBox,
// DrawNode, Text, Button, actions; the scene file "MemoLayer.csb" and the picture "white.jpg".
#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/EditBox.h"
#include "game/framework/BaseLayer.h"

namespace engine {
class Button;
class DrawNode;
class Text;
}  // namespace engine

class MemoLayer : public BaseLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* NAME = "MemoLayer";            // the node name MemoManager looks for
    static constexpr const char* LAYER_NAME = "MemoLayer.csb";  // the scene file
    static constexpr const char* EDIT_BOX_PICTURE = "white.jpg";
    static constexpr int EDIT_BOX_TAG = -2;                     // never a stroke's tag
    static constexpr int STROKE_Z = 20;                         // drawing nodes on the canvas
    static constexpr int STROKE_OPACITY = 216;                  // segments are slightly see-through
    static constexpr float NOTE_HEIGHT = 936;                   // a taller note is scaled down to this
    static constexpr float NOTE_FONT_SIZE = 30;
    static constexpr float BLACK_PEN_WIDTH = 3;
    static constexpr float WHITE_PEN_WIDTH = 15;
    static const engine::Color4F BLACK_PEN;                     // (0, 0, 0, 1)
    static const engine::Color4F WHITE_PEN;                     // the paper's colour: an eraser

    static MemoLayer* create();                 // builds the sheet off screen and slides it in
    bool init() override;

    void show();                                // slides in; nothing while already visible
    void close();                               // slides out and hides; drawing and note stay
    void remove();                              // undo: removes the last stroke
    void removeAll();                           // clear: every stroke and the note
    void createEditBox();                       // the note's edit box, hidden, on the canvas
    void selectPen(engine::Node* pen, const engine::Color4F& color, float width);   // the marker follows
    void openKeyboard();                        // starts typing the note

    // The sheet's own touches: drawing (only while the sheet is visible).
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // The edit box's delegate: typing begins and ends.
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    // Read-outs for the dump and the tests.
    int getStrokeCount() const { return strokeCount_; }                 // the next stroke's tag
    bool isTextMode() const { return textMode_; }                       // typing (and 0.1 s after)
    const engine::Color4F& getPenColor() const { return penColor_; }
    float getPenWidth() const { return penWidth_; }                     // the radius of segments and dots
    engine::Node* getRoot() const { return root_; }                     // the loaded scene file
    engine::Node* getCanvas() const { return canvas_; }                 // holds the strokes and the edit box
    engine::Node* getToolBar() const { return toolBar_; }               // "obj": the tool buttons
    engine::Text* getLabel() const { return label_; }                   // the typed note as shown
    engine::Button* getDoneButton() const { return done_; }             // shown while typing
    engine::EditBox* getEditBox() const { return editBox_; }
    engine::Node* getMarker() const { return marker_; }                 // sits on the selected pen

    // The height of a note as the sheet measures it (font size 30, wrapped in the label's width).
    static float measureNote(const std::string& text);
    // The label's scale for a note of that measured height: 1, or 936 ÷ height when taller.
    static float noteScale(float height);

protected:
    ~MemoLayer() override;

private:
    engine::Node* findNode(engine::Node* parent, const char* name) const;
    void bindTools();
    void addStrokeNode(engine::DrawNode* node);
    void removeStrokeNodes(int tag);
    void endStroke();

    engine::Node* root_ = nullptr;
    engine::Node* canvas_ = nullptr;
    engine::Node* toolBar_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Button* done_ = nullptr;
    engine::Node* animal_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::Button* trash_ = nullptr;
    engine::EditBox* editBox_ = nullptr;

    engine::Color4F penColor_ = BLACK_PEN;
    float penWidth_ = BLACK_PEN_WIDTH;
    int strokeCount_ = 0;
    int drawnLength_ = 0;                       // what this stroke has drawn so far; 0: nothing yet
    engine::Vec2 previous_;                     // (0, 0): no previous point in this stroke
    engine::Vec2 touchDown_;
    bool textMode_ = false;
    bool sliding_ = false;                      // show() has set GameManager::isTouch and not yet cleared it
};
