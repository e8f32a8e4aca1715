// Tint: the colour a node draws with, its own base colour times the node's displayed tint and opacity
// (which already include what cascading ancestors give it).
// Needs: Node.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Node;

class Tint {
public:
    static Color4B of(const Node& node);                            // displayed tint with displayed opacity
    static Color4B apply(const Color4B& base, const Node& node);    // base × displayed tint and opacity
    static Color4B apply(const Color3B& base, const Node& node);    // an opaque base
};

}  // namespace engine
