/*
 * Builders for common action chains. They only create the actions; nothing happens until the
 * caller runs the result on a node.
 */
#include "game/rooms/RoomSteps.h"

#include <vector>

#include "engine/actions/Actions.h"

// A single remaining step is returned as it is, without a sequence around it: steps({wait(0),
// call(f)}) gives just the call.
engine::FiniteTimeAction* RoomSteps::steps(std::initializer_list<engine::FiniteTimeAction*> list) {
    std::vector<engine::FiniteTimeAction*> kept;
    for (engine::FiniteTimeAction* step : list) {
        if (step) kept.push_back(step);
    }
    if (kept.size() == 1) return kept.front();
    return engine::Sequence::create(kept);
}

// Zero and negative times both give null, which steps() filters out; pass the result through there
// rather than straight to a node.
engine::FiniteTimeAction* RoomSteps::wait(float seconds) {
    return seconds > 0 ? engine::Delay::create(seconds) : nullptr;
}

engine::FiniteTimeAction* RoomSteps::call(std::function<void()> callback) {
    return engine::CallFunc::create(std::move(callback));
}

engine::Sequence* RoomSteps::after(float seconds, std::function<void()> then) {
    return engine::Sequence::create(engine::Delay::create(seconds), engine::CallFunc::create(std::move(then)));
}

// The wait comes first in each round, so every(1, f) calls f at 1 s, 2 s, 3 s, and not at the
// start.
engine::Action* RoomSteps::every(float seconds, std::function<void()> then) {
    return engine::RepeatForever::create(after(seconds, std::move(then)));
}

engine::Sequence* RoomSteps::fadeInHoldThen(float fade, float hold, std::function<void()> then) {
    return engine::Sequence::create(engine::FadeIn::create(fade), engine::Delay::create(hold),
                                    engine::CallFunc::create(std::move(then)));
}

engine::Sequence* RoomSteps::fadeOutHoldThen(float fade, float hold, std::function<void()> then) {
    return engine::Sequence::create(engine::FadeOut::create(fade), engine::Delay::create(hold),
                                    engine::CallFunc::create(std::move(then)));
}
