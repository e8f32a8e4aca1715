// KeyMap: what a key pressed in the window means: one of the game's key actions (engine::Key, handed to
// the director's key dispatcher), or a window command (full screen, screenshot, quit). The keys of an
// open edit box (Backspace, Return, Escape) are TextEntry's and never reach this map's game actions.
// Needs: SDL2's key codes only (no window).
#pragma once

#include <SDL_keyboard.h>

#include "engine/core/KeyDispatcher.h"

namespace desktop {

struct KeyAction {
    enum class Kind { None, Game, FullScreen, Screenshot, Quit };
    Kind kind = Kind::None;
    engine::Key key = engine::Key::Back;        // for Kind::Game
    bool operator==(const KeyAction&) const = default;
};

class KeyMap {
public:
    // The action of a key press; `repeat` is an auto-repeat of a held key (only the first press acts),
    // `editing` says an edit box is open (its editing keys are its own: no game action then).
    static KeyAction actionFor(const SDL_Keysym& key, bool repeat, bool editing);
};

}  // namespace desktop
