// DrawNode: a node that draws line segments (with round ends) and dots, in its own space. The pens'
// colours are multiplied by the node's displayed tint and opacity, so a fade acts on the drawing.
// Needs: Node, DrawList.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);   // round ends
    void drawDot(const Vec2& centre, float radius, const Color4F& color);   // a filled circle
    void clear();                       // forgets every shape
    float getLineWidth() const { return lineWidth_; }           // the default line width, 1
    size_t getShapeCount() const { return shapes_.size(); }
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

private:
    struct Shape {
        bool dot;
        Vec2 from, to;
        float radius;
        Color4F color;
    };
    std::vector<Shape> shapes_;
    float lineWidth_ = 1;
};

}  // namespace engine
