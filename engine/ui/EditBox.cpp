/*
 * Holds an editable text and tracks which box is being edited through the shared activeBox. A tap
 * or openKeyboard() ends the previous box's editing and begins this one's; the host then finds the
 * box with getActive() and feeds it insertText() and deleteBackward(). Both report changes to the
 * delegate, while setText() changes the text silently. The delegate is a plain pointer, so it must
 * outlive the box or be cleared first.
 */
#include "engine/ui/EditBox.h"

#include "engine/input/Touch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Tint.h"

namespace engine {

namespace {

EditBox* activeBox = nullptr;

constexpr float kInset = 8;   // points between the box's left edge and the text

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the other bytes
// counts characters: an accented e of two bytes counts once.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

size_t characterCount(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char byte : utf8)
        if (!continuation(byte)) ++count;
    return count;
}

// The byte length of the first `characters` characters.
size_t prefixBytes(const std::string& utf8, size_t characters) {
    size_t seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (continuation(static_cast<unsigned char>(utf8[i]))) continue;
        if (seen == characters) return i;
        ++seen;
    }
    return utf8.size();
}

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& backgroundPicture) {
    auto* box = new EditBox();
    if (!box->initWithSize(size, backgroundPicture)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSize(const Size& size, const std::string& backgroundPicture) {
    if (!Widget::init()) return false;
    background_.load(backgroundPicture);
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

EditBox::~EditBox() {
    // Without this, getActive() would hand out a pointer to a destroyed box.
    if (activeBox == this) activeBox = nullptr;
}

EditBox* EditBox::getActive() { return activeBox; }

void EditBox::changeText(std::string text) {
    // A negative maxLength_ means no limit. The cut falls where a character starts, so a character
    // of several bytes is kept whole or dropped whole.
    if (maxLength_ >= 0) text.resize(prefixBytes(text, static_cast<size_t>(maxLength_)));
    text_ = std::move(text);
}

void EditBox::setText(const std::string& text) { changeText(text); }

void EditBox::openKeyboard() {
    if (editing_) return;
    // The delegate of the box before may open or end boxes itself: keep this one alive meanwhile.
    RefPtr<EditBox> keep(this);
    if (activeBox) activeBox->endEditing();
    activeBox = this;
    editing_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
    if (!editing_) return;
    RefPtr<EditBox> keep(this);
    // The state is cleared before the delegate is called, so a nested endEditing() returns at once
    // and the delegate sees a box that is no longer editing.
    editing_ = false;
    if (activeBox == this) activeBox = nullptr;
    if (delegate_) {
        delegate_->editBoxEditingDidEnd(this);
        delegate_->editBoxReturn(this);
    }
}

void EditBox::insertText(const std::string& utf8) {
    // Typing into a full box is clipped back to the same text, and comparing with the old text
    // keeps the delegate from hearing of a change that did not happen.
    const std::string before = text_;
    changeText(text_ + utf8);
    if (text_ != before && delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    text_.resize(prefixBytes(text_, characterCount(text_) - 1));
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::onWidgetTouchEnded(Touch* touch) {
    // The tap is judged before the base handler runs, so nothing the handler changes can alter the
    // answer; the reference keeps the box alive until openKeyboard() is done.
    const bool tapped = isTracking() && hitTest(touch->getLocation());
    RefPtr<EditBox> keep(this);
    Widget::onWidgetTouchEnded(touch);
    if (tapped) openKeyboard();
}

void EditBox::onExit() {
    endEditing();
    Widget::onExit();
}

void EditBox::draw(DrawList& list, const Affine& world) {
    const Size& box = getContentSize();
    background_.draw(list, world, box, Tint::of(*this));
    const bool showPlaceholder = text_.empty();
    const std::string& shown = showPlaceholder ? placeholder_ : text_;
    if (shown.empty()) return;
    const float wrap = box.width - 2 * kInset;
    // A box no wider than the two insets leaves no room to wrap in, so 0 is passed rather than a
    // negative width.
    Texture* rendered = Fonts::instance().render(shown, fontSize_, wrap > 0 ? wrap : 0, TextAlign::Left);
    if (!rendered) return;
    const Size size = rendered->getContentSize();
    // Text lower than one and a half times the height of an M counts as one line. If M is 20 high
    // and the box 100, text 20 high is centred at y 40, while text 40 high gets y 52, its top 8
    // below the box's.
    const bool oneLine = size.height < Fonts::instance().measure("M", fontSize_).height * 1.5f;
    const float y = oneLine ? (box.height - size.height) * 0.5f : box.height - size.height - kInset;
    StretchedPicture::drawWhole(list, world, rendered, Rect({kInset, y}, size),
                                Tint::apply(showPlaceholder ? placeholderColor_ : fontColor_, *this));
}

std::string EditBox::getDescription() const { return describeAs("EditBox"); }

}  // namespace engine
