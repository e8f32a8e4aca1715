// Menu: a node holding image items; a tap (down and up on the same item) activates the item's callback.
// The menu has no size of its own: items are placed relative to the menu's position. It claims and
// swallows touches that begin on one of its enabled, visible items; the item looks selected while the
// touch is over it, and activates when the touch is released over it.
// Needs: Node, TouchListener, MenuItemImage.
#pragma once

#include <initializer_list>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/TouchBinding.h"

namespace engine {

class Menu : public Node {
public:
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    bool init() override;
    void addItem(MenuItemImage* item);                          // a child, placed relative to the menu
    MenuItemImage* itemAt(const Vec2& worldPoint) const;       // the topmost enabled, visible item there
    void onEnter() override;                                    // re-attaches the listener a cleanup dropped
    std::string getDescription() const override;

    Menu();
    ~Menu() override;

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    TouchBinding<Menu> binding_;
    RefPtr<MenuItemImage> tracked_;                             // the item the touch began on
};

}  // namespace engine
