// Layer: a plain node the size of the design area, anchored at its lower-left corner.
// Needs: Node, Director.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;                       // content size = the visible size, anchor (0, 0)
    std::string getDescription() const override;
};

}  // namespace engine
