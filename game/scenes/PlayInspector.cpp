/*
 * Hooks the play scene up to the engine's inspector: one set of functions reads state out as
 * values, the other acts on script commands and answers with an empty string or a message. Readers
 * and commands that need the live scene look it up through one helper on each call, and report
 * null or an error when another scene is current. The item, condition and hint fields read the
 * tables instead, so they work in any scene. Commands check their arguments before they act, so a
 * refused command changes no game state.
 */
#include "game/scenes/PlayInspector.h"

#include <charconv>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "game/aids/BonusListLayer.h"
#include "game/app/GameInspector.h"
#include "game/app/SceneManager.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvManager.h"
#include "game/data/DataManager.h"
#include "game/data/Hint.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemListLayer.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/ViewCatalog.h"
#include "game/scenes/GameScene.h"

namespace {

namespace FileName = CsvConstants::FileName;
namespace Keys = CsvConstants::Keys;

// Also the answer when the scene is there but has no item bar.
constexpr const char* kNoPlayScene = "the play scene is not the current scene";

// A whole decimal number and nothing else.
bool parseInt(const std::string& text, int* out) {
    // from_chars takes a leading minus but no spaces and no plus sign, and it stops at the first
    // character that does not fit. "12a" therefore stores 12 in *out and still returns false, so
    // callers must go by the result and not by *out.
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, *out);
    return error == std::errc() && at == end && !text.empty();
}

// The ids of the table's rows whose flag `column` is set (anything but "0", as the records read it).
engine::Value flaggedIds(const char* fileName, const char* column) {
    // A table that cannot be had gives an empty array, the same as a table with no flag set.
    engine::Value ids = engine::Value::array();
    CsvData* table = CsvManager::getInstance()->getCsvData(fileName);
    if (!table) return ids;
    for (const std::string& id : table->getValues(Keys::ID)) {
        // An empty cell differs from the false flag too, so its row is listed.
        if (table->getValue(id, column) == CsvConstants::Format::FALSE_FLAG) continue;
        int number = 0;
        // Ids that parse go out as numbers, so "007" becomes 7; others, including those too large
        // for an int, stay text.
        if (parseInt(id, &number)) ids.push(number);
        else ids.push(id);
    }
    return ids;
}

// The match is exact, upper and lower case included; setCell uses it to refuse a misspelt column
// before it writes.
bool hasColumn(const CsvData& table, const std::string& column) {
    for (const std::string& key : table.getKeys()) {
        if (key == column) return true;
    }
    return false;
}

// Falls back to the running scene both outside play and while the play scene's stack is empty.
engine::Node* topViewOrScene() {
    if (GameScene* game = PlayInspector::currentGameScene()) {
        if (ObjectLayer* top = game->getTopView()) return top;
    }
    return engine::Director::instance().getRunningScene();
}

}  // namespace

// Fields and commands are registered as functions, not as values, so this can run before a play
// scene exists.
void PlayInspector::install() {
    using engine::Inspector;
    Inspector::addField("views", views);
    Inspector::addField("face", face);
    Inspector::addField("buttons", buttons);
    Inspector::addField("inventory", inventory);
    Inspector::addField("items", items);
    Inspector::addField("conditions", conditions);
    Inspector::addField("hints_open", hintsOpen);
    Inspector::addField("hint", hint);
    Inspector::addField("ginger", [] { return engine::Value(BonusListLayer::getGingerCount()); });
    Inspector::addField("play_time", playTime);
    Inspector::addField("touch_count", touchCount);
    // Passes the function itself, because the root changes with each view pushed or popped.
    Inspector::setNodesRoot(topViewOrScene);

    Inspector::addCommand("item", "item ID: tap the inventory slot that holds item ID", tapItem);
    Inspector::addCommand("open", "open CLASS: push a new view of that class on the play scene", openView);
    Inspector::addCommand("give", "give ID: put item ID into the bar as a pick-up would, without its close-up",
                          giveItem);
    Inspector::addCommand("set", "set item|condition|hint ID COLUMN VALUE: set one cell, then save all tables",
                          setCell);
    Inspector::addCommand("setting", "setting KEY VALUE: store a settings key (true, false or an integer)",
                          setSetting);
}

// Callers here use the pointer within one call and do not store it, since the current scene can
// change between calls.
GameScene* PlayInspector::currentGameScene() { return SceneManager::getInstance()->currentSceneAs<GameScene>(); }

// Null means that play is not current; an empty array means that it is, with no view on the stack.
engine::Value PlayInspector::views() {
    GameScene* game = currentGameScene();
    if (!game) return engine::Value();
    engine::Value names = engine::Value::array();
    for (const engine::RefPtr<ObjectLayer>& view : game->getStack()) names.push(GameInspector::className(*view));
    return names;
}

// Null also when the play scene is current but its stack is empty.
engine::Value PlayInspector::face() {
    GameScene* game = currentGameScene();
    ObjectLayer* top = game ? game->getTopView() : nullptr;
    return top ? engine::Value(top->currentFace) : engine::Value();
}

engine::Value PlayInspector::buttons() {
    GameScene* game = currentGameScene();
    if (!game) return engine::Value();
    // Reads the node's own flag and ignores its parents: with the footer hidden, "back" can be
    // true while "footer" is false. A null node reads as false.
    auto shown = [](const engine::Node* node) { return engine::Value(node && node->isVisible()); };
    engine::Value out = engine::Value::object();
    out.set("back", shown(game->getBackButton()));
    out.set("left", shown(game->getLeftButton()));
    out.set("right", shown(game->getRightButton()));
    out.set("header", shown(game->getHeader()));
    out.set("footer", shown(game->getFooter()));
    return out;
}

engine::Value PlayInspector::inventory() {
    GameScene* game = currentGameScene();
    ItemListLayer* bar = game ? game->getItemList() : nullptr;
    if (!bar) return engine::Value();
    engine::Value slots = engine::Value::array();
    for (int item : bar->getSlotItems()) slots.push(item);
    engine::Value out = engine::Value::object();
    out.set("slots", slots);
    out.set("selected", bar->getSelectedItem());
    return out;
}

// The two flags are read independently, so an id with both set appears in both lists.
engine::Value PlayInspector::items() {
    engine::Value out = engine::Value::object();
    out.set("got", flaggedIds(FileName::ITEM, Keys::Item::IS_GET));
    out.set("used", flaggedIds(FileName::ITEM, Keys::Item::IS_USE));
    return out;
}

engine::Value PlayInspector::conditions() { return flaggedIds(FileName::CONDITION, Keys::Condition::IS_COMPLATE); }

engine::Value PlayInspector::hintsOpen() { return flaggedIds(FileName::HINT, Keys::Hint::IS_OPEN); }

engine::Value PlayInspector::hint() {
    Hint* current = ProgressManager::getInstance()->getHint();
    // A hint object with an empty id counts as no hint.
    if (!current || current->getId().empty()) return engine::Value();
    return engine::Value(current->getHintId());
}

// Multiplying by 1000.0 moves the float into double: 12.3456 s becomes 12345.6, rounds to 12346
// and comes out as 12.346.
engine::Value PlayInspector::playTime() {
    // To the millisecond, as the runner rounds its own numbers, so that dumps compare from run to run.
    if (GameScene* game = currentGameScene()) return engine::Value(std::round(game->getPlayTime() * 1000.0) / 1000.0);
    return engine::Value(DataManager::getInstance()->getTime());
}

// During play the scene's own count can be ahead of the stored one, which its save() writes.
engine::Value PlayInspector::touchCount() {
    if (GameScene* game = currentGameScene()) return engine::Value(game->getTouchCount());
    return engine::Value(DataManager::getInstance()->getTouchCount());
}

// Sends a real touch through the dispatcher instead of calling the bar, so an empty answer means
// that the tap was sent, not that the item got selected.
std::string PlayInspector::tapItem(const std::vector<std::string>& args) {
    int item = 0;
    if (args.size() != 1 || !parseInt(args[0], &item)) return "usage: item ID";
    GameScene* game = currentGameScene();
    if (!game || !game->getItemList()) return kNoPlayScene;
    ItemListLayer* bar = game->getItemList();
    const int slot = bar->findSlot(item);
    // Slot numbers start at 1 here; 0 means not found.
    if (slot == 0) return "no inventory slot holds item " + args[0];
    engine::Button* button = bar->getSlotButton(slot);
    // Unlike the "buttons" field, this takes the parents into account: a hidden header, which
    // holds the bar, makes the tap fail.
    if (!button || !button->isVisibleInTree()) return "the slot of item " + args[0] + " is not on screen";
    engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
    // A script may have left its own touch down; beginning a second one would mix the two
    // gestures.
    if (touches.isTouchDown()) return "a touch is still down: end it first";
    // Taken once, so that the touch begins and ends at the same point even if the button moves in
    // response to the first call.
    const engine::Vec2 centre = button->getWorldCentre();
    touches.touchBegan(centre);
    touches.touchEnded(centre);
    return "";
}

std::string PlayInspector::openView(const std::vector<std::string>& args) {
    if (args.size() != 1) return "usage: open CLASS";
    GameScene* game = currentGameScene();
    if (!game) return kNoPlayScene;
    // Looked up before it is built, so that an unknown name and a failed build give different
    // messages.
    if (!ViewCatalog::find(args[0])) return "no view class '" + args[0] + "' in the view catalogue";
    ObjectLayer* view = ViewCatalog::create(args[0]);
    if (!view) return "the view " + args[0] + " failed to build";
    game->addObjectLayer(view);
    return "";
}

std::string PlayInspector::giveItem(const std::vector<std::string>& args) {
    int item = 0;
    if (args.size() != 1 || !parseInt(args[0], &item)) return "usage: give ID";
    GameScene* game = currentGameScene();
    if (!game || !game->getItemList()) return kNoPlayScene;
    // The false leaves out the close-up.
    game->getItemList()->addItem(item, false);
    return "";
}

std::string PlayInspector::setCell(const std::vector<std::string>& args) {
    if (args.size() != 4) return "usage: set item|condition|hint ID COLUMN VALUE";
    // The script's short names are matched exactly; anything else leaves null and is refused
    // below.
    const char* fileName = args[0] == "item"        ? FileName::ITEM
                           : args[0] == "condition" ? FileName::CONDITION
                           : args[0] == "hint"      ? FileName::HINT
                                                    : nullptr;
    if (!fileName) return "set: the table is item, condition or hint, not '" + args[0] + "'";
    CsvData* table = CsvManager::getInstance()->getCsvData(fileName);
    if (!table) return std::string("set: the table ") + fileName + " cannot be read";
    // Row, column and value are all checked before setValue, so a refused command leaves the
    // tables as they were.
    if (table->getIndexByID(args[1]) < 0) return std::string("set: ") + fileName + " has no row " + args[1];
    if (!hasColumn(*table, args[2])) return std::string("set: ") + fileName + " has no column " + args[2];
    std::string problem = CsvData::cellProblem(args[3]);
    if (!problem.empty()) return "set: " + problem;
    table->setValue(args[1], args[2], args[3]);
    // Writes all the tables, not just the changed one. The cell is already set in memory by now,
    // so a failed save does not undo it.
    if (!CsvManager::getInstance()->saveAll()) return "set: the tables could not be saved";
    return "";
}

// Works in any scene, as it touches only the stored settings.
std::string PlayInspector::setSetting(const std::vector<std::string>& args) {
    if (args.size() != 2) return "usage: setting KEY VALUE";
    bool known = false;
    // Only keys that DataManager lists are accepted, so a typing mistake cannot create a new one.
    for (const char* key : DataManager::KEYS) known = known || args[0] == key;
    if (!known) return "setting: no settings key '" + args[0] + "'";
    // The first-start defaults are written before, never over, what the script stores.
    DataManager::getInstance();
    engine::Settings& settings = engine::Settings::instance();
    int number = 0;
    // The spelling picks the stored type: "true" is stored as a bool, while "1" is stored as an
    // integer.
    if (args[1] == "true" || args[1] == "false") {
        settings.setBool(args[0], args[1] == "true");
    } else if (parseInt(args[1], &number)) {
        settings.setInt(args[0], number);
    } else {
        return "setting: the value is true, false or an integer, not '" + args[1] + "'";
    }
    return "";
}
