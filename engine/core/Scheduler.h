// Scheduler: per-frame updates and keyed interval timers of nodes; owned by the director.
// Needs: Node.
//
// A timer with interval i fires each time at least i has passed since it last fired (at most once per
// frame, with the director's time tolerance); interval 0 fires every frame. Timers of a node that is not
// running are paused.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    static constexpr double kTimeTolerance = 1e-5;  // so that 6 frames of 1/60 s reach 0.1 s

    ~Scheduler();
    void scheduleUpdate(Node* node);                                    // node->update(dt) every frame
    // The same for an update that only counts time (a play clock): it needs no frames of its own, so a
    // host with nothing else to do may sleep and then step it once with the whole time slept.
    void scheduleClockUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    void schedule(Node* node, std::function<void(float)> callback, float interval, unsigned repeats,
                  const std::string& key);                              // repeats 0 = forever
    void unschedule(Node* node, const std::string& key);
    void unscheduleAll(Node* node);
    bool isScheduled(const Node* node, const std::string& key) const;
    void pauseTarget(Node* node);
    void resumeTarget(Node* node);
    void update(float dt);                                              // one frame: updates, then timers
    // How long frames may wait: 0 while an update that needs frames is scheduled, else the time until
    // the first running timer is due; infinity when nothing but clock updates (or nothing) is scheduled.
    double secondsUntilDue() const;
    void removeAll();

private:
    struct Timer;
    Timer* find(const Node* node, const std::string& key, bool update) const;
    void drop(Timer* timer);        // at once, or after the frame's update when called from inside it
    void add(Timer* timer);
    void runTimer(Timer& timer, float dt);
    void tidy();

    std::vector<Timer*> timers_;    // in order of scheduling
    bool updating_ = false;
};

}  // namespace engine
