/*
 * Draws a colour fill and then a picture over the same box, as a backdrop for child nodes.
 */
#include "engine/ui/Panel.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Tint.h"

namespace engine {

Panel* Panel::create() { return createAndInit<Panel>(); }

bool Panel::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void Panel::setFillColor(const Color4B& color) { fill_ = color; }

void Panel::setBackgroundPicture(const std::string& picture) { picture_.load(picture); }

void Panel::draw(DrawList& list, const Affine& world) {
    const Rect box({0, 0}, getContentSize());
    const Color4B fill = Tint::apply(fill_, *this);
    // Alpha is tested after tinting, so a panel faded to opacity 0 skips the fill as well as one
    // whose own colour is transparent.
    if (fill.a > 0 && box.size.width > 0 && box.size.height > 0) list.fill(world, box, fill);
    picture_.draw(list, world, box.size, Tint::of(*this));
}

std::string Panel::getDescription() const { return describeAs("Panel"); }

}  // namespace engine
