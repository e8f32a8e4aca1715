// ValueShapes: reads the small shapes of scene and particle files out of values: points and sizes
// ([x, y]), colours ([r, g, b] or [r, g, b, a], 0 to 255). Each gives nothing when the value has another
// shape, so the caller can name the bad key in its log line.
// Needs: Value, Geometry.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace engine {

class ValueShapes {
public:
    static std::optional<float> number(const Value& v);     // a finite number
    static std::optional<Vec2> vec2(const Value& v);        // [x, y]
    static std::optional<Size> size(const Value& v);        // [w, h], neither negative
    static std::optional<Color3B> color3(const Value& v);   // [r, g, b], each clamped to 0..255
    static std::optional<Color4B> color4(const Value& v);   // [r, g, b] (opaque) or [r, g, b, a]
};

}  // namespace engine
