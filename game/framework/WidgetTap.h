// WidgetTap: the tap wiring of the screens outside play (title, clear scene): the widget's touch-ended
// event (down and up on the widget) calls the callback. Unlike BaseLayer::setWidgetEvent it does not
// look at the memo-pad flag, which belongs to play.
// Needs: engine Widget.
#pragma once

#include <functional>

namespace engine {
class Widget;
}

class WidgetTap {
public:
    // Replaces the widget's handler; a null widget is left alone.
    static void onTap(engine::Widget* widget, std::function<void()> callback);
};
