/*
 * Draws a touchable widget that picks one of three pictures from its state each time it is drawn,
 * then lays the title over it. State changes only store values, so nothing has to be refreshed
 * after them. The pictures and the title are both multiplied by the node's tint.
 */
#include "engine/ui/Button.h"

#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"
#include "engine/scene/Tint.h"

namespace engine {

Button* Button::create() { return createAndInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    normal_.load(normal);
    pressed_.load(pressed);
    disabled_.load(disabled);
    // The base setter is called on purpose: the button's own setContentSize() would set
    // fixedSize_, and later pictures could no longer resize it.
    if (!fixedSize_) Node::setContentSize(normal_.size());
}

const StretchedPicture& Button::shown() const {
    // A disabled button without a disabled picture falls through to the normal one, even if it is
    // still highlighted.
    if (!enabled_ && !disabled_.empty()) return disabled_;
    if (enabled_ && isHighlighted() && !pressed_.empty()) return pressed_;
    return normal_;
}

const std::string& Button::getShownPicture() const { return shown().name(); }

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // By now enabled_ is false, so canClaimTouches() already refuses while the touch is dropped.
    if (!enabled) dropTouch();
}

void Button::setContentSize(const Size& size) {
    fixedSize_ = true;
    Node::setContentSize(size);
}

void Button::setTitleText(const std::string& text) { title_ = text; }

void Button::setTitleFontSize(float size) { titleSize_ = size; }

void Button::setTitleColor(const Color3B& color) { titleColor_ = color; }

void Button::draw(DrawList& list, const Affine& world) {
    const Size& box = getContentSize();
    shown().draw(list, world, box, Tint::of(*this));
    if (title_.empty()) return;
    Texture* text = Fonts::instance().render(title_, titleSize_, 0, TextAlign::Center);
    if (!text) return;
    const Size size = text->getContentSize();
    // Half the spare room goes on each side: a 120 by 30 title in a 200 by 80 box starts at (40,
    // 25).
    const Rect dest({(box.width - size.width) * 0.5f, (box.height - size.height) * 0.5f}, size);
    StretchedPicture::drawWhole(list, world, text, dest, Tint::apply(titleColor_, *this));
}

std::string Button::getDescription() const { return describeAs("Button"); }

}  // namespace engine
