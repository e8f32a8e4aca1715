// Text: a label widget. Its content size is the measured size of its text, or its text area when one is
// set (the text then wraps inside the area's width and hangs from its top). The drawn colour is the text
// colour times the node tint and opacity. Not touchable by default.
// Needs: Widget, Fonts.
#pragma once

#include "engine/render/Fonts.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, float fontSize);
    void setString(const std::string& text);                    // resizes unless a text area is set
    const std::string& getString() const { return text_; }
    void setFontSize(float size);                               // in points
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color);                    // drawn colour (the node tint applies on top)
    const Color4B& getTextColor() const { return textColor_; }
    void setTextAreaSize(const Size& area);                     // a side at 0 follows the text; (0, 0): no area
    const Size& getTextAreaSize() const { return area_; }
    void setTextHorizontalAlignment(TextAlign align);
    TextAlign getTextHorizontalAlignment() const { return align_; }
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

private:
    void relayout();
    bool hasArea() const;
    std::string text_;
    float fontSize_ = 24;
    Color4B textColor_ = Color4B::WHITE;
    Size area_;
    TextAlign align_ = TextAlign::Left;
};

}  // namespace engine
