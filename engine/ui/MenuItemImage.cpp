/*
 * Pairs two pictures with a callback for use in a menu. The menu's touch handlers set the selected
 * flag, which draw() reads to choose the picture, and call activate() on release.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Ref.h"
#include "engine/scene/Tint.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    MenuItemImage* item = createAndInit<MenuItemImage>();
    if (!item) return nullptr;
    item->normal_.load(normal);
    item->selectedPicture_.load(selected);
    item->callback_ = std::move(callback);
    // The normal picture alone sets the size; a selected picture of other proportions is stretched
    // over the same box.
    item->setContentSize(item->normal_.size());
    return item;
}

bool MenuItemImage::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// The enabled flag is not checked here: Menu filters out disabled items in itemAt(), and a direct
// call runs the callback regardless.
void MenuItemImage::activate() {
    if (!callback_) return;
    // The callback may remove the item (or its menu) and replace itself: keep both alive until it returns.
    RefPtr<MenuItemImage> keep(this);
    Callback callback = callback_;
    callback(this);
}

void MenuItemImage::draw(DrawList& list, const Affine& world) {
    const StretchedPicture& shown = selected_ && !selectedPicture_.empty() ? selectedPicture_ : normal_;
    shown.draw(list, world, getContentSize(), Tint::of(*this));
}

std::string MenuItemImage::getDescription() const { return describeAs("MenuItemImage"); }

}  // namespace engine
