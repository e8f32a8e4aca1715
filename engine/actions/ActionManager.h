// ActionManager: steps every running action once per frame, in order of starting; owned by the director.
// Needs: Action, Node.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);  // retains both until the action ends
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);                             // the target left the running scene
    void resumeTarget(Node* target);                            // the target entered it
    void update(float dt);                                      // one frame
    void removeAll();

private:
    struct Entry;
    std::vector<Entry*> entries_;
    bool updating_ = false;
};

}  // namespace engine
