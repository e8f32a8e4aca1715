/*
 * Turns touches into item activations. The binding routes touch events to the four handlers; a
 * touch is claimed only if it begins on a usable item, which tracked_ then holds until the touch
 * ends or is cancelled. itemAt() answers the hit test at every stage.
 */
#include "engine/ui/Menu.h"

#include "engine/input/Touch.h"
#include "engine/ui/Widget.h"

namespace engine {

Menu::Menu()
    : binding_(this, &Menu::onTouchBegan, &Menu::onTouchMoved, &Menu::onTouchEnded, &Menu::onTouchCancelled) {}

Menu::~Menu() = default;

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) {
    Menu* menu = createAndInit<Menu>();
    if (!menu) return nullptr;
    for (MenuItemImage* item : items)
        if (item) menu->addItem(item);
    return menu;
}

bool Menu::init() {
    if (!Node::init()) return false;
    binding_.attach();
    return true;
}

void Menu::onEnter() {
    binding_.attach();
    Node::onEnter();
}

void Menu::addItem(MenuItemImage* item) { addChild(item); }

MenuItemImage* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Walking the children backwards lets the later one win where items overlap; children that are
    // not image items are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isVisible() && item->isEnabled() && Widget::boxContains(*item, worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!isVisibleInTree()) return false;
    MenuItemImage* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracked_ = item;
    item->setSelected(true);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    // Sliding off the item clears its pressed look and sliding back restores it, but sliding onto
    // another item does not select that one.
    if (tracked_) tracked_->setSelected(itemAt(touch->getLocation()) == tracked_.get());
}

void Menu::onTouchEnded(Touch* touch) {
    RefPtr<MenuItemImage> item = std::move(tracked_);
    if (!item) return;
    item->setSelected(false);
    // The hit test is repeated at release, so an item hidden or disabled during the touch is not
    // activated.
    if (itemAt(touch->getLocation()) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    RefPtr<MenuItemImage> item = std::move(tracked_);
    if (item) item->setSelected(false);
}

std::string Menu::getDescription() const { return describeAs("Menu"); }

}  // namespace engine
