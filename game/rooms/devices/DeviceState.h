// DeviceState: the few facts of the records the devices read (an item got, used or selected), and the
// node helpers they share: a picture whose opacity is its state, and timed steps built from a list.
// Needs: ItemManager, engine actions.
#pragma once

#include <functional>
#include <initializer_list>

namespace engine {
class FiniteTimeAction;
class Node;
}

class DeviceState {
public:
    static bool got(int item);                          // picked up
    static bool used(int item);                         // spent on something
    static int selected();                              // the item chosen in the bar, NONE when none
    static bool isSelected(int item) { return selected() == item; }   // that item is chosen

    static void setOpaque(engine::Node* node, bool opaque);     // opacity 255 or 0
    // The steps one after another; a null step (wait(0)) is left out, so a table of delays may hold zeros.
    static engine::FiniteTimeAction* steps(std::initializer_list<engine::FiniteTimeAction*> list);
    static engine::FiniteTimeAction* wait(float seconds);       // a delay; null for none
    static engine::FiniteTimeAction* call(std::function<void()> callback);   // a step that calls back
};
