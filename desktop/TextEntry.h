// TextEntry: the keyboard's way into the open edit box (engine::EditBox::getActive()) in the window host:
// committed text, the input method's composition in progress, the editing keys and pasting. It knows no
// SDL: the window host turns its events into these calls.
// Needs: engine EditBox.
#pragma once

#include <string>

namespace desktop {

class TextEntry {
public:
    enum class Key { Backspace, Return, Escape };

    // Text typed, or chosen in the input method: goes into the open box, and ends any composition.
    void commit(const std::string& utf8);
    // The input method's text being composed ("" when the composition ends); not in the box yet.
    void compose(const std::string& utf8);
    const std::string& composition() const { return composition_; }
    // An editing key. While the input method composes, the keys are its own and do nothing here.
    // Backspace deletes the last character; Return ends editing, Shift+Return starts a new line; Escape
    // ends editing. Returns whether the key did something.
    bool press(Key key, bool shift);
    // Pasted text, with Windows line breaks made plain; clipped by the box like typed text.
    void paste(const std::string& utf8);
    // Editing has ended (the box closed): a composition left over belongs to nobody.
    void stop() { composition_.clear(); }

private:
    std::string composition_;
};

}  // namespace desktop
