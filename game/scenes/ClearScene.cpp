// STAND-IN: the smallest clear scene that lets every step of the shell run; the clear scene proper
// replaces this file.
#include "game/scenes/ClearScene.h"

#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/SceneManager.h"

ClearScene* ClearScene::create() { return engine::createAndInit<ClearScene>(); }

bool ClearScene::init() {
    if (!Orlun::Scene::init()) return false;
    const engine::Size size = getContentSize();
    engine::Text* label = engine::Text::create("CLEAR", 48);
    label->setName("sceneName");
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);
    engine::Button* back = engine::Button::create();
    back->setName("title");
    back->setContentSize(size);
    back->setPosition(size.width / 2, size.height / 2);
    back->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        if (engine::Director::instance().isInTransition()) return;
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    });
    addChild(back);
    return true;
}
