/*
 * Supplies the root node of a scene tree, which takes the director's design size as its content
 * size once, in init().
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Scene* Scene::create() { return createAndInit<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance().getDesignSize());
    return true;
}

std::string Scene::getDescription() const { return describeAs("Scene"); }

}  // namespace engine
