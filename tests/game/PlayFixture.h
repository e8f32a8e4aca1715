// PlayFixture: the ground of the play framework's and the rooms' tests: the shell's fresh process
// (ShellFixture) plus the play singletons (items, memo pad), a play scene for a new or a returning player,
// the saved records written and read, items held in the bar, and short ways to open views, find and touch
// their nodes and read the recorded sounds.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/TouchDispatcher.h"
#include "game/aids/MemoManager.h"
#include "game/app/GameInspector.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Condition.h"
#include "game/data/Item.h"
#include "game/app/SceneManager.h"
#include "game/framework/FrameLayer.h"
#include "game/framework/ItemListLayer.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/ViewCatalog.h"

class PlayFixture : public ShellFixture {
public:
    // A sound effect as the tests compare it: its file and the volume it played at.
    struct Effect {
        std::string file;
        float volume;
        bool operator==(const Effect& other) const { return file == other.file && volume == other.volume; }
        friend std::ostream& operator<<(std::ostream& out, const Effect& effect) {
            return out << effect.file << " at " << effect.volume;
        }
    };
    // A state of play left by earlier steps: items got, items used (got too), conditions complete, and
    // `hunt` for the gingerbread hunt (GAME_CLEAR complete).
    struct Records {
        std::vector<int> got{};
        std::vector<int> used{};
        std::vector<int> conditions{};
        bool hunt = false;
    };

protected:
    void SetUp() override { restartPlay(); }
    void TearDown() override {
        ShellFixture::TearDown();
        dropPlaySingletons();
    }

    // A new process on the same disk, the play singletons included.
    void restartPlay() {
        restart();
        dropPlaySingletons();
    }
    // A new process on an empty disk, the first start of a new installation. The run ends first: its
    // teardown still saves, and it must save onto the old disk.
    void restartFresh() {
        endRun();
        data.clear();
        restartPlay();
    }
    static void dropPlaySingletons() {
        ItemManager::resetForTests();
        MemoManager::resetForTests();
    }

    // One cell of a table, saved as the game saves (so a restart reads it back).
    static void setCell(const char* fileName, int id, const char* column, const char* value) {
        CsvManager::getInstance()->getCsvData(fileName)->setValue(std::to_string(id), column, value);
        CsvManager::getInstance()->saveAll();
    }
    // An item picked up, or picked up and used, by an earlier step of the game, saved as the game saves.
    static void markGot(int item) { setCell("Item.csv", item, CsvConstants::Keys::Item::IS_GET, "1"); }
    static void markUsed(int item) {
        markGot(item);
        setCell("Item.csv", item, CsvConstants::Keys::Item::IS_USE, "1");
    }
    // Writes `records` as the game saves them, in one save.
    static void write(const Records& records) {
        using namespace CsvConstants::Keys;
        const auto set = [](const char* fileName, int id, const char* column) {
            CsvManager::getInstance()->getCsvData(fileName)->setValue(std::to_string(id), column, "1");
        };
        for (int item : records.got) set("Item.csv", item, Item::IS_GET);
        for (int item : records.used) {
            set("Item.csv", item, Item::IS_GET);
            set("Item.csv", item, Item::IS_USE);
        }
        for (int condition : records.conditions) set("Condition.csv", condition, Condition::IS_COMPLATE);
        if (records.hunt) set("Condition.csv", ProgressManager::GAME_CLEAR, Condition::IS_COMPLATE);
        CsvManager::getInstance()->saveAll();
    }
    // A condition complete, saved as the game saves.
    static void markComplete(int condition) {
        setCell("Condition.csv", condition, CsvConstants::Keys::Condition::IS_COMPLATE, "1");
    }
    static bool isGot(int item) {
        Item* record = ItemManager::getInstance()->getItem(item);
        return record && record->isGet();
    }
    static bool isUsed(int item) { return ItemManager::getInstance()->isUse(item); }
    static bool isComplete(ProgressManager::ConditionType condition) {
        return ItemManager::isComplate(condition);
    }

    // Puts `item` into the running play scene's bar as a pick-up does, without its close-up and sound
    // (nothing when it is there already); gives the bar, or null (failing the test) without a play scene.
    static ItemListLayer* putInBar(int item) {
        ItemListLayer* bar = ItemManager::getInstance()->getItemListLayer();
        EXPECT_NE(bar, nullptr) << "no play scene runs: no bar takes item " << item;
        if (bar && !bar->findSlot(item)) bar->addItem(item, false);
        return bar;
    }
    // Puts `item` into the bar and selects it as a tap on its slot does; the selection's click stays
    // among the effects.
    static void hold(int item) {
        ItemListLayer* bar = putInBar(item);
        if (!bar) return;
        const int slot = bar->findSlot(item);
        ASSERT_NE(slot, 0) << "the bar is full: item " << item << " found no slot";
        if (bar->getSelectedItem() != item) bar->showButton(slot);
        ASSERT_EQ(bar->getSelectedItem(), item);
    }
    // hold, then forgets the sounds played so far, the click included: the test hears what follows alone.
    void holdForgettingSounds(int item) {
        hold(item);
        audio->takeEffects();
    }
    // Puts `item` into the bar and selects it with a real tap on its slot, through the touch dispatcher:
    // a block or a view over the bar stops the tap, and the item stays unselected.
    static void holdByTap(int item) {
        ItemListLayer* bar = putInBar(item);
        if (bar && bar->getSelectedItem() != item) tapNode(bar->getSlotButton(bar->findSlot(item)));
    }

    // The play scene of a player who has seen the opening, 2 s in: header, footer and memo pad are there.
    GameScene* runReturningGame() {
        complete(ProgressManager::TUTORIAL_SHOWN);
        GameScene* game = runGame();
        testing_support::advance(2.05);
        return game;
    }
    // Pushes a view of the catalogue onto the play scene, as `open CLASS` does.
    static ObjectLayer* open(GameScene* game, const std::string& className) {
        ObjectLayer* view = ViewCatalog::create(className);
        EXPECT_NE(view, nullptr) << className;
        game->addObjectLayer(view);
        return view;
    }
    // Opens a view as a tap would and runs one frame, so that it has entered; gives it as a T, failing
    // the test when it is of another class.
    template <class T = ObjectLayer>
    static T* openAs(GameScene* game, const std::string& className) {
        auto* view = dynamic_cast<T*>(open(game, className));
        EXPECT_NE(view, nullptr) << className << " did not open as the class the test asks for";
        testing_support::frames(1);
        return view;
    }

    // The notice (a FrameLayer) shown over the current scene, or null.
    static FrameLayer* shownNotice() {
        for (engine::Node* child : SceneManager::getInstance()->getCurrentScene()->getChildren()) {
            if (auto* frame = dynamic_cast<FrameLayer*>(child)) return frame;
        }
        return nullptr;
    }
    // Does the game manager's shared input block lie over the current scene?
    static bool blocked() { return GameManager::getInstance()->isIgnoringInteractionEvents(); }

    // A named node or widget on the view's first face, looked up as the view does: never null, a missing
    // one is logged and a stand-in answers.
    static engine::Node* node(ObjectLayer* view, const std::string& name) {
        return view->find<engine::Node>(name, view->faces[0].get());
    }
    static engine::Widget* widget(ObjectLayer* view, const std::string& name) {
        return view->findWidget(name, view->faces[0].get());
    }

    // The touch phases, as a host delivers them between frames.
    static engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }
    // A tap at a point of the view's first face, in the face's own coordinates.
    static void tapFace(ObjectLayer* view, engine::Vec2 point) {
        tapAt(view->faces[0]->convertToWorldSpace(point));
    }
    // Down at `from`, one move per frame towards `to` (`steps` of them), up at `to`.
    static void swipe(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
        touches().touchBegan(from);
        for (int i = 1; i <= steps; ++i) {
            testing_support::frames(1);
            const float k = static_cast<float>(i) / steps;
            touches().touchMoved({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
        }
        touches().touchEnded(to);
    }

    // The effects played since the last call, with their volumes.
    std::vector<Effect> effects() {
        std::vector<Effect> played;
        for (const auto& effect : audio->takeEffects()) played.push_back({effect.file, effect.volume});
        return played;
    }
    // The class names of the play scene's views, bottom to top.
    static std::vector<std::string> viewNames(const GameScene* game) {
        std::vector<std::string> names;
        for (const auto& view : game->getStack()) names.push_back(GameInspector::className(*view));
        return names;
    }
};
