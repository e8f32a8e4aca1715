/*
 * Opens the memo sheet on a scene by looking for a child of the right name and type, sliding that
 * one back in if it is there and creating a new one otherwise.
 */
#include "game/aids/MemoManager.h"

#include "engine/scene/Node.h"
#include "game/aids/MemoLayer.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"

namespace {
MemoManager* instance = nullptr;
}

MemoManager* MemoManager::getInstance() {
    if (!instance) instance = new MemoManager();
    return instance;
}

void MemoManager::resetForTests() {
    delete instance;
    instance = nullptr;
}

MemoLayer* MemoManager::findMemoLayer(const engine::Node* scene) {
    return scene ? dynamic_cast<MemoLayer*>(scene->getChildByName(MemoLayer::NAME)) : nullptr;
}

MemoLayer* MemoManager::getMemoLayer() const { return findMemoLayer(SceneManager::getInstance()->getCurrentScene()); }

void MemoManager::show() { show(SceneManager::getInstance()->getCurrentScene()); }

void MemoManager::show(engine::Node* scene) {
    MemoLayer* sheet = findMemoLayer(scene);
    // The lookup above accepts a null scene, so one test can cover both refusals before anything
    // is shown or created.
    if (!enabled_ || !scene) return;
    if (sheet) {
        sheet->show();
        return;
    }
    // Creating the sheet slides it in.
    if (MemoLayer* created = MemoLayer::create()) scene->addChild(created, SHEET_Z);
}
