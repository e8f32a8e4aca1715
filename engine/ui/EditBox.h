// EditBox: a single text entry over a stretchable background picture. Tapping it (or openKeyboard())
// starts editing: the delegate hears editingDidBegin, the host delivers typed text (the desktop's
// keyboard and input method, or a script's `type`), and endEditing() reports editingDidEnd.
// Only one edit box edits at a time (EditBox::getActive()): opening another ends the one before. The
// maximum length counts UTF-8 characters; typed text past it is dropped. Leaving the scene ends editing.
// The text (or the placeholder while the text is empty) is drawn inside the box, a few points in from the
// left: centred in height when it fits on one line, else from the top.
// Needs: Widget, Fonts, TextureCache.
#pragma once

#include "engine/render/Fonts.h"
#include "engine/ui/StretchedPicture.h"
#include "engine/ui/Widget.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
};

class EditBox : public Widget {
public:
    static EditBox* create(const Size& size, const std::string& backgroundPicture);   // touchable; "" no background
    bool initWithSize(const Size& size, const std::string& backgroundPicture);

    void setText(const std::string& text);                   // clipped to the maximum length
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setMaxLength(int characters) { maxLength_ = characters; }     // in UTF-8 characters
    int getMaxLength() const { return maxLength_; }
    void setFontSize(float size) { fontSize_ = size; }
    void setFontColor(const Color3B& color) { fontColor_ = color; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderColor_ = color; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }   // not retained

    void openKeyboard();                    // begins editing (even while hidden: the host shows the entry)
    void endEditing();                      // ends editing, keeping the text
    bool isEditing() const { return editing_; }
    void insertText(const std::string& utf8);   // hosts: typed text, clipped to the maximum length
    void deleteBackward();                      // hosts: backspace
    static EditBox* getActive();                // the box being edited, or null

    void draw(DrawList& list, const Affine& world) override;
    void onExit() override;                 // ends editing when it leaves the scene
    std::string getDescription() const override;
    ~EditBox() override;

protected:
    void onWidgetTouchEnded(Touch* touch) override;             // a tap inside begins editing

private:
    void changeText(std::string text);
    std::string text_, placeholder_;
    StretchedPicture background_;
    int maxLength_ = -1;
    float fontSize_ = 24;
    Color3B fontColor_ = Color3B::BLACK, placeholderColor_ = Color3B::GRAY;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

}  // namespace engine
