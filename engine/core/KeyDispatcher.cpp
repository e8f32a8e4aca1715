/*
 * Hands a host's key to the installed handler only while the loop runs, no transition is under way
 * and no touch is down, and converts keys to and from text through two parallel tables.
 */
#include "engine/core/KeyDispatcher.h"

#include <iterator>

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {
namespace {

constexpr Key kKeys[] = {Key::Back, Key::Left, Key::Right, Key::Confirm};
// In the enumerator order of Key, since nameOf indexes by enum value: Key::Right is 2 and gives
// "right".
constexpr const char* kNames[] = {"back", "left", "right", "confirm"};
static_assert(std::size(kKeys) == std::size(kNames));

}  // namespace

bool KeyDispatcher::keyPressed(Key key) {
    Director& director = Director::instance();
    if (!handler_ || !director.isAnimating() || director.isInTransition()) return false;
    if (director.getTouchDispatcher().isTouchDown()) return false;
    // The handler may replace itself (a new run); it is held for the call.
    Handler handler = handler_;
    return handler(key);
}

const char* KeyDispatcher::nameOf(Key key) { return kNames[static_cast<int>(key)]; }

std::optional<Key> KeyDispatcher::fromName(const std::string& name) {
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        if (name == kNames[i]) return kKeys[i];
    }
    return std::nullopt;
}

}  // namespace engine
