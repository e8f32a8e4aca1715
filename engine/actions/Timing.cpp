/*
 * Combines finite actions: waits, chains, runs side by side and repeats. A composite retains its
 * steps and turns its own progress into a time in seconds, from which stepProgress works out how
 * far a step has come. A step whose end has passed is given update(1) before it is stopped, so one
 * long frame can finish several. A step may stop the composite from inside its update, so the
 * loops look at isActive() before going on. RepeatForever has no fixed end and counts elapsed
 * seconds in step() instead.
 */
#include "engine/actions/Timing.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// Retains the steps of a composite; a null step (a failed create upstream) is dropped, not kept.
std::vector<FiniteTimeAction*> retainSteps(const std::vector<FiniteTimeAction*>& steps) {
    std::vector<FiniteTimeAction*> kept;
    kept.reserve(steps.size());
    for (FiniteTimeAction* step : steps) {
        assert(step && "a composite action was given a null step: check the create() call that made it");
        // Where asserts are compiled out, this test alone keeps a null out; later loops call the
        // steps without checking.
        if (!step) continue;
        step->retain();
        kept.push_back(step);
    }
    return kept;
}

void releaseSteps(std::vector<FiniteTimeAction*>& steps) {
    for (FiniteTimeAction* step : steps) step->release();
    steps.clear();
}

// Progress of a step of `duration` that has run for `time`: 1 within the tolerance of its end.
float stepProgress(double time, double duration) {
    // Testing the end first keeps a duration of 0 away from the division: at time 0 it already
    // counts as finished.
    if (time + Action::kTimeTolerance >= duration) return 1.0f;
    if (time <= 0) return 0.0f;
    return static_cast<float>(time / duration);
}

}  // namespace

Delay* Delay::create(float seconds) {
    auto* delay = new Delay();
    delay->initWithDuration(seconds);
    delay->autorelease();
    return delay;
}

// Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    sequence->actions_ = retainSteps(actions);
    double end = 0;
    for (FiniteTimeAction* step : sequence->actions_) {
        // Ends add up in double: steps of 1, 0 and 2 seconds give ends 1, 1 and 3.
        end += step->getDuration();
        sequence->ends_.push_back(end);
    }
    sequence->initWithDuration(static_cast<float>(end));
    sequence->autorelease();
    return sequence;
}

Sequence::~Sequence() {
    releaseSteps(actions_);
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Finished steps were stopped as they ended and later ones have not started, so only the step
    // under way is left to stop.
    if (currentStarted_ && current_ < static_cast<int>(actions_.size())) actions_[current_]->stop();
    currentStarted_ = false;
    IntervalAction::stop();
}

void Sequence::update(float progress) {
    // At progress 1 the time comes from ends_: the float duration may have rounded below the sum
    // and could leave the last step unfinished.
    const double time = progress >= 1 ? ends_.empty() ? 0 : ends_.back() : progress * double(getDuration());
    // Every step whose end has passed finishes, in order, before the one under `time` advances: a long
    // frame runs all of them and a call inside fires exactly once.
    while (isActive() && current_ < static_cast<int>(actions_.size())) {
        FiniteTimeAction* step = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            step->startWithTarget(target_);
        }
        // With steps of 1, 0 and 2 seconds and progress 0.5, time is 1.5: the first two finish in
        // this call and the third, begun at 1, gets 0.5 / 2 = 0.25.
        const double begin = ends_[current_] - step->getDuration();
        if (time + kTimeTolerance < ends_[current_]) {
            step->update(stepProgress(time - begin, step->getDuration()));
            return;
        }
        step->update(1);  // may stop this sequence (a call that stops the node's actions): the loop checks
        step->stop();
        currentStarted_ = false;
        ++current_;
    }
}

// Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    spawn->actions_ = retainSteps(actions);
    float longest = 0;
    for (FiniteTimeAction* step : spawn->actions_) longest = std::max(longest, step->getDuration());
    spawn->initWithDuration(longest);
    spawn->finished_.assign(spawn->actions_.size(), false);
    spawn->autorelease();
    return spawn;
}

Spawn::~Spawn() {
    releaseSteps(actions_);
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    // All branches start before the first update, so tweens among them read the node's state
    // before any of them has moved it.
    for (FiniteTimeAction* step : actions_) step->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    IntervalAction::stop();
}

void Spawn::update(float progress) {
    const double time = progress * double(getDuration());
    for (size_t i = 0; i < actions_.size() && isActive(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* step = actions_[i];
        // Branches of 1 and 4 seconds at progress 0.5: time is 2, so the first gets 1 and ends
        // while the second gets 0.5. At progress 1 every unfinished branch gets 1, whatever the
        // rounding of time.
        const float stepped = progress >= 1 ? 1.0f : stepProgress(time, step->getDuration());
        step->update(stepped);
        if (stepped >= 1 && isActive()) {
            finished_[i] = true;  // a shorter branch ends once; its calls never fire again
            step->stop();
        }
    }
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    assert(action && "Repeat::create was given a null action: check the create() call that made it");
    auto* repeat = new Repeat();
    if (action) {
        action->retain();
        repeat->inner_ = action;
        repeat->times_ = times;
        // Multiplied in double and rounded once. With 0 times the duration is 0 and the inner
        // action is never started.
        repeat->initWithDuration(static_cast<float>(double(action->getDuration()) * times));
    }
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    completed_ = 0;
    if (inner_ && times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (inner_ && completed_ < times_ && inner_->isActive()) inner_->stop();
    IntervalAction::stop();
}

void Repeat::update(float progress) {
    if (!inner_) return;
    const double round = inner_->getDuration();
    // Three rounds of 2 seconds at progress 0.75: time is 4.5, so the first two end and the third,
    // begun at 4, gets 0.5 / 2 = 0.25.
    const double time = progress >= 1 ? round * times_ : progress * double(getDuration());
    while (isActive() && completed_ < times_) {
        const double begin = round * completed_;
        if (time + kTimeTolerance < begin + round) {
            inner_->update(stepProgress(time - begin, round));
            return;
        }
        inner_->update(1);
        // The round stopped this repeat: going on would start the inner action again with nothing
        // left to drive it.
        if (!isActive()) return;
        inner_->stop();
        // No start follows the last round, so the inner action is left stopped.
        if (++completed_ < times_) inner_->startWithTarget(target_);
    }
}

// RepeatForever

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    assert(action && "RepeatForever::create was given a null action: check the create() call that made it");
    auto* repeat = new RepeatForever();
    if (action) {
        action->retain();
        repeat->inner_ = action;
    }
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && inner_->isActive()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!inner_) return;
    elapsed_ += dt;
    const double round = inner_->getDuration();
    // A round that takes no time runs once per frame rather than without end.
    if (round <= kTimeTolerance) {
        inner_->update(1);
        if (!isActive()) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        elapsed_ = 0;
        return;
    }
    // Rounds of 0.5 seconds and a first frame of 1.2: two rounds end here, 0.2 is left over and
    // the third gets 0.4.
    while (elapsed_ + kTimeTolerance >= round) {
        inner_->update(1);
        if (!isActive()) return;
        inner_->stop();
        elapsed_ -= round;  // the rest carries into the next round
        inner_->startWithTarget(target_);
    }
    // elapsed_ can be slightly below 0 here when the tolerance ended a round early; stepProgress
    // then gives 0.
    inner_->update(stepProgress(elapsed_, round));
}

}  // namespace engine
