/*
 * Keeps a button stretched over the whole design screen, measured in its parent's coordinates.
 * Entering the scene fits it at once and schedules an update that repeats the fit, so the parent
 * may slide or scale meanwhile. The require template and add share the helpers that set the
 * z-order and log the fallback.
 */
#include "game/framework/WayBack.h"

#include <cassert>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace {
// Beneath (above) every node a scene file gives the parent.
constexpr int kBeneathEverything = -100000;
constexpr int kAboveEverything = 100000;
}  // namespace

WayBack* WayBack::create() { return engine::createAndInit<WayBack>(); }

bool WayBack::init() {
    if (!engine::Button::init()) return false;
    // coverScreen positions the lower left corner, so the anchor must be there; a centred one
    // would shift the cover by half its size.
    setAnchorPoint({0, 0});
    return true;
}

void WayBack::onEnter() {
    engine::Button::onEnter();
    coverScreen();
    scheduleUpdate();
}

void WayBack::update(float) { coverScreen(); }

void WayBack::coverScreen() {
    engine::Node* parent = getParent();
    if (!parent) return;
    const engine::Size screen = engine::Director::instance().getDesignSize();
    // For example, an unscaled parent at (100, 50) on a 640 by 960 screen gives low (-100, -50),
    // high (540, 910).
    const engine::Vec2 low = parent->convertToNodeSpace({0, 0});
    const engine::Vec2 high = parent->convertToNodeSpace({screen.width, screen.height});
    // A parent scaled to nothing (a panel springing open) has no screen to cover yet.
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y)) return;
    setPosition(low);
    setContentSize({high.x - low.x, high.y - low.y});
}

WayBack* WayBack::add(engine::Node* parent, const std::string& file, const std::string& name, Place place) {
    assert(parent && "WayBack::add needs the node the way out goes on");
    WayBack* standIn = create();
    placeStandIn(standIn, place);
    parent->addChild(standIn);
    reportStandIn(file, name);
    return standIn;
}

void WayBack::placeStandIn(engine::Node* standIn, Place place) {
    standIn->setLocalZOrder(place == ON_TOP ? kAboveEverything : kBeneathEverything);
}

void WayBack::reportStandIn(const std::string& file, const std::string& name) {
    engine::log("%s: without '%s', a tap anywhere else does what it would", file.c_str(), name.c_str());
}
