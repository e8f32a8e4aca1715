/*
 * Stores shapes in the order they were added and replays them on every draw(), so a drawing made
 * once stays until clear() drops it.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Tint.h"

namespace engine {

DrawNode* DrawNode::create() { return createAndInit<DrawNode>(); }

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    shapes_.push_back({false, from, to, radius, color});
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    // A dot has no second end, so centre fills both points and draw() reads only the first.
    shapes_.push_back({true, centre, centre, radius, color});
}

void DrawNode::clear() { shapes_.clear(); }

void DrawNode::draw(DrawList& list, const Affine& world) {
    for (const Shape& shape : shapes_) {
        // Tinted at draw time, so a later fade also reaches shapes already stored.
        const Color4B color = Tint::apply(shape.color.toBytes(), *this);
        if (color.a == 0) continue;
        if (shape.dot)
            list.dot(world, shape.from, shape.radius, color);
        else
            list.segment(world, shape.from, shape.to, shape.radius, color);
    }
}

std::string DrawNode::getDescription() const { return describeAs("DrawNode"); }

}  // namespace engine
