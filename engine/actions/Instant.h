// Instant actions: call a function, show, hide, remove the node from its parent.
// Needs: Action, Node.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function once. The function may stop any action, this one included, or remove the node.
class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> callback);  // an empty function does nothing
    void update(float) override;

private:
    std::function<void()> callback_;
};

// Makes the node visible.
class Show : public InstantAction {
public:
    static Show* create();
    void update(float) override;
};

// Makes the node invisible.
class Hide : public InstantAction {
public:
    static Hide* create();
    void update(float) override;
};

// Removes the node from its parent with cleanup: every action of the node stops there, the rest of a
// sequence that holds this one included.
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();
    void update(float) override;
};

}  // namespace engine
