// The window's keys as actions: the game's back, turns and confirm, the window's own commands, what an
// open edit box keeps for itself, and the repeats of a held key that do nothing.
#include <gtest/gtest.h>

#include "desktop/KeyMap.h"

using desktop::KeyAction;
using desktop::KeyMap;
using Kind = KeyAction::Kind;
using engine::Key;

namespace {

SDL_Keysym keysym(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Keysym key{};
    key.sym = sym;
    key.mod = mod;
    key.scancode = scancode;
    return key;
}

struct KeyCase {
    const char* name;
    SDL_Keysym key;
    KeyAction playing;      // no edit box open
    KeyAction editing;      // an edit box open
};

class HostKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(HostKeysTest, MapsAKeyToItsAction) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(KeyMap::actionFor(c.key, false, false), c.playing);
    EXPECT_EQ(KeyMap::actionFor(c.key, false, true), c.editing);
    EXPECT_EQ(KeyMap::actionFor(c.key, true, false), KeyAction{});     // held down: only the first press acts
}

const KeyAction kNone{};
const KeyAction kBack{Kind::Game, Key::Back};

INSTANTIATE_TEST_SUITE_P(
    Keys, HostKeysTest,
    ::testing::Values(
        KeyCase{"escape", keysym(SDLK_ESCAPE), kBack, kNone},
        KeyCase{"backspace", keysym(SDLK_BACKSPACE), kBack, kNone},
        KeyCase{"alt_left", keysym(SDLK_LEFT, KMOD_LALT), kBack, kNone},
        KeyCase{"android_back_scancode", keysym(SDLK_UNKNOWN, KMOD_NONE, SDL_SCANCODE_AC_BACK), kBack, kNone},
        KeyCase{"android_back_keycode", keysym(SDLK_AC_BACK), kBack, kNone},
        KeyCase{"left", keysym(SDLK_LEFT), {Kind::Game, Key::Left}, kNone},
        KeyCase{"right", keysym(SDLK_RIGHT), {Kind::Game, Key::Right}, kNone},
        KeyCase{"return", keysym(SDLK_RETURN), {Kind::Game, Key::Confirm}, kNone},
        KeyCase{"keypad_enter", keysym(SDLK_KP_ENTER), {Kind::Game, Key::Confirm}, kNone},
        KeyCase{"space", keysym(SDLK_SPACE), {Kind::Game, Key::Confirm}, kNone},
        KeyCase{"f11", keysym(SDLK_F11), {Kind::FullScreen}, {Kind::FullScreen}},
        KeyCase{"f12", keysym(SDLK_F12), {Kind::Screenshot}, {Kind::Screenshot}},
        KeyCase{"ctrl_q", keysym(SDLK_q, KMOD_LCTRL), {Kind::Quit}, {Kind::Quit}},
        KeyCase{"plain_q", keysym(SDLK_q), kNone, kNone},
        KeyCase{"ctrl_escape", keysym(SDLK_ESCAPE, KMOD_RCTRL), kNone, kNone},
        KeyCase{"alt_return", keysym(SDLK_RETURN, KMOD_LALT), kNone, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
