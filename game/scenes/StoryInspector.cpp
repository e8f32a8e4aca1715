/*
 * Adds the tutorial and the clear scene to the state dump as two fields that are worked out on
 * each request. Each field first finds its subject in the current scene and gives null when there
 * is none; otherwise a state function turns the live nodes into plain numbers, flags and names.
 * Nothing is cached and nothing in the scene is changed.
 */
#include "game/scenes/StoryInspector.h"

#include <cmath>

#include "engine/platform/Inspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/aids/TutorialLayer.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/scenes/ClearScene.h"

namespace {

// Positions and scales as the dump prints them, so that scripts can compare them exactly.
double rounded(float value) { return std::round(value * 1000.0) / 1000.0; }

// All values are the widget's own: a visible button inside a hidden panel still reads visible, so
// scripts must read "panel" along with it.
engine::Value widgetState(const engine::Widget& widget) {
    engine::Value state = engine::Value::object();
    state.set("name", widget.getName());
    state.set("visible", widget.isVisible());
    state.set("opacity", static_cast<int>(widget.getOpacity()));
    state.set("touch", widget.isTouchEnabled());
    return state;
}

}  // namespace

// The lambdas search again on every dump, because a pointer kept from an earlier one could outlive
// its scene. The null test comes before the state functions, which take references.
void StoryInspector::install() {
    engine::Inspector::addField("tutorial", [] {
        const TutorialLayer* tutorial = TutorialLayer::find(SceneManager::getInstance()->getCurrentScene());
        return tutorial ? tutorialState(*tutorial) : engine::Value();
    });
    engine::Inspector::addField("clear", [] {
        const ClearScene* scene = SceneManager::getInstance()->currentSceneAs<ClearScene>();
        return scene ? clearState(*scene) : engine::Value();
    });
}

// Every page, the skip button and the touch target must exist, as none is tested for null.
// Opacities are listed in page order, so a script can tell a page that is still fading from one
// that has settled.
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

// Needs a fully built scene, since the getters' results are used without a null test. The mark
// blinks, so its flag depends on the frame in which the dump is taken.
engine::Value StoryInspector::clearState(const ClearScene& scene) {
    const engine::Node* back = scene.getBackground();
    engine::Value background = engine::Value::object();
    background.set("pos", engine::Value(std::vector<double>{rounded(back->getPositionX()), rounded(back->getPositionY())}));
    background.set("scale", rounded(back->getScale()));
    engine::Value state = engine::Value::object();
    state.set("allFound", scene.isAllFound());
    state.set("background", background);
    state.set("panel", widgetState(*scene.getPanel()));
    state.set("next", widgetState(*scene.getNextButton()));
    state.set("review", widgetState(*scene.getReviewButton()));
    state.set("title", widgetState(*scene.getTitleButton()));
    state.set("label", static_cast<int>(scene.getLabel()->getOpacity()));
    state.set("mark", scene.getMark()->isVisible());
    return state;
}
