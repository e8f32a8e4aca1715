/*
 * Forwards touches to the scene's hooks without an index. init() makes one listener whose
 * callbacks read scene_ anew at each event, so the target can be set after creation, changed or
 * cleared at any time, even in mid-gesture; with none set, a new touch is declined and later
 * events are dropped.
 */
#include "game/app/Interface.h"

#include "game/app/OrlunScene.h"

Interface* Interface::create() { return engine::createAndInit<Interface>(); }

bool Interface::init() {
    if (!engine::Layer::init()) return false;
    listener_ = engine::TouchListener::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* touch) {
        if (!scene_) return false;
        const engine::Vec2 point = touch->getLocation();
        scene_->touch(point.x, point.y);
        return true;
    };
    listener_->onTouchMoved = [this](engine::Touch* touch) {
        if (!scene_) return;
        const engine::Vec2 point = touch->getLocation();
        scene_->touchMoved(point.x, point.y);
    };
    listener_->onTouchEnded = [this](engine::Touch* touch) {
        if (!scene_) return;
        const engine::Vec2 point = touch->getLocation();
        scene_->touchEnded(point.x, point.y);
    };
    addTouchListener(listener_);
    return true;
}

// listener_ is still null when init() failed in the base layer.
Interface::~Interface() {
    // Said outright rather than left to the node: no touch may reach a forwarder that is going away.
    if (listener_) removeTouchListener(listener_);
}
