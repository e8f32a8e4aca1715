/*
 * Builds a snapshot of the running engine as one Value, read from the engine's singletons and the
 * node tree. Events such as sounds, host calls and log lines are first moved by gatherNew() into
 * member lists, which build() then copies into the dump beside the current state. peek() does
 * these two in that order and keeps the lists; take() empties them afterwards. The static
 * functions work without a StateDump and use no recorded events.
 */
#include "desktop/scenario/StateDump.h"

#include <cmath>
#include <functional>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/bridge/InProcessBridge.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/Inspector.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace desktop {
namespace {

using engine::Value;

// Floats go through number() because widening shows their error: 0.1f would otherwise read
// 0.10000000149.
Value nativeArg(const engine::NativeArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    if (const auto* whole = std::get_if<int>(&arg)) return *whole;
    return StateDump::number(std::get<float>(arg));
}

Value pair(double x, double y) { return Value(Value::Array{StateDump::number(x), StateDump::number(y)}); }

// A node takes touches when it is a touch-enabled widget, or, for other nodes, has an enabled listener.
bool takesTouches(const engine::Node* node) {
    // A widget is judged by its own flags and its listeners are not looked at; a button must be
    // enabled as well as touch-enabled.
    if (const auto* widget = dynamic_cast<const engine::Widget*>(node)) {
        const auto* button = dynamic_cast<const engine::Button*>(node);
        return widget->isTouchEnabled() && (!button || button->isEnabled());
    }
    for (const engine::TouchListener* listener : node->getTouchListeners()) {
        if (listener->isEnabled()) return true;
    }
    return false;
}

}  // namespace

// Infinity and NaN become null. -0.0004 is scaled to -0.4 and rounds to -0, which the comparison
// with 0 turns into plain 0; 1.23456 becomes 1.235.
Value StateDump::number(double value) {
    if (!std::isfinite(value)) return Value();
    double rounded = std::round(value * 1000) / 1000;
    return rounded == 0 ? 0.0 : rounded;
}

Value StateDump::nodeState(const engine::Node* node) {
    Value state = Value::object();
    state.set("visible", node->isVisible());
    state.set("opacity", static_cast<int>(node->getOpacity()));
    state.set("touch", takesTouches(node));
    state.set("pos", pair(node->getPositionX(), node->getPositionY()));
    state.set("rotation", number(node->getRotation()));
    // Equal factors give one number, unequal ones an [x, y] pair, so a reader of "scale" must
    // expect both forms.
    if (node->getScaleX() == node->getScaleY()) {
        state.set("scale", number(node->getScaleX()));
    } else {
        state.set("scale", pair(node->getScaleX(), node->getScaleY()));
    }
    state.set("running", static_cast<int>(node->getNumberOfRunningActions()));
    // Nodes of other kinds get no "text" key at all, which differs from an empty text.
    if (const auto* text = dynamic_cast<const engine::Text*>(node)) {
        state.set("text", text->getString());
    } else if (const auto* button = dynamic_cast<const engine::Button*>(node)) {
        state.set("text", button->getTitleText());
    } else if (const auto* box = dynamic_cast<const engine::EditBox*>(node)) {
        state.set("text", box->getText());
    }
    return state;
}

Value StateDump::namedNodes(const engine::Node* root) {
    Value nodes = Value::object();
    if (!root) return nodes;
    std::set<std::string> seen;
    std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
        for (const engine::Node* child : node->getChildren()) {
            const std::string& name = child->getName();
            // insert() reports false for a name already seen, so the first node met, parent before
            // children, keeps the entry. The walk still goes below unnamed and repeated nodes,
            // whose children may have names of their own. The root itself is not listed.
            if (!name.empty() && seen.insert(name).second) nodes.set(name, nodeState(child));
            visit(child);
        }
    };
    visit(root);
    return nodes;
}

bool StateDump::isBlocked() {
    auto& director = engine::Director::instance();
    engine::Size design = director.getDesignSize();
    // Only this one node is examined: when it does not swallow touches or does not cover the
    // screen, the answer is false whatever lies beneath it.
    engine::Node* node = director.getTouchDispatcher().topmostNodeAt({design.width * 0.5f, design.height * 0.5f});
    if (!node) return false;
    bool swallows = false;
    for (const engine::TouchListener* listener : node->getTouchListeners()) {
        swallows = swallows || (listener->isEnabled() && listener->isSwallowTouches());
    }
    if (const auto* widget = dynamic_cast<const engine::Widget*>(node)) swallows = swallows || widget->isSwallowTouches();
    if (!swallows) return false;
    const engine::Size& size = node->getContentSize();
    engine::Rect box = node->getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    // Two opposite corners are enough for an upright rectangle: one that holds (0, 0) and (width,
    // height) holds every point between them.
    return box.containsPoint({0, 0}) && box.containsPoint({design.width, design.height});
}

void StateDump::recordMessage(const std::string& title, const std::string& message) {
    messages_.push_back(Value(Value::Array{title, message}));
}

// Appends to the lists and never clears them, so repeated peeks add new events behind the earlier
// ones. With other audio or bridge backends the matching list simply gets nothing.
void StateDump::gatherNew() {
    // The game may install a backend of its own: only the recording ones have anything to report.
    if (auto* audio = dynamic_cast<engine::RecordingAudio*>(&engine::Audio::get())) {
        for (const auto& effect : audio->takeEffects()) {
            effects_.push_back(Value(Value::Array{effect.file, number(effect.volume), number(effect.time)}));
        }
    }
    if (auto* bridge = dynamic_cast<engine::InProcessBridge*>(&engine::NativeBridge::get())) {
        for (const auto& call : bridge->takeCalls()) {
            // One flat array per call, method first: a method "play" with arguments 3 and "a"
            // becomes ["play", 3, "a"].
            Value entry(Value::Array{call.method});
            for (const auto& arg : call.args) entry.push(nativeArg(arg));
            host_.push_back(entry);
        }
    }
    for (auto& line : engine::LogBook::takeNew()) log_.push_back(std::move(line));
}

Value StateDump::build() const {
    auto& director = engine::Director::instance();
    auto& audio = engine::Audio::get();
    Value dump = Value::object();
    dump.set("t", number(director.getTotalTime()));
    dump.set("frame", static_cast<int64_t>(director.getFrameCount()));
    dump.set("scene", Value());
    dump.set("transition", director.isInTransition());
    dump.set("blocked", isBlocked());
    Value music = Value::object();
    music.set("file", audio.getMusicFile());
    music.set("playing", audio.isMusicPlaying());
    music.set("volume", number(audio.getMusicVolume()));
    dump.set("music", music);
    dump.set("effects", effects_);
    dump.set("host", host_);
    dump.set("log", log_);
    dump.set("messages", messages_);
    dump.set("nodes", namedNodes(engine::Inspector::nodesRoot()));
    // Merged last so that a game field wins over an engine field of the same key. The named local
    // keeps the fields alive while the loop walks them.
    const Value gameFields = engine::Inspector::collectFields();
    for (const auto& [key, value] : gameFields.asObject()) dump.set(key, value);
    return dump;
}

Value StateDump::peek() {
    // Must come before build(), which is const and sees only what the lists already hold.
    gatherNew();
    return build();
}

Value StateDump::take() {
    Value dump = peek();
    // Cleared only once the dump is built, or these events would appear in no dump.
    effects_.clear();
    host_.clear();
    log_.clear();
    messages_.clear();
    return dump;
}

}  // namespace desktop
