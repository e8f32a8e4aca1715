// NodePath: finds a node of the running scene by a script's PATH and gives the point a tap aims at.
// Needs: Node (its walk of the visible tree in drawing order).
//
// A PATH is a node name, or names joined by "/": the first is any visible node of the scene (matched by
// name anywhere in the tree), each later one a direct child of the node before; "#N" in place of a name
// is a node with tag N. Only visible nodes (this node and every ancestor) match. When several nodes
// match, the one drawn last (the topmost) wins.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace desktop {

class NodePath {
public:
    // The topmost visible match under `root`, or null with the reason in `reason`.
    static engine::Node* resolve(engine::Node* root, const std::string& path, std::string* reason);

    // Every visible match, in tree order (depth first, children in drawing order).
    static std::vector<engine::Node*> matches(engine::Node* root, const std::string& path, std::string* reason);

    // The centre of the node's content box, in world space, which is design points.
    static engine::Vec2 centreOf(const engine::Node* node);

    // Of several nodes under `root` (in tree order), the one drawn last.
    static engine::Node* topmost(engine::Node* root, const std::vector<engine::Node*>& nodes);
};

}  // namespace desktop
