// ActionManager: steps every running action once per frame, in order of starting; owned by the director.
// Needs: Action, Node, Director (its frame count).
//
// An action run during a frame (in a timer, a touch handler, another action's call) or between two
// frames first steps in the next frame that begins after it. Actions may run, stop or remove any
// action, their own included, and remove their node, from inside a step: the manager keeps what it is
// stepping alive until the step returns and drops removed entries when the frame's update is done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;
class Ref;

class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);  // retains both until the action ends
    void removeAction(Action* action);                          // stops it; a call not yet made never fires
    void removeAllActionsFromTarget(Node* target);              // the node's cleanup and stopAllActions
    void removeActionByTag(int tag, Node* target);              // the first of that tag
    Action* getActionByTag(int tag, const Node* target) const;  // the first of that tag, or null
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;  // paused ones count
    void pauseTarget(Node* target);                                      // the target left the running scene
    void resumeTarget(Node* target);                                     // the target entered it
    void update(float dt);                                               // one frame
    bool hasRunningActions() const;    // any action of a target that is not paused: frames are needed
    void removeAll();  // stops everything (the director's reset)

private:
    struct Entry;
    Entry* find(const Node* target) const;
    uint64_t frameNow();
    void dropSlot(Entry& entry, size_t index, std::vector<Ref*>& releases);
    void tidy(std::vector<Ref*>& releases);

    std::vector<Entry*> entries_;                       // in order of each node's first action
    std::unordered_map<const Node*, Entry*> byTarget_;  // the same entries, to find a node's at once
    bool updating_ = false;
    enum class Clock { Unknown, Director, Updates } clock_ = Clock::Unknown;
    uint64_t updates_ = 0;  // the frame count of a manager that is not the director's
};

}  // namespace engine
