/*
 * Thin reads of the saved progress, plus helpers for opacity and emitters. Nothing is cached here,
 * so a view that asks again in loadLayer() gets the current answer.
 */
#include "game/rooms/RoomState.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"
#include "game/framework/ObjectLayer.h"

bool RoomState::got(int item) { return ItemManager::getInstance()->isGet(item); }

bool RoomState::used(int item) { return ItemManager::getInstance()->isUse(item); }

bool RoomState::done(ProgressManager::ConditionType condition) { return ItemManager::isComplate(condition); }

ItemManager::ItemType RoomState::selected() { return ItemManager::getInstance()->getCurrentItemType(); }

void RoomState::setOpaque(engine::Node* node, bool opaque) { node->setOpacity(opaque ? OPAQUE : 0); }

// Not the opposite of isTransparent(): halfway through a fade, at 128 say, both are false.
bool RoomState::isOpaque(const engine::Node* node) { return node->getOpacity() == OPAQUE; }

bool RoomState::isTransparent(const engine::Node* node) { return node->getOpacity() == 0; }

engine::ParticleEmitter* RoomState::emitter(const ObjectLayer& view, const std::string& name, engine::Node* parent) {
    engine::Node* found = view.findNode(name, parent);
    if (auto* wanted = dynamic_cast<engine::ParticleEmitter*>(found)) return wanted;
    if (found) {
        engine::log("%s: node '%s' is not of the kind the code needs", view.getSceneFileName().c_str(), name.c_str());
    }
    engine::Value settings = engine::Value::object();
    settings.set("autoStart", false);
    engine::ParticleEmitter* standIn = engine::ParticleEmitter::create(settings, view.getSceneFileName() + " " + name);
    standIn->setName(name);
    (parent ? parent : view.getSceneRoot())->addChild(standIn);
    return standIn;
}

void RoomState::setRunning(engine::ParticleEmitter* emitter, bool running) {
    if (running == emitter->isActive()) return;
    if (running) emitter->start();
    else emitter->stop();
}
