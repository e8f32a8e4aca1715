#include "game/app/KeyActions.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/aids/HintViewLayer.h"
#include "game/aids/MemoLayer.h"
#include "game/aids/MenuLayer.h"
#include "game/aids/SettingLayer.h"
#include "game/constants/Constants.h"
#include "game/framework/FrameLayer.h"
#include "game/framework/ItemViewLayer.h"
#include "game/scenes/GameScene.h"

namespace {

// The memo pad's close tool in its tool bar (MemoLayer's own name for it).
constexpr const char* kMemoCloseTool = "close";

engine::Node* childOf(engine::Node* parent, const char* name) {
    return parent ? parent->getChildByName(name) : nullptr;
}

// The back and close buttons a node of the tree offers, if any.
void addBackButtons(engine::Node* node, std::vector<engine::Node*>& found) {
    if (auto* game = dynamic_cast<GameScene*>(node)) {
        found.push_back(game->getBackButton());
    } else if (auto* view = dynamic_cast<ItemViewLayer*>(node)) {
        // The outer close button hangs from the scene file's root, the inner one from the panel.
        for (engine::Node* child : view->getChildren()) found.push_back(childOf(child, Constants::ItemViewLayer::CLOSE));
        found.push_back(childOf(view->getPanel(), Constants::ItemViewLayer::CLOSE));
    } else if (auto* menu = dynamic_cast<MenuLayer*>(node)) {
        found.push_back(childOf(menu->getRoot(), Constants::MenuLayer::CLOSE));
    } else if (auto* settings = dynamic_cast<SettingLayer*>(node)) {
        found.push_back(childOf(settings->getRoot(), Constants::SettingLayer::CLOSE));
    } else if (auto* hint = dynamic_cast<HintViewLayer*>(node)) {
        found.push_back(hint->getCloseButton());
    } else if (auto* memo = dynamic_cast<MemoLayer*>(node)) {
        found.push_back(childOf(memo->getToolBar(), kMemoCloseTool));
    }
}

void addButtonsOf(engine::Key key, engine::Node* node, std::vector<engine::Node*>& found) {
    switch (key) {
        case engine::Key::Back: addBackButtons(node, found); break;
        case engine::Key::Left:
        case engine::Key::Right:
            if (auto* game = dynamic_cast<GameScene*>(node)) {
                found.push_back(key == engine::Key::Left ? game->getLeftButton() : game->getRightButton());
            }
            break;
        case engine::Key::Confirm:
            if (auto* frame = dynamic_cast<FrameLayer*>(node); frame && frame->getFrameType() == FrameLayer::OK_ONLY) {
                found.push_back(frame->getYesButton());
            }
            break;
    }
    for (engine::Node* child : node->getChildren()) addButtonsOf(key, child, found);
}

}  // namespace

void KeyActions::install() { engine::Director::instance().getKeyDispatcher().setHandler(&KeyActions::perform); }

bool KeyActions::perform(engine::Key key) {
    const char* name = engine::KeyDispatcher::nameOf(key);
    engine::Node* button = target(key);
    if (!button) {
        engine::log("keys: %s: no button to press", name);
        return false;
    }
    // One line a key: a player's keys are few, and the window's tests read what each one pressed. The
    // name is taken first: the tap may close what the button belonged to.
    const std::string buttonName = button->getName();
    const bool pressed = engine::Director::instance().getTouchDispatcher().tapIfOnTop(button);
    engine::log("keys: %s %s \"%s\"", name, pressed ? "pressed" : "blocked at", buttonName.c_str());
    return pressed;
}

std::vector<engine::Node*> KeyActions::candidates(engine::Key key) {
    std::vector<engine::Node*> found;
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) addButtonsOf(key, scene, found);
    found.erase(std::remove(found.begin(), found.end(), nullptr), found.end());
    return found;
}

engine::Node* KeyActions::target(engine::Key key) {
    const std::vector<engine::Node*> found = candidates(key);
    if (found.empty()) return nullptr;
    auto& director = engine::Director::instance();
    // The asking order of touches holds only shown nodes with a listener that takes touches now.
    for (engine::TouchListener* listener : director.getTouchDispatcher().listenersInOrder(director.getRunningScene())) {
        engine::Node* node = listener->getNode();
        if (std::find(found.begin(), found.end(), node) != found.end()) return node;
    }
    return nullptr;
}
