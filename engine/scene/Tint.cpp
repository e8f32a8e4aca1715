/*
 * Multiplies a base colour, channel by channel, by a node's displayed colour and opacity.
 */
#include "engine/scene/Tint.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Adding 127 rounds to the nearest step instead of down: 128 times 127 gives 16383 / 255 = 64, not
// 63.
uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

Color4B Tint::of(const Node& node) { return apply(Color4B::WHITE, node); }

Color4B Tint::apply(const Color4B& base, const Node& node) {
    const Color3B tint = node.getDisplayedColor();
    return {times(base.r, tint.r), times(base.g, tint.g), times(base.b, tint.b),
            times(base.a, node.getDisplayedOpacity())};
}

Color4B Tint::apply(const Color3B& base, const Node& node) { return apply(Color4B{base.r, base.g, base.b, 255}, node); }

}  // namespace engine
