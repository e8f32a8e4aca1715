/*
 * Turns the present state of the item bar and of the open close-up into values for the inspector's
 * dump. install registers two functions that read the live objects on each call, so nothing is
 * cached between dumps. Each gives an empty value when its object is absent. The slot looks are
 * worked out from colours and opacities, so they report what is drawn, not what the bar has
 * selected.
 */
#include "game/framework/ItemInspector.h"

#include <functional>

#include "engine/platform/Inspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/framework/ItemLayer.h"
#include "game/framework/ItemListLayer.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ItemViewLayer.h"

namespace {

ItemListLayer* currentBar() { return ItemManager::getInstance()->getItemListLayer(); }

// Every named node below `root` by name ({visible, opacity}), the first in tree order for a repeated
// name, as the dump's own "nodes" lists them.
engine::Value namedNodes(engine::Node* root) {
    engine::Value out = engine::Value::object();
    // Keys are paths from the root: a node "door" with a child "knob" gives "door" and
    // "door/knob". It is a std::function because the lambda has to call itself.
    std::function<void(engine::Node*, const std::string&)> walk = [&](engine::Node* node, const std::string& path) {
        for (engine::Node* child : node->getChildren()) {
            // An unnamed node is skipped together with everything below it, named or not.
            if (child->getName().empty()) continue;
            const std::string name = path.empty() ? child->getName() : path + "/" + child->getName();
            if (!out.find(name)) {
                engine::Value state = engine::Value::object();
                state.set("visible", child->isVisible());
                state.set("opacity", static_cast<int>(child->getOpacity()));
                out.set(name, state);
            }
            // The children are walked even when the path was already listed, so a second node of
            // the same name can still add paths that the first lacks.
            walk(child, name);
        }
    };
    if (root) walk(root, "");
    return out;
}

}  // namespace

void ItemInspector::install() {
    engine::Inspector::addField("item_bar", [] { return itemBar(); });
    engine::Inspector::addField("item_view", [] { return itemView(); });
}

// The bar must exist and the slot must lie between 1 and SLOT_COUNT; itemBar sees to both before
// it calls this.
const char* ItemInspector::slotLook(int slot) {
    ItemListLayer* bar = currentBar();
    const engine::Button* button = bar->getSlotButton(slot);
    const engine::ImageView* image = bar->getSlotImage(slot);
    if (!button->isVisible()) return "empty";
    // Colour and opacity must agree. A gray button whose picture has SELECTED_OPACITY matches
    // neither test and is reported as "other".
    if (button->getColor() == engine::Color3B::GRAY && image->getOpacity() == ItemListLayer::IDLE_OPACITY) return "idle";
    if (button->getColor() == engine::Color3B::WHITE && image->getOpacity() == ItemListLayer::SELECTED_OPACITY) {
        return "selected";
    }
    return "other";
}

engine::Value ItemInspector::itemBar() {
    ItemListLayer* bar = currentBar();
    if (!bar) return engine::Value();
    engine::Value looks = engine::Value::array();
    // Slots count from 1 but the array from 0, so slot 1 is the first entry of looks.
    for (int slot = 1; slot <= ItemListLayer::SLOT_COUNT; ++slot) looks.push(slotLook(slot));
    engine::Value menu = engine::Value::object();
    menu.set("rotation", bar->getMenuButton()->getRotation());
    menu.set("x", bar->getMenuButton()->getPositionX());
    engine::Value out = engine::Value::object();
    out.set("looks", looks);
    out.set("menu", menu);
    return out;
}

engine::Value ItemInspector::itemView() {
    ItemViewLayer* view = ItemViewLayer::getOpenView();
    if (!view) return engine::Value();
    engine::Value panel = engine::Value::object();
    panel.set("x", view->getPanel()->getPositionX());
    panel.set("y", view->getPanel()->getPositionY());
    panel.set("scale", view->getPanel()->getScale());
    panel.set("opacity", static_cast<int>(view->getPanel()->getOpacity()));
    engine::Value out = engine::Value::object();
    out.set("item", view->getItemType());
    out.set("shown", view->getShownItemType());
    out.set("closing", view->isClosing());
    // The flight target is read only while the view is closing; otherwise the key is still
    // written, with an empty value, so the dump keeps the same shape.
    if (view->isClosing()) {
        out.set("target", engine::Value::Array{view->getFlightTarget().x, view->getFlightTarget().y});
    } else {
        out.set("target", engine::Value());
    }
    const auto* picture = dynamic_cast<const engine::ImageView*>(view->getWidget());
    out.set("picture", picture ? picture->getPicture() : std::string());
    out.set("panel", panel);
    // An ItemLayer is also an ImageView, so an interactive close-up passes both casts. A plain
    // picture passes only the first and gets an empty nodes object, as does a close-up without a
    // scene file.
    const auto* layer = dynamic_cast<const ItemLayer*>(view->getWidget());
    out.set("nodes", namedNodes(layer ? layer->getRoot() : nullptr));
    return out;
}
