#include "engine/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include <algorithm>
#include <cassert>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

struct Scheduler::Timer {
    Node* node = nullptr;                   // not retained: a node drops its timers when it goes
    std::function<void(float)> callback;    // empty for the per-frame update
    bool isUpdate = false;
    bool clockOnly = false;                 // an update that only counts time
    std::string key;
    double interval = 0;
    unsigned repeats = 0;                   // 0 = forever
    unsigned fired = 0;
    double elapsed = 0;                     // since it last fired
    bool paused = false;
    bool removed = false;                   // dropped during an update; deleted when it is done
    bool fresh = false;                     // added during the update under way: first runs in the next
};

Scheduler::~Scheduler() {
    for (Timer* timer : timers_) delete timer;
}

Scheduler::Timer* Scheduler::find(const Node* node, const std::string& key, bool update) const {
    for (Timer* timer : timers_) {
        if (!timer->removed && timer->node == node && timer->isUpdate == update && (update || timer->key == key))
            return timer;
    }
    return nullptr;
}

void Scheduler::add(Timer* timer) {
    timer->paused = !timer->node->isRunning();
    timer->fresh = updating_;
    timers_.push_back(timer);
}

void Scheduler::drop(Timer* timer) {
    timer->removed = true;
    tidy();
}

void Scheduler::tidy() {
    // While updating, a timer's callback may be the one executing: deletion waits until the update ends.
    if (updating_) return;
    auto gone = std::stable_partition(timers_.begin(), timers_.end(), [](const Timer* t) { return !t->removed; });
    for (auto it = gone; it != timers_.end(); ++it) delete *it;
    timers_.erase(gone, timers_.end());
}

void Scheduler::scheduleUpdate(Node* node) {
    assert(node && "Scheduler::scheduleUpdate needs a node");
    if (!node || find(node, {}, true)) return;
    auto* timer = new Timer();
    timer->node = node;
    timer->isUpdate = true;
    add(timer);
}

void Scheduler::scheduleClockUpdate(Node* node) {
    scheduleUpdate(node);
    if (Timer* timer = find(node, {}, true)) timer->clockOnly = true;
}

double Scheduler::secondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Timer* timer : timers_) {
        if (timer->removed || timer->paused) continue;
        if (timer->isUpdate) {
            if (!timer->clockOnly) return 0;
            continue;
        }
        soonest = std::min(soonest, std::max(0.0, timer->interval - timer->elapsed));
    }
    return soonest;
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (Timer* timer = find(node, {}, true)) drop(timer);
}

void Scheduler::schedule(Node* node, std::function<void(float)> callback, float interval, unsigned repeats,
                         const std::string& key) {
    assert(node && "Scheduler::schedule needs a node to own the timer");
    assert(callback && "Scheduler::schedule was given an empty callback");
    if (!node || !callback) {
        log("Scheduler: timer '%s' without a node or a callback was not scheduled", key.c_str());
        return;
    }
    // The same key again replaces the timer (a fresh one, since the old callback may be the one running).
    if (Timer* old = find(node, key, false)) drop(old);
    auto* timer = new Timer();
    timer->node = node;
    timer->callback = std::move(callback);
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->repeats = repeats;
    add(timer);
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    if (Timer* timer = find(node, key, false)) drop(timer);
}

void Scheduler::unscheduleAll(Node* node) {
    for (Timer* timer : timers_) {
        if (timer->node == node) timer->removed = true;
    }
    tidy();
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const { return find(node, key, false); }

void Scheduler::pauseTarget(Node* node) {
    for (Timer* timer : timers_) {
        if (timer->node == node) timer->paused = true;
    }
}

void Scheduler::resumeTarget(Node* node) {
    for (Timer* timer : timers_) {
        if (timer->node == node) timer->paused = false;
    }
}

void Scheduler::runTimer(Timer& timer, float dt) {
    // The node stays alive through its own callback even if the callback removes it from the tree.
    RefPtr<Node> hold(timer.node);
    if (timer.isUpdate) {
        timer.node->update(dt);
        return;
    }
    timer.elapsed += dt;
    if (timer.elapsed + kTimeTolerance < timer.interval) return;
    const float since = static_cast<float>(timer.elapsed);
    timer.elapsed = 0;
    ++timer.fired;
    // Done before the call, so that the callback may schedule the same key again.
    if (timer.repeats && timer.fired >= timer.repeats) timer.removed = true;
    timer.callback(since);
}

void Scheduler::update(float dt) {
    assert(!updating_ && "Scheduler::update was called from inside a timer: step frames from outside");
    if (updating_) return;
    updating_ = true;
    // Indices, not iterators: callbacks may schedule and unschedule while the list is walked.
    for (int pass = 0; pass < 2; ++pass) {
        const bool updates = pass == 0;
        for (size_t i = 0; i < timers_.size(); ++i) {
            Timer* timer = timers_[i];
            if (timer->isUpdate != updates || timer->removed || timer->paused || timer->fresh) continue;
            runTimer(*timer, dt);
        }
    }
    for (Timer* timer : timers_) timer->fresh = false;
    updating_ = false;
    tidy();
}

void Scheduler::removeAll() {
    for (Timer* timer : timers_) timer->removed = true;
    tidy();
}

}  // namespace engine
