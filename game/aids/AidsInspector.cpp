/*
 * Gives scripts a readable snapshot of the player aids and one command that changes them.
 * install() registers both; state() gathers four independent parts, three found by searching the
 * current scene's children by type and the bonus counter through PlayStage. A part whose layer is
 * absent is a null value, so the four keys are there in every snapshot. Reading changes nothing,
 * while ginger() runs the counter's full find sequence, saving included.
 */
#include "game/aids/AidsInspector.h"

#include <cmath>

#include "engine/platform/Inspector.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/aids/BonusListLayer.h"
#include "game/aids/HintViewLayer.h"
#include "game/aids/MenuLayer.h"
#include "game/aids/SettingLayer.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/data/Common.h"
#include "game/framework/PlayStage.h"

namespace {

// The topmost child of class T of the current scene's content layer, or null.
template <class T>
T* topmost() {
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) return nullptr;
    T* found = nullptr;
    for (engine::Node* child : content->getChildren()) {
        // The search runs on after a match, so the last matching direct child wins; deeper
        // descendants are not looked at.
        if (auto* layer = dynamic_cast<T*>(child)) found = layer;
    }
    return found;
}

// Rounded to 3 decimals, as the runner's own fields are, so that scripts can compare 61.8 with 61.8.
engine::Value number(double value) {
    // A float 61.8 widens to about 61.7999992; times 1000 and rounded it is 61800, which divides
    // back to the double 61.8.
    const double rounded = std::round(value * 1000) / 1000;
    // Small negatives round to minus zero: -0.0004 becomes -0.0, which equals 0 and so is returned
    // as plain 0.0.
    return rounded == 0 ? 0.0 : rounded;
}

engine::Value point(const engine::Vec2& p) { return engine::Value(engine::Value::Array{number(p.x), number(p.y)}); }

engine::Value hintState() {
    const HintViewLayer* view = topmost<HintViewLayer>();
    if (!view) return engine::Value();
    engine::Value out = engine::Value::object();
    out.set("no", view->getNumberLabel() ? view->getNumberLabel()->getString() : "");
    // Without a text label the keys "text", "scale" and "width" are left out, whereas "no" falls
    // back to an empty string.
    if (const engine::Text* text = view->getTextLabel()) {
        out.set("text", text->getString());
        out.set("scale", number(text->getScale()));
        out.set("width", number(text->getContentSize().width));
    }
    return out;
}

engine::Value menuState() {
    const MenuLayer* menu = topmost<MenuLayer>();
    if (!menu) return engine::Value();
    engine::Value out = engine::Value::object();
    out.set("veil", static_cast<int>(menu->getOpacity()));
    return out;
}

engine::Value settingsState() {
    const SettingLayer* settings = topmost<SettingLayer>();
    if (!settings) return engine::Value();
    engine::Value out = engine::Value::object();
    for (const char* name : {Constants::SettingLayer::BGM, Constants::SettingLayer::SE, SettingLayer::VIB}) {
        auto* widget = settings->getRoot()->getChildByName<engine::Widget>(name);
        // A control missing from the layout leaves its key out instead of failing the whole dump.
        if (!widget) continue;
        engine::Value one = engine::Value::object();
        const engine::Node* mark = widget->getChildByName("on");
        // A missing mark reads as off, the same as a hidden one; a missing knob leaves "knob" out.
        one.set("on", mark && mark->isVisible());
        if (const engine::Node* knob = widget->getChildByName("button")) one.set("knob", point(knob->getPosition()));
        one.set("touch", widget->isTouchEnabled());
        out.set(name, one);
    }
    return out;
}

engine::Value bonusState() {
    PlayStage* game = PlayStage::current();
    // With no play stage the counter is null too, so one check below covers both cases.
    const BonusListLayer* counter = game ? game->getBonusList() : nullptr;
    if (!counter) return engine::Value();
    engine::Value out = engine::Value::object();
    out.set("visible", counter->isVisible());
    out.set("picture", counter->getCounter() ? counter->getCounter()->getPicture() : "");
    return out;
}

}  // namespace

void AidsInspector::install() {
    // The lambda calls state() each time it is invoked, so the values are those of that moment,
    // not of installation.
    engine::Inspector::addField("aids", [] { return state(); });
    engine::Inspector::addCommand("ginger", "ginger ID", ginger);
}

std::string AidsInspector::ginger(const std::vector<std::string>& args) {
    if (args.size() != 1) return "ginger needs one figure id (1101 to 1109)";
    const int id = Orlun::Common::stoi(args[0]);
    // addGinger() asserts this same range, so an id such as 1110 has to be turned away here with a
    // message.
    if (id < BonusListLayer::LOCATION_GIRAFFE || id > BonusListLayer::LOCATION_CAGE) {
        return "ginger: " + args[0] + " is not a figure id (1101 to 1109)";
    }
    PlayStage* game = PlayStage::current();
    if (!game || !game->getBonusList()) return "ginger: the play scene and its counter are not current";
    game->getBonusList()->addGinger(id);
    return "";
}

engine::Value AidsInspector::state() {
    engine::Value out = engine::Value::object();
    out.set("hint", hintState());
    out.set("menu", menuState());
    out.set("settings", settingsState());
    out.set("bonus", bonusState());
    return out;
}
