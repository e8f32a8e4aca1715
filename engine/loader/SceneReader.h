// SceneReader: builds a node tree from a scene file (JSON text under the game's ".csb" names).
// Needs: FileSystem, Value, every node and widget type.
//
// One object per node: "type" (Node, Layer, Sprite, Image, Button, Text, Panel, Particle), "name",
// "tag", "pos", "anchor", "size", "scale" (a number or [sx, sy]), "rotation" (degrees clockwise),
// "opacity" (0 to 255), "visible", "z" (local z-order), "globalZ", "color" (the node tint [r, g, b]),
// "touch" (widgets: touch enabled), "swallow" (widgets), "image" (the picture of a Sprite or an Image,
// a Button's normal picture, a Panel's background, a Particle's texture), "pressed" and "disabled"
// (Button pictures), "title", "titleSize", "titleColor" (Button), "text", "fontSize", "area" [w, h],
// "align" ("left", "center", "right") (Text), "fill" (a Panel's [r, g, b, a]), "particle" (a
// Particle's emitter settings, see ParticleEmitter.h), "children" (an array of node objects).
//
// Anchors: a node without "anchor" gets [0.5, 0.5] when it is a Sprite, an Image, a Button, a Text, a
// Panel or a Particle, and [0, 0] when it is a Node or a Layer. (Panels made in code keep (0, 0); in
// files they follow the widget rule.)
// Every node built from a file cascades opacity and colour to its children (nodes made in code do not).
//
// Bad data never stops a load; each fault is one log line naming the file and the node: an unknown type
// (a plain Node is built in its place and its children still load), an unknown key, a key that does not
// apply to the node's type, a value of the wrong shape (the key is skipped). A missing or unparsable
// file is logged and gives an empty node.
//
// A file is read and parsed once and kept, by its path, for the run: later loads build from memory
// while the file's size and modification time are unchanged (a changed file is read again).
#pragma once

#include <string>

namespace engine {

class Node;

class SceneReader {
public:
    static Node* load(const std::string& fileName);                     // autoreleased; never null
    static Node* loadFromText(const std::string& json, const std::string& nameForLog);   // same, from text
    static void forgetParsedFiles();                                    // tests; also frees the memory
    static constexpr int kMaxDepth = 64;                                // deeper children are logged and skipped
};

}  // namespace engine
