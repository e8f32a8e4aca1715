/*
 * Keeps the scene tree: who owns whom, in which order children come, and when a node runs. A
 * parent holds one reference on each child, taken when it is added and given back when it is
 * detached or the parent dies. Entering and leaving the running scene pass down the tree, resuming
 * or pausing timers and actions that the director's scheduler and action manager hold with the
 * node as their target. Child lists are sorted lazily: changes only mark them dirty, and the next
 * reader sorts. World transforms and displayed colours are worked out on demand by walking up the
 * parents, so nothing cached can go stale.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/input/TouchListener.h"

namespace engine {

namespace {

// Order of adding across every parent: equal local z-orders keep it, so sorting stays stable.
unsigned nextArrival() {
    static unsigned counter = 0;
    // Counting starts at 1, so 0 remains the value of a node that was never added.
    return ++counter;
}

ActionManager& actions() { return Director::instance().getActionManager(); }
Scheduler& scheduler() { return Director::instance().getScheduler(); }

// Multiplies two fractions of 255, rounding to nearest: 128 and 127 give (16256 + 127) / 255 = 64,
// where plain division would give 63. A factor of 255 leaves the other value unchanged.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

Node* Node::create() { return createAndInit<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Nothing may keep calling into a node that is gone: its timers and listeners go with it.
    scheduler().unscheduleAll(this);
    removeAllTouchListeners();
    // Sorted first so that the children are released in child order.
    sortChildrenIfNeeded();
    std::vector<Node*> children;
    // The member list is emptied before any release, so code run by a child's destruction finds no
    // half-released list here.
    children.swap(children_);
    for (Node* child : children) {
        // A child that someone else retains outlives this node and must not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

std::string Node::getDescription() const { return describeAs("Node"); }

std::string Node::describeAs(const char* kind) const {
    return name_.empty() ? std::string(kind) : std::string(kind) + " '" + name_ + "'";
}

// ---- Children ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    assert(child && "Node::addChild was given a null child: check the create() that made it");
    if (!child) {
        log("%s: a null child was not added", getDescription().c_str());
        return;
    }
    assert(!child->parent_ && "Node::addChild: the child already has a parent; remove it from there first");
    assert(child != this && "Node::addChild: a node cannot be its own child");
    // The ancestor test matters for a root, which has no parent and so passes the first test:
    // hanging it below its own descendant would make every walk up the parents endless.
    if (child->parent_ || child == this || child->isAncestorOf(this)) {
        log("%s: %s already has a parent (or would make a loop); not added", getDescription().c_str(),
            child->getDescription().c_str());
        return;
    }
    insertChild(child, localZOrder);
    // Entering comes after the insertion, so the child's onEnter already sees its parent and
    // siblings. Under a parent that is not running, the child waits for the parent's own onEnter.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the add, because adding to a running node calls the child's onEnter, which may
    // read the tag.
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZ) {
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    // A fresh number on each add puts a node that is removed and added again after its siblings of
    // equal local z.
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenDirty_ = true;
    onChildrenChanged();
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    // std::sort alone does not keep equal elements in order; the arrival number breaks ties, so
    // children with local z 0, 0, -1 added in that order come out as third, first, second.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::getChildByName(std::string_view name) const {
    // Goes through the sorted list, so among children sharing a name the one with the lowest local
    // z wins, then the earliest added.
    for (Node* child : getChildren()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    // Someone else's child is ignored, so a stale call cannot detach a node from its new parent.
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) detachChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) detachChild(child, cleanup);
}

void Node::removeAllChildren() {
    std::vector<Node*> children = getChildren();
    for (Node* child : children) {
        if (child->parent_ == this) detachChild(child, true);
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child leaves the running tree while it is still attached, so its onExit sees its parent.
    RefPtr<Node> hold(child);
    if (child->running_) child->onExit();
    // Without cleanup, actions, timers and touch listeners stay with the child; onExit has paused
    // the first two, and they go on when it enters again.
    if (cleanup) child->cleanup();
    // onExit or cleanup overrides may already have detached it.
    auto it = std::find(children_.begin(), children_.end(), child);
    // Going on after a nested removal would release the child a second time for the single retain
    // in insertChild.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    // Gives back the parent's reference; the local hold keeps the child alive until this method
    // returns.
    child->release();
    onChildrenChanged();
}

bool Node::isAncestorOf(const Node* node) const {
    for (const Node* n = node ? node->parent_ : nullptr; n; n = n->parent_) {
        if (n == this) return true;
    }
    return false;
}

// ---- Visibility, opacity and colour ----

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    // The recursion ends at the first parent that does not cascade, so higher ancestors then have
    // no effect, even if they cascade themselves.
    if (parent_ && parent_->cascadeOpacity_) return multiply(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    const Color3B above = parent_->getDisplayedColor();
    return {multiply(color_.r, above.r), multiply(color_.g, above.g), multiply(color_.b, above.b)};
}

// ---- Transform ----

Affine Node::getNodeToParentTransform() const {
    // The anchor is the point of the content box that sits at the position; scale and rotation turn about it.
    const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Applied from right to left: the anchor moves to the origin, then scale, rotation and
    // position follow. With a 100 by 50 box, anchor (0.5, 0.5), scale 2, no rotation and position
    // (200, 100), the corner (0, 0) goes to (-50, -25), (-100, -50) and finally (100, 50).
    return Affine::translation(position_.x, position_.y) * Affine::rotationClockwise(rotation_) *
           Affine::scaling(scaleX_, scaleY_) * Affine::translation(-anchorPoints.x, -anchorPoints.y);
}

Affine Node::getNodeToWorldTransform() const {
    Affine world = getNodeToParentTransform();
    // Each ancestor multiplies from the left, because its transform acts after those of the nodes
    // below it.
    for (const Node* n = parent_; n; n = n->parent_) world = n->getNodeToParentTransform() * world;
    return world;
}

Affine Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Rect Node::getBoundingBox() const {
    // Covers this node's own content box only; children reaching outside it do not enlarge the
    // result.
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// ---- Z-order ----

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) {
        // The arrival number is left alone, so among equals at the new z the node is placed by
        // when it was added, not by when its z changed.
        parent_->childrenDirty_ = true;
        parent_->onChildrenChanged();
    }
}

// ---- Running ----

void Node::onEnter() {
    // Set before the children enter: a child added during the walk then enters at once through
    // addChild, and the running test below keeps any child from entering twice.
    running_ = true;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    // A copy: an override may add or remove children while they enter.
    std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
    for (const RefPtr<Node>& child : children) {
        // Skips a child that an earlier sibling's onExit has moved elsewhere or already taken out
        // of the running state.
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    RefPtr<Node> hold(this);
    stopAllActions();
    unscheduleAll();
    removeAllTouchListeners();
    std::vector<RefPtr<Node>> children(getChildren().begin(), getChildren().end());
    for (const RefPtr<Node>& child : children) child->cleanup();
}

// ---- Actions ----

Action* Node::runAction(Action* action) {
    assert(action && "Node::runAction was given a null action: check the create() that made it");
    if (!action) {
        log("%s: a null action was not run", getDescription().c_str());
        return nullptr;
    }
    // The last argument adds the action paused when the node is not running; onEnter resumes it.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// ---- Timers ----

void Node::scheduleUpdate() { scheduler().scheduleUpdate(this); }
void Node::scheduleClockUpdate() { scheduler().scheduleClockUpdate(this); }
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    // The 0 makes the timer repeat, where scheduleOnce passes 1 for a single call.
    scheduler().schedule(this, std::move(callback), interval, 0, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    scheduler().schedule(this, std::move(callback), delay, 1, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }
void Node::unscheduleAll() { scheduler().unscheduleAll(this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

// ---- Touch listeners ----

void Node::addTouchListener(TouchListener* listener) {
    assert(listener && "Node::addTouchListener was given a null listener: check TouchListener::create()");
    assert((!listener || !listener->node_) && "this touch listener is already attached: create one per node");
    // A listener points back to one node only, so attaching it to a second would leave the first
    // with a listener that no longer names it.
    if (!listener || listener->node_) {
        log("%s: a touch listener that is null or already attached was not added", getDescription().c_str());
        return;
    }
    listener->retain();
    listener->node_ = this;
    listeners_.push_back(listener);
}

void Node::removeTouchListener(TouchListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // Clearing the back pointer lets the listener be attached again later.
    listener->node_ = nullptr;
    Director::instance().getTouchDispatcher().forget(listener);
    // Released last, since this may be the final reference and the dispatcher still needs the
    // pointer just above.
    listener->release();
}

void Node::removeAllTouchListeners() {
    while (!listeners_.empty()) removeTouchListener(listeners_.back());
}

// ---- Drawing ----

void Node::draw(DrawList&, const Affine&) {}

void Node::visitVisible(const Visitor& visitor, const Affine& parentWorld) {
    // A hidden node ends the walk for its whole subtree, whatever the children's own visibility.
    if (!visible_) return;
    const Affine world = parentWorld * getNodeToParentTransform();
    sortChildrenIfNeeded();
    // Indices: a visitor that adds children must not invalidate the walk (new ones are visited too).
    size_t i = 0;
    // The index carries over to the second loop: with local z -1, 0 and 2, the first child is
    // visited, then this node, then the other two.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visitVisible(visitor, world);
    visitor(*this, world);
    for (; i < children_.size(); ++i) children_[i]->visitVisible(visitor, world);
}

}  // namespace engine
