/*
 * Turns the raw touch phases of one listener into a press state and handler events. A touch is
 * claimed when it begins inside the box of a visible, touch-enabled widget; from then on tracking_
 * is set, and the later phases do nothing without it. Releasing, cancelling or switching touch off
 * goes through dropTouch(), which clears the press state before any closing event is sent.
 */
#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace engine {

// These pointers name virtual methods, so a call through them reaches a subclass's override, such
// as EditBox's onWidgetTouchEnded.
Widget::Widget()
    : binding_(this, &Widget::onWidgetTouchBegan, &Widget::onWidgetTouchMoved, &Widget::onWidgetTouchEnded,
               &Widget::onWidgetTouchCancelled) {
    binding_.listener()->setEnabled(false);
}

Widget::~Widget() = default;

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    binding_.attach();
    return true;
}

void Widget::onEnter() {
    binding_.attach();
    Node::onEnter();
}

void Widget::addTouchEventListener(TouchHandler handler) { handler_ = std::move(handler); }

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    binding_.listener()->setEnabled(enabled);
    if (!enabled) dropTouch();
}

void Widget::setSwallowTouches(bool swallow) { binding_.listener()->setSwallowTouches(swallow); }

bool Widget::isSwallowTouches() const { return binding_.listener()->isSwallowTouches(); }

bool Widget::boxContains(const Node& node, const Vec2& worldPoint) {
    // Scaled to nothing (a close-up flying into the bar) it has no area: its transform has no inverse, and
    // the identity that stands in for one would put its box at the world's corner.
    const Affine world = node.getNodeToWorldTransform();
    // The determinant is the factor by which the transform scales area: an unrotated 0.5 by 0.5
    // scale gives 0.25, while a zero scale on either axis gives 0.
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-12f) return false;
    const Vec2 local = world.inverse().apply(worldPoint);
    const Size& size = node.getContentSize();
    return Rect({0, 0}, size).containsPoint(local);
}

bool Widget::hitTest(const Vec2& worldPoint) const { return boxContains(*this, worldPoint); }

Vec2 Widget::getWorldCentre() const {
    const Size& size = getContentSize();
    return convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

std::string Widget::getDescription() const { return describeAs("Widget"); }

// Repeated moves on the same side of the box edge stop here, so onPressStateChanged() runs only on
// a real change.
void Widget::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    onPressStateChanged();
}

void Widget::dropTouch() {
    tracking_ = false;
    setHighlighted(false);
}

void Widget::emit(TouchEventType type) {
    if (!handler_) return;
    // A copy, so that a handler that replaces itself finishes running.
    TouchHandler handler = handler_;
    handler(this, type);
}

bool Widget::onWidgetTouchBegan(Touch* touch) {
    if (!touchEnabled_ || !canClaimTouches() || !isVisibleInTree()) return false;
    const Vec2 at = touch->getLocation();
    if (!hitTest(at)) return false;
    began_ = at;
    // State is set before the handler runs, so a handler that turns touch off during BEGAN clears
    // it again and the later phases stay silent.
    tracking_ = true;
    setHighlighted(true);
    emit(TouchEventType::BEGAN);
    return true;
}

void Widget::onWidgetTouchMoved(Touch* touch) {
    if (!tracking_) return;
    setHighlighted(hitTest(touch->getLocation()));
    emit(TouchEventType::MOVED);
}

void Widget::onWidgetTouchEnded(Touch* touch) {
    if (!tracking_) return;
    ended_ = touch->getLocation();
    // Tested before dropTouch(), whose onPressStateChanged() hook may run subclass code; the
    // handler then already sees the widget released.
    const bool inside = hitTest(ended_);
    dropTouch();
    emit(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onWidgetTouchCancelled(Touch* touch) {
    if (!tracking_) return;
    ended_ = touch->getLocation();
    dropTouch();
    emit(TouchEventType::CANCELED);
}

}  // namespace engine
