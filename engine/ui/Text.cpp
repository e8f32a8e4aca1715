/*
 * Lays out and draws a label. Changes to the text, font size or area go through relayout(), which
 * measures the text and sets the content size; draw() then places the rendered lines in that box.
 * Colour and alignment do not affect the size, so their setters only store the value.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture.h"
#include "engine/scene/Tint.h"
#include "engine/ui/StretchedPicture.h"

namespace engine {

Text* Text::create() { return createAndInit<Text>(); }

Text* Text::create(const std::string& text, float fontSize) {
    Text* label = create();
    if (!label) return nullptr;
    // The field is set directly because setString() does the layout next, so the text is measured
    // once, at the right size.
    label->fontSize_ = fontSize;
    label->setString(text);
    return label;
}

void Text::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Text::setTextColor(const Color4B& color) { textColor_ = color; }

void Text::setTextAreaSize(const Size& area) {
    area_ = area;
    relayout();
}

void Text::setTextHorizontalAlignment(TextAlign align) { align_ = align; }

bool Text::hasArea() const { return area_.width > 0 || area_.height > 0; }

void Text::relayout() {
    // An area side left at 0 follows the text, wrapped at the area's width when that is given.
    const Size measured = Fonts::instance().measure(text_, fontSize_, area_.width);
    // Each side is decided separately: with an area of 200 by 0 and text measured at 180 by 60,
    // the box becomes 200 by 60.
    setContentSize({area_.width > 0 ? area_.width : measured.width, area_.height > 0 ? area_.height : measured.height});
}

void Text::draw(DrawList& list, const Affine& world) {
    if (text_.empty()) return;
    Texture* rendered = Fonts::instance().render(text_, fontSize_, hasArea() ? area_.width : 0, align_);
    if (!rendered) return;
    // The rendered lines hang from the top of the box, placed across it by the alignment.
    const Size& box = getContentSize();
    const Size size = rendered->getContentSize();
    // In a box 200 wide, text 120 wide starts at x 0, 40 or 80 for left, centre and right. The y
    // axis points up, so text 30 high in a box 100 high sits at y 70 to touch the top.
    float x = 0;
    if (align_ == TextAlign::Center) x = (box.width - size.width) * 0.5f;
    if (align_ == TextAlign::Right) x = box.width - size.width;
    StretchedPicture::drawWhole(list, world, rendered, Rect({x, box.height - size.height}, size),
                                Tint::apply(textColor_, *this));
}

std::string Text::getDescription() const { return describeAs("Text"); }

}  // namespace engine
