#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace engine {

struct ActionManager::Entry {
    struct Slot {
        Action* action;  // null once removed (slots are erased only outside update)
        uint64_t frame;  // the frame in which it was run; it first steps in a later one
    };
    Node* target = nullptr;   // retained while the entry exists
    std::vector<Slot> slots;  // in order of starting
    bool paused = false;
};

namespace {

// Drops references after the manager's lists are consistent again, since a destructor that runs here
// may come back into the manager (a node's cleanup, a callback's captured node).
void releaseAll(std::vector<Ref*>& refs) {
    std::vector<Ref*> pending;
    pending.swap(refs);
    for (Ref* ref : pending) ref->release();
}

}  // namespace

ActionManager::~ActionManager() {
    removeAll();
}

// The frame under way (or the last one, between frames). The director counts a frame from its very start,
// so an action run from a frame's timers belongs to that frame and first steps in the next; a manager of
// its own counts its updates. Asked lazily: the director builds its manager before it can be asked.
uint64_t ActionManager::frameNow() {
    if (clock_ == Clock::Unknown) {
        clock_ = &Director::instance().getActionManager() == this ? Clock::Director : Clock::Updates;
    }
    return clock_ == Clock::Director ? Director::instance().getFrameCount() : updates_;
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && "ActionManager::addAction was given a null action: check the create() that made it");
    assert(target && "ActionManager::addAction needs a node to run the action on");
    if (!action || !target) {
        log("ActionManager: an action or its node is missing; nothing was run");
        return;
    }
    assert(!action->isActive() && "this action is already running: create a new one for each node or run");
    if (action->isActive()) {
        log("ActionManager: an action already running was run again on %s; ignored",
            target->getDescription().c_str());
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        entry = new Entry();
        entry->target = target;
        target->retain();
        entries_.push_back(entry);
        byTarget_[target] = entry;
    }
    entry->paused = paused;
    action->retain();
    entry->slots.push_back({action, frameNow()});
    action->startWithTarget(target);
}

void ActionManager::dropSlot(Entry& entry, size_t index, std::vector<Ref*>& releases) {
    Action* action = entry.slots[index].action;
    if (!action) return;
    entry.slots[index].action = nullptr;
    action->stop();
    releases.push_back(action);
}

void ActionManager::tidy(std::vector<Ref*>& releases) {
    if (updating_) return;  // update() tidies when it is done
    std::vector<Entry*> kept;
    kept.reserve(entries_.size());
    for (Entry* entry : entries_) {
        auto& slots = entry->slots;
        slots.erase(
            std::remove_if(slots.begin(), slots.end(), [](const Entry::Slot& s) { return !s.action; }),
            slots.end());
        if (!slots.empty()) {
            kept.push_back(entry);
            continue;
        }
        byTarget_.erase(entry->target);
        releases.push_back(entry->target);
        delete entry;
    }
    entries_.swap(kept);
}

void ActionManager::removeAction(Action* action) {
    // A running action is bound to its node until it stops; one that is not running is not ours.
    Entry* entry = action && action->isActive() ? find(action->getTarget()) : nullptr;
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action != action) continue;
        std::vector<Ref*> releases;
        dropSlot(*entry, i, releases);
        tidy(releases);
        releaseAll(releases);
        return;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    std::vector<Ref*> releases;
    for (size_t i = 0; i < entry->slots.size(); ++i) dropSlot(*entry, i, releases);
    tidy(releases);
    releaseAll(releases);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (const Entry::Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == tag) return slot.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return std::count_if(entry->slots.begin(), entry->slots.end(),
                         [](const Entry::Slot& slot) { return slot.action != nullptr; });
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    assert(!updating_ && "ActionManager::update was called from inside an action: step frames from outside");
    if (updating_) return;
    ++updates_;
    const uint64_t now = frameNow();
    updating_ = true;
    std::vector<Ref*> releases;
    // Indices, not iterators: actions may add and remove actions (their own included) while they step.
    for (size_t e = 0; e < entries_.size(); ++e) {
        Entry* entry = entries_[e];
        for (size_t i = 0; i < entry->slots.size() && !entry->paused; ++i) {
            Action* action = entry->slots[i].action;
            if (!action || entry->slots[i].frame >= now) continue;
            // Kept alive through its step, which may remove it; the node stays held by its entry until
            // tidy() below, so a step may also take the node out of the tree.
            RefPtr<Action> holdAction(action);
            action->step(dt);
            if (entry->slots[i].action == action && action->isDone()) dropSlot(*entry, i, releases);
        }
    }
    updating_ = false;
    tidy(releases);
    releaseAll(releases);
}

void ActionManager::removeAll() {
    std::vector<Ref*> releases;
    for (size_t e = 0; e < entries_.size(); ++e) {
        for (size_t i = 0; i < entries_[e]->slots.size(); ++i) dropSlot(*entries_[e], i, releases);
    }
    tidy(releases);
    releaseAll(releases);
}

bool ActionManager::hasRunningActions() const {
    for (const Entry* entry : entries_) {
        if (entry->paused) continue;
        for (const Entry::Slot& slot : entry->slots) {
            if (slot.action) return true;
        }
    }
    return false;
}

}  // namespace engine
