// BaseLayer: the base of every full-screen layer the game draws over a scene (views, dialogs, the item
// bar, the menu, the memo pad, the tutorial): a colour background, a swallowing touch listener that
// claims touches inside the layer's box, four touch hooks, and the one way the game wires a tap on a
// widget to an action.
// Needs: engine ColorLayer, TouchListener, Widget; GameManager (the memo-pad flag).
#pragma once

#include <functional>

#include "engine/input/TouchListener.h"
#include "engine/scene/ColorLayer.h"

namespace engine {
class Widget;
}

class BaseLayer : public engine::ColorLayer {
public:
    static BaseLayer* create();                                 // fully transparent
    static BaseLayer* create(const engine::Color4B& color);
    using engine::ColorLayer::init;
    virtual bool init(const engine::Color4B& color);            // colour layer + swallowing listener

    // The listener's handlers. Began claims a touch whose screen point lies inside the layer's box
    // (position and content size in the parent, compared unconverted).
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch) {}
    virtual void onTouchEnded(engine::Touch* touch) {}
    virtual void onTouchCancelled(engine::Touch* touch) {}
    void setSwallowTouches(bool swallow);
    engine::TouchListener* getTouchListener() const { return listener_; }

    // Hooks the play scene calls on its top view with every touch; empty here.
    virtual void touch(const engine::Vec2& point) {}
    virtual void touchMoved(const engine::Vec2& point) {}
    virtual void touchEnded(const engine::Vec2& point) {}
    virtual void touchCanceled(const engine::Vec2& point) {}

    // Wires a tap: on the widget's touch-ended event, unless the memo pad is shown (GameManager::isTouch),
    // calls `callback`. Replaces any handler the widget had.
    static void setWidgetEvent(engine::Widget* widget, std::function<void()> callback);

protected:
    engine::TouchListener* listener_ = nullptr;
};
