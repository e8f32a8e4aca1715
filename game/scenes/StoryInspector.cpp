#include "game/scenes/StoryInspector.h"

#include "engine/platform/Inspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/aids/TutorialLayer.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"

void StoryInspector::install() {
    engine::Inspector::addField("tutorial", [] {
        const TutorialLayer* tutorial = TutorialLayer::find(SceneManager::getInstance()->getCurrentScene());
        return tutorial ? tutorialState(*tutorial) : engine::Value();
    });
}

engine::Value StoryInspector::tutorialState(const TutorialLayer& tutorial) {
    engine::Value pages = engine::Value::array();
    for (int i = 0; i < TutorialLayer::PAGE_COUNT; ++i) pages.push(static_cast<int>(tutorial.getPage(i)->getOpacity()));
    engine::Value state = engine::Value::object();
    state.set("page", tutorial.getCurrentPage());
    state.set("pages", pages);
    state.set("opacity", static_cast<int>(tutorial.getOpacity()));
    state.set("skip", static_cast<int>(tutorial.getSkipButton()->getOpacity()));
    state.set("turnable", tutorial.getTouchTarget()->isTouchEnabled());
    return state;
}
