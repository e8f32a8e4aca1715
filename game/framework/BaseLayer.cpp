#include "game/framework/BaseLayer.h"

#include "engine/ui/Widget.h"
#include "game/framework/GameManager.h"

BaseLayer* BaseLayer::create() { return create(engine::Color4B::TRANSPARENT_BLACK); }

BaseLayer* BaseLayer::create(const engine::Color4B& color) { return engine::createAndInit<BaseLayer>(color); }

bool BaseLayer::init(const engine::Color4B& color) {
    if (!engine::ColorLayer::initWithColor(color)) return false;
    listener_ = engine::TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener_->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    listener_->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    addTouchListener(listener_);
    return true;
}

bool BaseLayer::onTouchBegan(engine::Touch* touch) {
    // The screen point against the box in the parent's space, unconverted: for the full-screen layers
    // placed directly in a scene the two spaces coincide, and views rely on exactly this comparison.
    return getBoundingBox().containsPoint(touch->getLocation());
}

void BaseLayer::setSwallowTouches(bool swallow) {
    if (listener_) listener_->setSwallowTouches(swallow);
}

void BaseLayer::setWidgetEvent(engine::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->addTouchEventListener([callback](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED || GameManager::isTouch) return;
        if (callback) callback();
    });
}
