// KeyDispatcher: the keys of a host as the actions they stand for (the desktop's Escape and arrows, a
// phone's back key), handed to the one handler the application installs. The host names the action;
// what it does in the application is the application's business (the game presses the button on screen
// that a finger would press, see TouchDispatcher::tapIfOnTop).
// Needs: Director (touch and transition state).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class Key {
    Back,       // Escape, Backspace, Android's back: the back button, or close what is on top
    Left,       // the left arrow: turn left
    Right,      // the right arrow: turn right
    Confirm,    // Enter, Space: the only button of a notice
};

class KeyDispatcher {
public:
    // Answers true when the key did something.
    using Handler = std::function<bool(Key)>;

    void setHandler(Handler handler) { handler_ = std::move(handler); }   // replaces any; empty: none
    bool hasHandler() const { return static_cast<bool>(handler_); }
    // Hands the key to the handler, unless a new touch would be ignored now (a touch is down, a scene
    // transition runs, the loop is stopped in the background). True when the handler acted.
    bool keyPressed(Key key);
    void reset() { handler_ = nullptr; }    // the run's end: the application that installed it is gone

    static const char* nameOf(Key key);     // "back", "left", "right", "confirm"
    static std::optional<Key> fromName(const std::string& name);

private:
    Handler handler_;
};

}  // namespace engine
