// Scene: the root of a tree that the director runs. Its content size is the design size.
// Needs: Node, Director.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;                       // content size = the director's design size
    std::string getDescription() const override;
};

}  // namespace engine
