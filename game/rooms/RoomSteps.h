// RoomSteps: the timed steps the room views spell out again and again, built in one place: a call after
// a wait, a call every interval, the "fade, hold, then" beat of a picture, and a list of steps in which a
// null step (a wait of none) is left out.
// Needs: engine actions.
#pragma once

#include <functional>
#include <initializer_list>

namespace engine {
class Action;
class FiniteTimeAction;
class Sequence;
}  // namespace engine

class RoomSteps {
public:
    // The steps one after another; a null step (wait(0)) is left out, so a table of delays may hold zeros.
    static engine::FiniteTimeAction* steps(std::initializer_list<engine::FiniteTimeAction*> list);
    static engine::FiniteTimeAction* wait(float seconds);       // a delay; null for none
    static engine::FiniteTimeAction* call(std::function<void()> callback);   // a step that calls back

    static engine::Sequence* after(float seconds, std::function<void()> then);   // wait `seconds`, then call
    static engine::Action* every(float seconds, std::function<void()> then);     // wait, call, for ever
    // The beat of a picture: fade in (or out) over `fade` seconds, hold `hold`, then `then`.
    static engine::Sequence* fadeInHoldThen(float fade, float hold, std::function<void()> then);
    static engine::Sequence* fadeOutHoldThen(float fade, float hold, std::function<void()> then);
};
