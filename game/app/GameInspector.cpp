/*
 * Answers questions about the running game for the engine's inspector. install() hands over one
 * callback per field, so each value is worked out from the live scene, touch dispatcher and stored
 * settings when it is asked for, and nothing is cached here. The overlay list and the blocked test
 * share coversScreen(), which decides whether a layer counts as full-screen.
 */
#include "game/app/GameInspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Settings.h"
#include "game/aids/AidsInspector.h"
#include "game/aids/MemoInspector.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/data/DataManager.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/ItemInspector.h"
#include "game/framework/ObjectLayer.h"
#include "game/scenes/PlayInspector.h"
#include "game/scenes/StoryInspector.h"

namespace {

engine::Value toValue(const std::vector<std::string>& texts) {
    engine::Value list = engine::Value::array();
    for (const std::string& text : texts) list.push(text);
    return list;
}

// An overlay is a layer of the game's own kind over the play area. Plain BaseLayers are the input
// blockers and the curtain ("blocked" tells about those); views, even a full-screen one such as the
// opening, are the play scene's stack and listed as such.
bool isOverlay(const engine::Node& node) {
    const auto* layer = dynamic_cast<const BaseLayer*>(&node);
    // The typeid test compares the exact class, so a plain BaseLayer drops out while a class
    // derived from it, such as TutorialLayer, stays in. A dynamic_cast alone could not tell the
    // two apart. The size test comes last and leaves out small panels.
    return layer && typeid(node) != typeid(BaseLayer) && !dynamic_cast<const ObjectLayer*>(&node) &&
           GameInspector::coversScreen(node);
}

// A layer inside another BaseLayer belongs to that one and is not listed separately.
bool insideBaseLayer(const engine::Node& node, const engine::Node* content) {
    // The walk starts at the parent, so the node itself does not count, and stops at the content
    // layer or at the top of the tree.
    for (const engine::Node* up = node.getParent(); up && up != content; up = up->getParent()) {
        if (dynamic_cast<const BaseLayer*>(up)) return true;
    }
    return false;
}

}  // namespace

void GameInspector::install() {
    engine::Inspector::addField("scene", [] { return scene(); });
    engine::Inspector::addField("overlays", [] { return toValue(overlays()); });
    engine::Inspector::addField("blocked", [] { return engine::Value(blocked()); });
    engine::Inspector::addField("settings", [] { return settings(); });
    PlayInspector::install();
    ItemInspector::install();
    MemoInspector::install();
    AidsInspector::install();
    StoryInspector::install();
}

engine::Value GameInspector::scene() {
    SceneManager* scenes = SceneManager::getInstance();
    // Without this test the dump would say "TITLE" before any scene is built, since that is the
    // manager's initial type.
    if (!scenes->getCurrentScene()) return engine::Value();
    return engine::Value(SceneManager::typeName(scenes->getCurrentType()));
}

std::vector<std::string> GameInspector::overlays() {
    std::vector<std::string> names;
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    // No scene gives an empty list, not null as in scene().
    if (!content) return names;
    content->visitVisible([&](engine::Node& node, const engine::Affine&) {
        if (&node != content && isOverlay(node) && !insideBaseLayer(node, content)) names.push_back(className(node));
    });
    return names;
}

// Looks only at the topmost node at one point, the centre: (320, 568) in a 640 x 1136 design. When
// that node is not a full-screen BaseLayer the answer is false, even if a blocker lies beneath it.
// The cast also turns a null node into false.
bool GameInspector::blocked() {
    auto& director = engine::Director::instance();
    const engine::Size design = director.getDesignSize();
    engine::Node* node = director.getTouchDispatcher().topmostNodeAt({design.width * 0.5f, design.height * 0.5f});
    if (!dynamic_cast<BaseLayer*>(node) || !coversScreen(*node)) return false;
    for (const engine::TouchListener* listener : node->getTouchListeners()) {
        // One enabled, swallowing listener is enough; a listener that does not swallow lets the
        // touch travel on.
        if (listener->isEnabled() && listener->isSwallowTouches()) return true;
    }
    return false;
}

engine::Value GameInspector::settings() {
    const auto& stored = engine::Settings::instance().all();
    engine::Value out = engine::Value::object();
    for (const char* key : DataManager::KEYS) {
        auto found = stored.find(key);
        if (found == stored.end()) {
            out.set(key, engine::Value());
        } else if (const bool* flag = std::get_if<bool>(&found->second)) {
            out.set(key, *flag);
        } else {
            // Whatever is not a bool must be an int here: std::get throws on any other type, so a
            // new entry in KEYS has to be stored as one of these two.
            out.set(key, std::get<int>(found->second));
        }
    }
    return out;
}

std::string GameInspector::className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so the pointer needs free, not delete. On failure
    // the mangled name is returned, so the result is still usable as a label.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Two opposite corners are enough, because a rectangle that holds both holds everything between
// them. A 640 x 1136 layer shifted right by 1 starts at x = 1, misses (0, 0) and does not count.
bool GameInspector::coversScreen(const engine::Node& node) {
    const engine::Size design = engine::Director::instance().getDesignSize();
    const engine::Size& size = node.getContentSize();
    const engine::Rect box = node.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    return box.containsPoint({0, 0}) && box.containsPoint({design.width, design.height});
}
