// Widget: the base of the touchable widgets (image, button, text, panel). A touch-enabled, visible widget
// claims a touch that begins inside its transformed content box and swallows it by default; it reports
// BEGAN, MOVED, and then ENDED when the touch is released inside its box or CANCELED when released
// outside. One handler per widget: setting a new one replaces the old. Opacity plays no part: a fully
// transparent widget still takes taps.
// Needs: Node, TouchListener.
//
// The widget's own listener is attached to itself and enabled exactly while touch is enabled. Turning
// touch off (or removing the widget) in the middle of a touch ends that touch for the widget silently:
// it reports nothing more for it. A handler may remove its own widget, or an ancestor, from the tree.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/TouchBinding.h"

namespace engine {

class TouchListener;
class Touch;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchHandler = std::function<void(Widget* sender, TouchEventType type)>;

    bool init() override;                                       // anchor (0.5, 0.5), not touchable

    void addTouchEventListener(TouchHandler handler);           // replaces the previous handler
    void setTouchEnabled(bool enabled);                         // off in the middle of a touch: ends it silently
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);                       // default true
    bool isSwallowTouches() const;                              // claimed touches stop here
    bool hitTest(const Vec2& worldPoint) const;                 // inside the transformed content box
    bool isHighlighted() const { return highlighted_; }         // a claimed touch is inside the box
    Vec2 getTouchBeganPosition() const { return began_; }
    Vec2 getTouchEndPosition() const { return ended_; }

    // Widgets without a touch handler of their own can still be tapped by a script at their centre.
    Vec2 getWorldCentre() const;
    std::string getDescription() const override;
    void onEnter() override;                                    // re-attaches the listener a cleanup dropped

    // A world point inside a node's content box, through the inverse of its world transform.
    static bool boxContains(const Node& node, const Vec2& worldPoint);

protected:
    Widget();
    ~Widget() override;
    virtual void onPressStateChanged() {}                       // highlighted changed (buttons redraw)
    virtual bool canClaimTouches() const { return true; }      // buttons: only while enabled
    virtual bool onWidgetTouchBegan(Touch* touch);              // the touch phases, as the listener hears them
    virtual void onWidgetTouchMoved(Touch* touch);
    virtual void onWidgetTouchEnded(Touch* touch);
    virtual void onWidgetTouchCancelled(Touch* touch);
    void emit(TouchEventType type);                             // tells the handler
    void dropTouch();                                           // forgets the claimed touch, reports nothing
    bool isTracking() const { return tracking_; }               // a claimed touch is under way

private:
    void setHighlighted(bool on);

    TouchBinding<Widget> binding_;
    TouchHandler handler_;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    Vec2 began_, ended_;
};

}  // namespace engine
