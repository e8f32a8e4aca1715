/*
 * Hands typed, composed and pasted text and the editing keys to whichever edit box is active when
 * the call is made. The composition is the one state kept between calls: while it is not empty,
 * press() refuses every key.
 */
#include "desktop/TextEntry.h"

#include "engine/ui/EditBox.h"

namespace desktop {

// Without an open box the text is dropped, but the composition still ends.
void TextEntry::commit(const std::string& utf8) {
    composition_.clear();
    if (engine::EditBox* box = engine::EditBox::getActive()) box->insertText(utf8);
}

void TextEntry::compose(const std::string& utf8) { composition_ = utf8; }

bool TextEntry::press(Key key, bool shift) {
    engine::EditBox* box = engine::EditBox::getActive();
    if (!box || !composition_.empty()) return false;
    switch (key) {
        case Key::Backspace: box->deleteBackward(); return true;
        case Key::Return:
            if (shift) {
                box->insertText("\n");
            } else {
                box->endEditing();
            }
            return true;
        case Key::Escape: box->endEditing(); return true;
    }
    return false;
}

// Both "\r\n" and a lone "\r" become one "\n": "a\r\nb\rc" gives "a\nb\nc". An empty paste leaves
// the composition alone.
void TextEntry::paste(const std::string& utf8) {
    std::string plain;
    plain.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r') {
            plain += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        } else {
            plain += utf8[i];
        }
    }
    if (!plain.empty()) commit(plain);
}

}  // namespace desktop
