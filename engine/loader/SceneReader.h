// SceneReader: builds a node tree from a scene file (JSON text under the game's ".csb" names).
// Needs: FileSystem, Value, every node and widget type.
//
// One object per node: "type" (Node, Layer, Sprite, Image, Button, Text, Panel, Particle), "name",
// "tag", "pos", "anchor" (default [0.5, 0.5] for widgets and sprites, [0, 0] for nodes and layers),
// "size", "scale" (a number or [sx, sy]), "rotation", "opacity", "visible", "z", "globalZ", "color",
// "touch", "swallow", "image", "pressed", "disabled", "title", "titleSize", "titleColor", "text",
// "fontSize", "area", "align", "fill", "particle", "children". Every node built from a file cascades
// opacity and colour to its children. An unknown type or key is logged (naming the file and the node)
// and the rest still loads; a missing or unparsable file is logged and gives an empty node.
#pragma once

#include <string>

namespace engine {

class Node;

class SceneReader {
public:
    static Node* load(const std::string& fileName);                     // autoreleased; never null
    static Node* loadFromText(const std::string& json, const std::string& nameForLog);
};

}  // namespace engine
