/*
 * Draws one of three pictures over the content size, with an optional title on top. The picture is
 * chosen afresh at each draw from the enabled flag and the highlight, so changing either needs no
 * refresh.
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
    // Calls the base setter because the button's own override would mark the size as fixed, and
    // later pictures could no longer resize it.
    if (!fixedSize_) Node::setContentSize(normal_.size());
}

namespace {
// A held button with no pressed picture shows its normal one at this share of its brightness, so no
// press goes unseen.
constexpr int kPressedShade = 178;
Color4B shaded(Color4B colour) {
    // Rounds to nearest: 100 becomes (17800 + 127) / 255 = 70. Alpha is kept, so a pressed button
    // is darker but no more transparent.
    auto dim = [](uint8_t c) { return static_cast<uint8_t>((c * kPressedShade + 127) / 255); };
    return {dim(colour.r), dim(colour.g), dim(colour.b), colour.a};
}
}  // namespace

bool Button::isShowingPressed() const { return enabled_ && isHighlighted(); }

const StretchedPicture& Button::shown() const {
    if (!enabled_ && !disabled_.empty()) return disabled_;
    if (isShowingPressed() && !pressed_.empty()) return pressed_;
    return normal_;
}

const std::string& Button::getShownPicture() const { return shown().name(); }

void Button::setEnabled(bool enabled) {
    // The flag changes before the touch is dropped, so code run by the drop already sees a
    // disabled button.
    enabled_ = enabled;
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
    const StretchedPicture& picture = shown();
    // Comparing addresses tells whether shown() fell back to the normal picture; a real pressed
    // picture is not darkened.
    const bool darken = isShowingPressed() && &picture == &normal_;
    picture.draw(list, world, box, darken ? shaded(Tint::of(*this)) : Tint::of(*this));
    if (title_.empty()) return;
    Texture* text = Fonts::instance().render(title_, titleSize_, 0, TextAlign::Center);
    if (!text) return;
    const Size size = text->getContentSize();
    // Centres the text: a title of 80 by 24 in a 200 by 60 box starts at (60, 18). A title larger
    // than the box gets a negative start and overhangs equally on both sides.
    const Rect dest({(box.width - size.width) * 0.5f, (box.height - size.height) * 0.5f}, size);
    StretchedPicture::drawWhole(list, world, text, dest, Tint::apply(titleColor_, *this));
}

std::string Button::getDescription() const { return describeAs("Button"); }

}  // namespace engine
