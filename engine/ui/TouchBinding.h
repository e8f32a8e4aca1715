// TouchBinding: a touch listener whose phases call member functions of the node that owns it. The node
// may go away while the listener lives on (a dispatcher holding it in the middle of a touch): the phases
// then do nothing. A phase keeps its node alive until it returns, so a handler may drop the node's last
// reference (remove it from the tree) safely.
// Needs: TouchListener, Node (addTouchListener).
#pragma once

#include <algorithm>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/input/TouchListener.h"

namespace engine {

template <class Owner>
class TouchBinding {
public:
    using Began = bool (Owner::*)(Touch*);
    using Phase = void (Owner::*)(Touch*);

    // A swallowing listener whose phases call these members of `owner`; not attached yet.
    TouchBinding(Owner* owner, Began began, Phase moved, Phase ended, Phase cancelled)
        : link_(std::make_shared<Owner*>(owner)), listener_(TouchListener::create()) {
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [link = link_, began](Touch* touch) {
            Owner* owner = *link;
            if (!owner) return false;
            RefPtr<Owner> keep(owner);
            return (owner->*began)(touch);
        };
        listener_->onTouchMoved = forward(moved);
        listener_->onTouchEnded = forward(ended);
        listener_->onTouchCancelled = forward(cancelled);
    }
    ~TouchBinding() { *link_ = nullptr; }     // the listener may live on, calling nothing
    TouchBinding(const TouchBinding&) = delete;
    TouchBinding& operator=(const TouchBinding&) = delete;

    TouchListener* listener() const { return listener_.get(); }    // to set swallowing and enabled

    // Attaches the listener to its owner unless it is attached already (a cleanup drops listeners).
    void attach() {
        Owner* owner = *link_;
        const auto& attached = owner->getTouchListeners();
        if (std::find(attached.begin(), attached.end(), listener_.get()) == attached.end())
            owner->addTouchListener(listener_.get());
    }

private:
    std::function<void(Touch*)> forward(Phase phase) const {
        return [link = link_, phase](Touch* touch) {
            Owner* owner = *link;
            if (!owner) return;
            RefPtr<Owner> keep(owner);
            (owner->*phase)(touch);
        };
    }

    std::shared_ptr<Owner*> link_;
    RefPtr<TouchListener> listener_;
};

}  // namespace engine
