/*
 * A layer filled with one colour over its whole content size. The colour is split on creation into
 * the node's colour and opacity, and put together again from the displayed values at each draw, so
 * later changes to either show in the fill.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"

namespace engine {

ColorLayer* ColorLayer::create(const Color4B& color) {
    auto* layer = new ColorLayer();
    if (!layer->initWithColor(color)) {
        // Not yet autoreleased at this point, so it is deleted directly; doing both would free it
        // twice.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    auto* layer = new ColorLayer();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ColorLayer::init() { return initWithColor(Color4B::TRANSPARENT_BLACK); }

bool ColorLayer::initWithColor(const Color4B& color) {
    // Read once, at creation: this class does not follow later changes of the visible size.
    const Size visible = Director::instance().getVisibleSize();
    return initWithColor(color, visible.width, visible.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize({width, height});
    // The alpha is the opacity, so that fading the layer fades its fill.
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

Color4B ColorLayer::getFillColor() const {
    const Color3B tint = getDisplayedColor();
    return {tint.r, tint.g, tint.b, getDisplayedOpacity()};
}

void ColorLayer::draw(DrawList& list, const Affine& world) {
    const Color4B fill = getFillColor();
    if (fill.a == 0) return;  // a transparent layer (an input blocker) draws nothing
    const Size size = getContentSize();
    // The rectangle starts at the node's own origin; `world` places it.
    list.fill(world, {0, 0, size.width, size.height}, fill);
}

std::string ColorLayer::getDescription() const { return describeAs("ColorLayer"); }

}  // namespace engine
