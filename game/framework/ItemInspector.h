// ItemInspector: the inventory's part of the headless runner's dump. Fields: "item_bar" (the looks of
// the six slots and the menu button's turn) and "item_view" (the open close-up: its items, its panel and
// the nodes of its widget). docs/scenarios.md describes them.
// Needs: engine Inspector and Value; ItemManager, ItemListLayer, ItemViewLayer, ItemLayer.
#pragma once

#include "engine/base/Value.h"

namespace engine {
class Node;
}

class ItemInspector {
public:
    static void install();                  // registers the fields above

    static engine::Value itemBar();         // {looks: six of "empty" / "idle" / "selected", menu: {rotation, x}}; null outside play
    static engine::Value itemView();        // the open close-up, or null
    static const char* slotLook(int slot);  // "empty" (hidden), "idle", "selected", or "other" for a mixed look
};
