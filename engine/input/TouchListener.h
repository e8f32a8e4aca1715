// TouchListener: a one-by-one (single touch) listener attached to a node.
// Needs: Touch, Node (it is attached with Node::addTouchListener).
//
// Dispatch of a new touch: the listeners of visible nodes in the running scene are asked in order of
// their node's global z-order, highest first, then by reverse drawing order (the node drawn last is asked
// first). A listener claims the touch by answering true from onTouchBegan; it then receives the moves and
// the end (or the cancel). A claiming listener that swallows stops the touch from reaching the listeners
// after it; a claiming listener that does not swallow lets it go on. Hidden nodes, and nodes under a
// hidden ancestor, are skipped; opacity plays no part.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class TouchListener : public Ref {
public:
    static TouchListener* create();

    std::function<bool(Touch*)> onTouchBegan;           // answer true to claim; unset: decline
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }   // a disabled listener is skipped
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }                 // the node it is attached to, or null

private:
    friend class Node;
    TouchListener() = default;
    Node* node_ = nullptr;
    bool swallow_ = false;
    bool enabled_ = true;
};

}  // namespace engine
