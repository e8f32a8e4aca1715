// Timing actions: wait, run in sequence, run together, repeat.
// Needs: Action.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Waits for a duration.
class Delay : public IntervalAction {
public:
    static Delay* create(float seconds);
    void update(float) override {}
};

// Runs actions one after another; time left over by one step carries into the next. Each step starts
// when it is reached, so a tween in it begins from the node's state at that moment.
class Sequence : public IntervalAction {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest) {
        return create({first, rest...});
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ~Sequence() override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> ends_;     // end time of each step
    int current_ = 0;              // the step under way
    bool currentStarted_ = false;  // it has been started (steps start when reached, not before)
};

// Runs actions at the same time; it lasts as long as the longest.
class Spawn : public IntervalAction {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest) {
        return create({first, rest...});
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ~Spawn() override;

private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;  // branches that have ended (each ends once)
};

// Runs an action n times in a row; each round starts it afresh (a MoveBy moves on from where it ended).
class Repeat : public IntervalAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ~Repeat() override;

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

// Runs an action again and again until stopped.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ~RepeatForever() override;

private:
    FiniteTimeAction* inner_ = nullptr;
    double elapsed_ = 0;
};

}  // namespace engine
