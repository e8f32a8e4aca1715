/*
 * Carries one touch at a time from press to release: touchBegan asks the running scene's listeners
 * front to back and records those that claim it in claimers_; moves, the end and a cancel then
 * reach only these, through tellClaimers. touch_ doubles as the busy flag: while it is set a new
 * press is ignored, and while it is null the later calls return at once. Handlers may re-enter, so
 * shared state is checked again after they run.
 */
#include "engine/core/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

bool TouchDispatcher::canAsk(const TouchListener* listener) {
    const Node* node = listener->getNode();
    return listener->isEnabled() && node && node->isRunning() && node->isVisibleInTree();
}

std::vector<TouchListener*> TouchDispatcher::listenersInOrder(Node* root) const {
    if (!root) return {};
    std::vector<Node*> drawn;
    root->visitVisible([&drawn](Node& node, const Affine&) {
        if (!node.getTouchListeners().empty()) drawn.push_back(&node);
    });
    // The node drawn last is asked first; a higher global z-order goes before any lower one.
    std::reverse(drawn.begin(), drawn.end());
    // Stable, so equal z-orders keep the reversed draw order: A(0), B(1), C(0) as drawn become C,
    // B, A, then B, C, A.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() > b->getGlobalZOrder(); });
    std::vector<TouchListener*> order;
    for (Node* node : drawn) {
        for (TouchListener* listener : node->getTouchListeners()) {
            if (listener->isEnabled()) order.push_back(listener);
        }
    }
    return order;
}

void TouchDispatcher::touchBegan(Vec2 point) {
    Director& director = Director::instance();
    if (touch_ || director.isInTransition()) return;
    // Ids start at 1 and continue across reset(), which leaves nextId_ alone.
    touch_ = RefPtr<Touch>::adopt(new Touch(++nextId_, point));
    RefPtr<Touch> touch = touch_;
    // Held for the whole round: a handler may remove any of them, or replace the scene.
    std::vector<RefPtr<TouchListener>> asked;
    for (TouchListener* listener : listenersInOrder(director.getRunningScene())) asked.emplace_back(listener);
    for (const RefPtr<TouchListener>& listener : asked) {
        if (touch_ != touch) return;  // a handler cancelled the touch
        // Checked again here because an earlier handler of this round may have disabled, hidden or
        // detached this listener since the list was built.
        if (!canAsk(listener.get()) || !listener->onTouchBegan) continue;
        RefPtr<Node> node(listener->getNode());
        const bool claimed = listener->onTouchBegan(touch.get());
        // A claim counts only if the listener is still attached and this touch still current;
        // otherwise it would be recorded for no touch, or for a newer one.
        if (!claimed || !listener->getNode() || touch_ != touch) continue;
        claimers_.push_back(listener);
        if (listener->isSwallowTouches()) break;
    }
}

template <class Handler>
void TouchDispatcher::tellClaimers(Handler handler) {
    // A copy, because handlers can shrink claimers_ through forget() or reset() during the walk.
    const std::vector<RefPtr<TouchListener>> claimers = claimers_;
    for (const RefPtr<TouchListener>& listener : claimers) {
        // Gone since: removed from its node, or forgotten by an earlier handler of this round.
        if (!listener->getNode() || std::find(claimers_.begin(), claimers_.end(), listener) == claimers_.end())
            continue;
        RefPtr<Node> node(listener->getNode());
        handler(*listener);
    }
}

void TouchDispatcher::touchMoved(Vec2 point) {
    if (!touch_) return;
    RefPtr<Touch> touch = touch_;
    touch->moveTo(point);
    tellClaimers([&touch](TouchListener& listener) {
        if (listener.onTouchMoved) listener.onTouchMoved(touch.get());
    });
}

void TouchDispatcher::touchEnded(Vec2 point) {
    if (!touch_) return;
    RefPtr<Touch> touch = touch_;
    touch->moveTo(point);
    tellClaimers([&touch](TouchListener& listener) {
        if (listener.onTouchEnded) listener.onTouchEnded(touch.get());
    });
    // touch_ stays set while the claimers hear the end, so a press begun by their handlers is
    // ignored. If one of them reset the dispatcher and began another touch, that touch keeps its
    // claimers.
    if (touch_ == touch) reset();
}

void TouchDispatcher::touchCancelled() {
    if (!touch_) return;
    RefPtr<Touch> touch = touch_;
    tellClaimers([&touch](TouchListener& listener) {
        if (listener.onTouchCancelled) listener.onTouchCancelled(touch.get());
    });
    if (touch_ == touch) reset();
}

void TouchDispatcher::reset() {
    touch_.reset();
    claimers_.clear();
}

void TouchDispatcher::forget(TouchListener* listener) {
    claimers_.erase(std::remove(claimers_.begin(), claimers_.end(), listener), claimers_.end());
}

Node* TouchDispatcher::topmostNodeAt(Vec2 point) const {
    Director& director = Director::instance();
    if (director.isInTransition()) return nullptr;
    for (TouchListener* listener : listenersInOrder(director.getRunningScene())) {
        // Listeners that do not swallow are passed over, since a touch would go on to those behind
        // them.
        if (!canAsk(listener) || !listener->isSwallowTouches() || !listener->onTouchBegan) continue;
        Node* node = listener->getNode();
        const Size size = node->getContentSize();
        if (node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height}).containsPoint(point))
            return node;
    }
    return nullptr;
}

bool TouchDispatcher::tapIfOnTop(Node* node) {
    if (!node || touch_) return false;
    const Size size = node->getContentSize();
    const Vec2 centre = node->getNodeToWorldTransform().apply({size.width / 2, size.height / 2});
    if (topmostNodeAt(centre) != node) return false;
    // Held because a handler of the press may remove the node before the release is delivered.
    RefPtr<Node> held(node);
    touchBegan(centre);
    touchEnded(centre);
    return true;
}

}  // namespace engine
