// DrawList: the frame as a flat list of drawing commands in design points, built by the director's visit
// of the scene tree and consumed by a Renderer. Commands are sorted by global z-order, stable in tree
// order, which is also the order touch dispatch reverses.
// Needs: Geometry, Texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;

struct DrawCommand {
    enum class Kind { Texture, Fill, Segment, Dot };
    Kind kind = Kind::Fill;
    Affine world;                   // node space to design space
    RefPtr<Texture> texture;        // Texture: the picture
    Rect source;                    // Texture: the region of the picture, in pixels (top-left origin)
    Rect dest;                      // Texture, Fill: the rectangle in node space
    Vec2 from, to;                  // Segment: ends; Dot: centre in `from`
    float radius = 0;               // Segment, Dot
    Color4B color;                  // Texture: modulation (tint and opacity); others: the colour
    float globalZ = 0;
    uint32_t order = 0;             // visit order
    const Node* node = nullptr;     // who drew it (dumps and debug only; never dereferenced by renderers)

    // The same kind, place, shape and colour; with the same picture it draws the same pixels.
    bool samePlacementAs(const DrawCommand& other) const;
};

class DrawList {
public:
    // Called by nodes from Node::draw.
    void texture(const Affine& world, Texture* texture, const Rect& sourcePixels, const Rect& dest,
                 const Color4B& modulate);
    void fill(const Affine& world, const Rect& rect, const Color4B& color);
    void segment(const Affine& world, Vec2 from, Vec2 to, float radius, const Color4B& color);
    void dot(const Affine& world, Vec2 centre, float radius, const Color4B& color);

    // Called by the director's visit.
    void beginNode(const Node* node, float globalZ);   // following commands belong to this node
    void sort();                                        // stable by global z-order
    void clear();
    bool sameAs(const DrawList& other) const;           // the same pictures in the same places (redraw test)
    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<const Node*>& visitOrder() const { return visitOrder_; }  // nodes in drawing order

private:
    DrawCommand& next(DrawCommand::Kind kind, const Affine& world);
    std::vector<DrawCommand> commands_;
    std::vector<const Node*> visitOrder_;
    const Node* node_ = nullptr;
    float globalZ_ = 0;
    uint32_t order_ = 0;
};

}  // namespace engine
