#include "game/rooms/furniture/FurnitureState.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/ParticleEmitter.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"

bool FurnitureState::got(int item) { return ItemManager::getInstance()->isGet(item); }

bool FurnitureState::used(int item) { return ItemManager::getInstance()->isUse(item); }

bool FurnitureState::done(ProgressManager::ConditionType condition) { return ItemManager::isComplate(condition); }

int FurnitureState::selected() { return ItemManager::getInstance()->getCurrentItemType(); }

bool FurnitureState::candlesBurning() { return used(ItemManager::MATCH) && !used(ItemManager::FORK); }

bool FurnitureState::fireBurning() { return !used(ItemManager::WATER); }

bool FurnitureState::tombstoneShown() { return used(ItemManager::FORK) && !ObjectLayer::isHunt(); }

int FurnitureState::broomItem() { return ObjectLayer::isHunt() ? ItemManager::BROOM_2 : ItemManager::BROOM; }

engine::ParticleEmitter* FurnitureState::emitter(const ObjectLayer& view, const std::string& name,
                                                 engine::Node* parent) {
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

void FurnitureState::setRunning(engine::ParticleEmitter* emitter, bool running) {
    if (running == emitter->isActive()) return;
    if (running) emitter->start();
    else emitter->stop();
}

void FurnitureState::setOpaque(engine::Node* node, bool opaque) { node->setOpacity(opaque ? 255 : 0); }

bool FurnitureState::isOpaque(const engine::Node* node) { return node->getOpacity() == 255; }
