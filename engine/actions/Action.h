// Action: something a node does over time (a tween, a wait, a call). Actions step with the frame's dt
// and pass unused time on: a sequence whose step ends mid-frame starts the next step with the rest.
// Needs: Ref, Node (the target), ActionManager (which steps them).
//
// Timing contract:
// - An action run during frame N first advances in frame N+1, by that frame's dt.
// - A step or call due at time T (from the start) happens in the first frame at which at least T has
//   passed; times are compared with a tolerance of 1e-5 s so that 6 frames of 1/60 s reach 0.1 s.
// - An action stops when its node is removed with cleanup; it waits, paused, while its node is not in
//   the running scene. A running action retains its node.
// - Composites (sequence, spawn, repeat, ease) drive their parts through update(); a call inside may stop
//   the composite itself, so they check isActive() after each part and go no further once stopped.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr double kTimeTolerance = 1e-5;

    virtual void startWithTarget(Node* target);  // binds and resets: when run, or reached in a composite
    virtual void stop();                         // unbinds; the action is done
    virtual void step(float dt) = 0;             // advances by dt seconds
    virtual bool isDone() const = 0;             // the manager drops it after the step that ends it
    bool isActive() const { return active_; }    // started and not yet stopped
    Node* getTarget() const { return target_; }  // the node while active, else null
    void setTag(int tag) { tag_ = tag; }         // for Node::getActionByTag / stopActionByTag
    int getTag() const { return tag_; }          // -1 unless set

protected:
    Action() = default;
    Node* target_ = nullptr;

private:
    int tag_ = -1;
    bool active_ = false;
};

// An action with a known duration; update(progress) sets the state at a point of it (0 = start, 1 = end).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }  // seconds; 0 for instant actions
    virtual void update(float progress) = 0;         // sets the state at progress (0 to 1)

protected:
    float duration_ = 0;
};

// An action that takes time: step() accumulates elapsed time and calls update(elapsed / duration).
class IntervalAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }  // seconds stepped since the start

protected:
    bool initWithDuration(float duration);  // a negative duration counts as 0
    float progressAt(double time) const;    // time since the start as progress; 1 near the end

private:
    double elapsed_ = 0;
};

// An action that happens at once: its first step calls update(1) and it is done.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

}  // namespace engine
