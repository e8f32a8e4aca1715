/*
 * Does the arithmetic behind the plain value types: distances, rectangle tests, colour conversion
 * and affine transforms. Transforms are built singly, chained with operator* and then applied to
 * points or rectangles; no call changes its operands.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::GRAY{128, 128, 128};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT_BLACK{0, 0, 0, 0};

float Vec2::length() const { return std::sqrt(x * x + y * y); }
float Vec2::distance(Vec2 o) const { return (*this - o).length(); }

bool Rect::containsPoint(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }

Rect Rect::unionWith(const Rect& o) const {
    float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
    float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

// Channels outside 0..1 are clamped before scaling, as a byte would wrap. 0.5 gives 127.5, rounded
// to 128.
Color4B Color4F::toBytes() const {
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

Affine Affine::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
Affine Affine::scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

Affine Affine::rotationClockwise(float degrees) {
    // Clockwise on screen with y up: a positive angle turns +x towards -y.
    const double radians = -degrees * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
    return {c, s, -s, c, 0, 0};
}

// The right operand acts first: translation(10, 0) * scaling(2, 2) takes x = 1 to 12, the reverse
// order to 22.
Affine Affine::operator*(const Affine& in) const {
    return {a * in.a + c * in.b,  b * in.a + d * in.b,  a * in.c + c * in.d,
            b * in.c + d * in.d,  a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

Vec2 Affine::apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A flattening transform, such as scaling(0, 1), has no inverse; the check also keeps the
    // divisions below from blowing up.
    if (std::fabs(det) < 1e-12f) return identity();
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Rotation can make any corner the outermost, so all four are tried. A 2 by 1 rectangle at the
// origin turned 90 degrees clockwise gives origin (0, -2), size 1 by 2.
Rect Affine::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                       apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
