/*
 * Keeps the bookkeeping shared by actions: the bound target, the active flag, and the elapsed time
 * or done flag that isDone() answers from. Starting again resets that progress.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    active_ = true;
}

void Action::stop() {
    target_ = nullptr;
    active_ = false;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    update(progressAt(elapsed_));
}

bool IntervalAction::isDone() const {
    return elapsed_ + kTimeTolerance >= duration_;
}

// The end test comes first, so a zero duration returns 1 and never reaches the division.
float IntervalAction::progressAt(double time) const {
    // Within the tolerance of the end counts as the end, so that the last frame lands on 1 exactly.
    if (time + kTimeTolerance >= duration_) return 1.0f;
    if (time <= 0) return 0.0f;
    return static_cast<float>(time / duration_);
}

bool IntervalAction::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    return true;
}

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float) {
    // Set before update(), so a restart from inside it keeps its freshly reset flag.
    done_ = true;
    update(1);
}

}  // namespace engine
