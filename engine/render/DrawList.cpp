/*
 * Records what nodes draw in a frame as a flat list that can be sorted and compared with another.
 * beginNode sets the node and z-order that next stamps on the commands after it, so it must come
 * before that node's drawing calls. sort runs once the visit is done, and clear resets the list
 * for reuse.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {

bool sameAffine(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

}  // namespace

// texture, order and node are left out, so the same shape drawn by another node still matches.
bool DrawCommand::samePlacementAs(const DrawCommand& b) const {
    return kind == b.kind && sameAffine(world, b.world) && source == b.source && dest == b.dest && from == b.from &&
           to == b.to && radius == b.radius && color == b.color && globalZ == b.globalZ;
}

// The reference is good until the next command is added, since the vector may then move its
// elements; callers fill it in at once.
DrawCommand& DrawList::next(DrawCommand::Kind kind, const Affine& world) {
    DrawCommand& command = commands_.emplace_back();
    command.kind = kind;
    command.world = world;
    command.globalZ = globalZ_;
    command.order = order_++;
    command.node = node_;
    return command;
}

void DrawList::texture(const Affine& world, Texture* texture, const Rect& sourcePixels, const Rect& dest,
                       const Color4B& modulate) {
    DrawCommand& command = next(DrawCommand::Kind::Texture, world);
    command.texture = texture;
    command.source = sourcePixels;
    command.dest = dest;
    command.color = modulate;
}

void DrawList::fill(const Affine& world, const Rect& rect, const Color4B& color) {
    DrawCommand& command = next(DrawCommand::Kind::Fill, world);
    command.dest = rect;
    command.color = color;
}

void DrawList::segment(const Affine& world, Vec2 from, Vec2 to, float radius, const Color4B& color) {
    DrawCommand& command = next(DrawCommand::Kind::Segment, world);
    command.from = from;
    command.to = to;
    command.radius = radius;
    command.color = color;
}

void DrawList::dot(const Affine& world, Vec2 centre, float radius, const Color4B& color) {
    DrawCommand& command = next(DrawCommand::Kind::Dot, world);
    command.from = centre;
    command.radius = radius;
    command.color = color;
}

// A node is listed even if it draws nothing; a null node changes the stamp but is not listed.
void DrawList::beginNode(const Node* node, float globalZ) {
    node_ = node;
    globalZ_ = globalZ;
    if (node) visitOrder_.push_back(node);
}

// With A at z 0, B at 1 and C at 0, visited in that order, the result is A, C, B. The second sort
// asks the nodes themselves, so they must still be alive.
void DrawList::sort() {
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; });
    std::stable_sort(visitOrder_.begin(), visitOrder_.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
}

void DrawList::clear() {
    commands_.clear();
    visitOrder_.clear();
    node_ = nullptr;
    globalZ_ = 0;
    order_ = 0;
}

// Compares position by position, so both lists should be sorted; lists of different length are
// unequal. Pictures match by pointer, not by content.
bool DrawList::sameAs(const DrawList& other) const {
    return std::equal(commands_.begin(), commands_.end(), other.commands_.begin(), other.commands_.end(),
                      [](const DrawCommand& a, const DrawCommand& b) {
                          return a.texture == b.texture.get() && a.samePlacementAs(b);
                      });
}

}  // namespace engine
