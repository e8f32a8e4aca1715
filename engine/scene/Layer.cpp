/*
 * Builds a full-screen node; its size is copied from the director once in init(), so later changes
 * there don't reach it.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() { return createAndInit<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0, 0});
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

std::string Layer::getDescription() const { return describeAs("Layer"); }

}  // namespace engine
