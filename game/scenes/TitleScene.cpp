// STAND-IN: the smallest title that lets every step of the shell run; the title scene proper replaces
// this file.
#include "game/scenes/TitleScene.h"

#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/SceneManager.h"

TitleScene* TitleScene::create() { return engine::createAndInit<TitleScene>(); }

bool TitleScene::init() {
    if (!Orlun::Scene::init()) return false;
    const engine::Size size = getContentSize();
    engine::Text* label = engine::Text::create("TITLE", 48);
    label->setName("sceneName");
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);
    // The whole screen starts the game, as the title proper does with a tap anywhere.
    engine::Button* start = engine::Button::create();
    start->setName("start");
    start->setContentSize(size);
    start->setPosition(size.width / 2, size.height / 2);
    start->addTouchEventListener([](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        if (engine::Director::instance().isInTransition()) return;
        SceneManager::getInstance()->sceneWithFade(SceneManager::GAME, 2.0f);
    });
    addChild(start);
    return true;
}
