// TouchDispatcher: delivers the one touch of the game to the touch listeners of the running scene (order
// and claiming rules in input/TouchListener.h). Hosts call it with points in design coordinates.
// Needs: Node, TouchListener, Director (the running scene and the transition state).
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class Touch;
class TouchListener;

class TouchDispatcher {
public:
    void touchBegan(Vec2 point);        // ignored while a touch is down or a transition runs
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    bool isTouchDown() const { return touch_ != nullptr; }
    void forget(TouchListener* listener);                   // a listener went away mid-touch
    std::vector<TouchListener*> listenersInOrder(Node* root) const;   // the asking order, for tests and dumps
    // Would a touch beginning at `point` be claimed, and by whom? Asks nothing (no handlers run).
    Node* topmostNodeAt(Vec2 point) const;

private:
    RefPtr<Touch> touch_;
    std::vector<RefPtr<TouchListener>> claimers_;
};

}  // namespace engine
