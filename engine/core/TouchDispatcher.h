// TouchDispatcher: delivers the one touch of the game to the touch listeners of the running scene (order
// and claiming rules in input/TouchListener.h). Hosts call it with points in design coordinates.
// Needs: Node, TouchListener, Director (the running scene and the transition state).
//
// Every handler may change the tree, remove listeners (its own included) or replace the scene: the
// dispatcher holds what it is asking until the call returns and asks only listeners still attached to a
// visible node of the running scene.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace engine {

class Node;

class TouchDispatcher {
public:
    void touchBegan(Vec2 point);        // ignored while a touch is down or a transition runs
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();              // the claimers hear a cancel; the touch is up
    bool isTouchDown() const { return touch_ != nullptr; }
    void reset();                       // forgets the touch without telling anyone (engine reset)
    void forget(TouchListener* listener);                   // a listener went away mid-touch
    std::vector<TouchListener*> listenersInOrder(Node* root) const;   // the asking order, for tests and dumps
    // Would a touch beginning at `point` be swallowed, and by whom? Asks nothing (no handler runs), so it
    // is a hint: the first node in asking order whose listener swallows and whose box in world space holds
    // the point. Null when there is none, or while a transition ignores touches.
    Node* topmostNodeAt(Vec2 point) const;
    // Presses `node` as a finger would: a touch down and up at the centre of its box, but only when no
    // touch is down and `node` is what a touch there would reach first (topmostNodeAt), so a key that
    // stands for a button is blocked whenever a tap on it would be. True when the tap was made.
    bool tapIfOnTop(Node* node);

private:
    static bool canAsk(const TouchListener* listener);
    template <class Handler>
    void tellClaimers(Handler handler);

    RefPtr<Touch> touch_;
    int nextId_ = 0;
    std::vector<RefPtr<TouchListener>> claimers_;
};

}  // namespace engine
