// Menu: a node holding image items; a tap (down and up on the same item) activates the item's callback.
// The menu has no size of its own: items are placed relative to the menu's position. It claims and
// swallows touches that begin on one of its enabled items.
// Needs: Node, TouchListener, MenuItemImage.
#pragma once

#include <initializer_list>

#include "engine/scene/Node.h"

namespace engine {

class MenuItemImage;

class Menu : public Node {
public:
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    bool init() override;
    void addItem(MenuItemImage* item);
    MenuItemImage* itemAt(const Vec2& worldPoint) const;       // the topmost enabled, visible item there
    std::string getDescription() const override;

protected:
    Menu() = default;

private:
    MenuItemImage* tracked_ = nullptr;
};

}  // namespace engine
