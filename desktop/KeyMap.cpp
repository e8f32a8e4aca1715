/*
 * Turns a key press into a game action or a window command by a series of early returns, where the
 * first match wins. It keeps no state; the caller supplies the repeat and editing flags.
 */
#include "desktop/KeyMap.h"

namespace desktop {
namespace {

KeyAction game(engine::Key key) { return {KeyAction::Kind::Game, key}; }

}  // namespace

KeyAction KeyMap::actionFor(const SDL_Keysym& key, bool repeat, bool editing) {
    if (repeat) return {};
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    if (ctrl && key.sym == SDLK_q) return {KeyAction::Kind::Quit};
    if (key.sym == SDLK_F11) return {KeyAction::Kind::FullScreen};
    if (key.sym == SDLK_F12) return {KeyAction::Kind::Screenshot};
    // Placed after the window commands, so quit, full screen and screenshot still work during
    // editing, while Ctrl combinations such as Ctrl+Left never become game actions.
    if (editing || ctrl) return {};
    // Android's back key: a scan code, with the key code SDL gives it.
    if (key.scancode == SDL_SCANCODE_AC_BACK || key.sym == SDLK_AC_BACK) return game(engine::Key::Back);
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE: return game(engine::Key::Back);
        case SDLK_LEFT: return game(alt ? engine::Key::Back : engine::Key::Left);    // Alt+Left: a browser's back
        // Alt+Right gives no action.
        case SDLK_RIGHT: return alt ? KeyAction{} : game(engine::Key::Right);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return alt ? KeyAction{} : game(engine::Key::Confirm);
        default: return {};
    }
}

}  // namespace desktop
