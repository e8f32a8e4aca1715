/*
 * Turns parsed values into engine shapes by testing the whole shape first and converting
 * afterwards, so a caller gets either a complete result or nullopt. The array readers share one
 * test of length and element type; colour channels out of range are clamped, while a negative size
 * is refused.
 */
#include "engine/loader/ValueShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// All elements numbers, and between `least` and `most` of them.
bool numbers(const Value& v, size_t least, size_t most) {
    if (!v.isArray() || v.size() < least || v.size() > most) return false;
    return std::all_of(v.asArray().begin(), v.asArray().end(), [](const Value& e) { return e.isNumber(); });
}

uint8_t channel(const Value& v) { return static_cast<uint8_t>(std::lround(std::clamp(v.asNumber(), 0.0, 255.0))); }

float at(const Value& v, size_t i) { return static_cast<float>(v[i].asNumber()); }

}  // namespace

std::optional<float> ValueShapes::number(const Value& v) {
    if (!v.isNumber() || !std::isfinite(v.asNumber())) return std::nullopt;
    return static_cast<float>(v.asNumber());
}

std::optional<Vec2> ValueShapes::vec2(const Value& v) {
    if (!numbers(v, 2, 2)) return std::nullopt;
    return Vec2(at(v, 0), at(v, 1));
}

std::optional<Size> ValueShapes::size(const Value& v) {
    // The order matters: at() reads the elements only once numbers() has accepted them.
    if (!numbers(v, 2, 2) || at(v, 0) < 0 || at(v, 1) < 0) return std::nullopt;
    return Size(at(v, 0), at(v, 1));
}

std::optional<Color3B> ValueShapes::color3(const Value& v) {
    if (!numbers(v, 3, 3)) return std::nullopt;
    return Color3B{channel(v[0]), channel(v[1]), channel(v[2])};
}

std::optional<Color4B> ValueShapes::color4(const Value& v) {
    if (!numbers(v, 3, 4)) return std::nullopt;
    return Color4B{channel(v[0]), channel(v[1]), channel(v[2]), v.size() == 4 ? channel(v[3]) : uint8_t{255}};
}

}  // namespace engine
