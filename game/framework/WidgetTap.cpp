/*
 * Passes a widget's ENDED touches to a callback the listener owns; with an empty callback the tap
 * does nothing.
 */
#include "game/framework/WidgetTap.h"

#include "engine/ui/Widget.h"

void WidgetTap::onTap(engine::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->addTouchEventListener([callback = std::move(callback)](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED && callback) callback();
    });
}
