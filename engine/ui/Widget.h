// Widget: the base of the touchable widgets (image, button, text, panel). A touch-enabled, visible widget
// claims a touch that begins inside its transformed content box and swallows it by default; it reports
// BEGAN, MOVED, and then ENDED when the touch is released inside its box or CANCELED when released
// outside. One handler per widget: setting a new one replaces the old.
// Needs: Node, TouchListener.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class TouchListener;
class Touch;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchHandler = std::function<void(Widget* sender, TouchEventType type)>;

    bool init() override;                                       // anchor (0.5, 0.5), not touchable

    void addTouchEventListener(TouchHandler handler);           // replaces the previous handler
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);                       // default true
    bool isSwallowTouches() const;
    bool hitTest(const Vec2& worldPoint) const;                 // inside the transformed content box
    bool isHighlighted() const { return highlighted_; }         // a claimed touch is inside the box
    Vec2 getTouchBeganPosition() const { return began_; }
    Vec2 getTouchEndPosition() const { return ended_; }

    // Widgets without a touch handler of their own can still be tapped by a script at their centre.
    Vec2 getWorldCentre() const;
    std::string getDescription() const override;

protected:
    Widget();
    ~Widget() override;
    virtual void onPressStateChanged() {}                       // highlighted changed (buttons redraw)
    virtual bool onWidgetTouchBegan(Touch* touch);
    virtual void onWidgetTouchMoved(Touch* touch);
    virtual void onWidgetTouchEnded(Touch* touch);
    virtual void onWidgetTouchCancelled(Touch* touch);
    void emit(TouchEventType type);

private:
    TouchListener* listener_ = nullptr;
    TouchHandler handler_;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    Vec2 began_, ended_;
};

}  // namespace engine
