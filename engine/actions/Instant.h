// Instant actions: call a function, show, hide, remove the node from its parent.
// Needs: Action, Node.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> callback);
    void update(float) override;

private:
    std::function<void()> callback_;
};

class Show : public InstantAction {
public:
    static Show* create();
    void update(float) override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    void update(float) override;
};

// Removes the target from its parent (with cleanup).
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();
    void update(float) override;
};

}  // namespace engine
