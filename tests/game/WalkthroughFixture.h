// WalkthroughFixture: plays the scenario scripts tests/scenarios/rooms/walkthrough.scn and hunt.scn step
// by step inside a test: a step starts at its `expect hint ID` line and runs to the next one, from the
// hub's front wall with nothing selected and no close-up open, and ends there again (a step that begins
// inside a view says how to get there in "#> " lines, played only from the hub). The steps run through
// the headless host's own script runner, their expects left out (the scenario tests check them).
// Also: a player coming back (a new process on the saved tables), a settle of blocks and curtains, and
// seeded random legal taps as a player trying things would make them.
// Needs: PlayFixture, the headless host's ScenarioRunner (link desktop_hosts), RoomResets.
#pragma once

#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "desktop/scenario/ScenarioRunner.h"
#include "desktop/scenario/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/framework/ItemListLayer.h"
#include "game/rooms/RoomResets.h"
#include "game/rooms/locks/CodeLock.h"
#include "game/scenes/ClearScene.h"
#include "game/scenes/GameScene.h"

class WalkthroughFixture : public PlayFixture {
public:
    // The steps of a script: the table cells its prologue writes, then one step per current hint.
    struct Steps {
        std::string tables;                     // the `set` lines before the first `expect hint`
        std::map<int, std::string> byHint;      // consecutive steps under the same hint are one
        std::map<int, std::string> wayIn;       // "#> " lines: from the hub to where such a step begins
        std::vector<int> order;                 // the hints in the order the script meets them
    };

    static Steps readSteps(const std::string& name) {
        std::ifstream in(std::string(CF_SOURCE_DIR) + "/tests/scenarios/rooms/" + name);
        EXPECT_TRUE(in) << "cannot read " << name;
        Steps steps;
        std::string line;
        int hint = 0;
        while (std::getline(in, line)) {
            if (hint && line.rfind("#> ", 0) == 0) {
                steps.wayIn[hint] += line.substr(3) + "\n";
                continue;
            }
            std::istringstream words(line);
            std::string command, key;
            words >> command >> key;
            if (command == "expect" && key == "hint") {
                words >> hint;
                if (steps.order.empty() || steps.order.back() != hint) steps.order.push_back(hint);
                continue;
            }
            // The scenario tests check the expects; shots are for people.
            if (command == "expect" || command == "shot") continue;
            if (hint) steps.byHint[hint] += line + "\n";
            else if (command == "set") steps.tables += line + "\n";
        }
        return steps;
    }

    static int currentHint() {
        Hint* hint = ProgressManager::getInstance()->getHint();
        return hint ? hint->getHintId() : 0;
    }
    static bool clearSceneIsOn() { return SceneManager::getInstance()->currentSceneAs<ClearScene>() != nullptr; }

protected:
    static constexpr double kEndingLead = 3.0;  // from the ninth find to the clear scene, and some
    static constexpr double kBackChance = 0.2;  // of a random action being "back", when back is offered

    std::function<void()> beforeTouch;          // see runInParts

    void SetUp() override {
        PlayFixture::SetUp();
        RoomResets::install();                  // as at start-up: the data resets restore the run-kept inputs
    }

    // A player coming back: a new process on the tables on disk, in the play scene, 2 s in.
    GameScene* comeBack() {
        restartPlay();
        GameInspector::install();
        return runReturningGame();
    }

    // Runs script text through the headless host's runner; "" when it went well, else what it said.
    static std::string runScript(const std::string& text) {
        std::ostringstream out, err;
        desktop::ScenarioRunner runner({"", &out, &err});
        const int code = runner.run(desktop::Script::parse(text));
        return code == desktop::kScriptError ? err.str() : "";
    }

    // Where the player stands, for a report: the view stack and what lies over it.
    static std::string where() {
        std::string text = "  views:";
        if (auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>()) {
            for (const std::string& name : viewNames(game)) text += " " + name;
        }
        for (const std::string& name : GameInspector::overlays()) text += " +" + name;
        return text;
    }

    static void letGo() {
        ItemListLayer* bar = ItemManager::getInstance()->getItemListLayer();
        if (const int selected = bar ? bar->getSelectedItem() : 0) {
            bar->setVisible(selected, false);
            bar->setVisible(selected, true);
        }
    }

    // Lets running blocks, curtains and scene changes end (at most a few seconds).
    static void settle() {
        for (int i = 0; i < 60; ++i) {
            if (plainLayers().empty() && !engine::Director::instance().isInTransition()) break;
            testing_support::advance(0.1);
        }
        testing_support::frames(3);
    }

    // Runs a step's script; when `beforeTouch` is set, it is called before each tap, key or bar item
    // the player gives while a view stands over the hub, the lines before it run.
    std::string runInParts(const std::string& script) {
        if (!beforeTouch) return runScript(script);
        std::istringstream lines(script);
        std::string line, part;
        while (std::getline(lines, line)) {
            const bool touch = line.rfind("tap ", 0) == 0 || line.rfind("key ", 0) == 0 || line.rfind("item ", 0) == 0;
            if (touch && !part.empty()) {
                if (std::string failure = runScript(part); !failure.empty()) return failure;
                part.clear();
                auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
                if (game && game->getStack().size() > 1) beforeTouch();
            }
            part += line + "\n";
        }
        return runScript(part);
    }

    // Plays the step of the current hint; "" when it went and the hint moved on. A step starts with
    // nothing selected, as after a restart (the player cannot let an item go; selecting another is all).
    std::string playStep(const Steps& steps) {
        letGo();
        const int hint = currentHint();
        auto step = steps.byHint.find(hint);
        if (step == steps.byHint.end()) return "no step of the script for hint " + std::to_string(hint);
        // A step that begins inside a view is entered first when the player stands at the hub.
        std::string script = step->second;
        auto wayIn = steps.wayIn.find(hint);
        auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
        if (wayIn != steps.wayIn.end() && game && game->getStack().size() == 1) script = wayIn->second + script;
        const std::string failure = runInParts(script);
        if (!failure.empty()) {
            // The end may come before the step's last line: the ninth figure found earlier by chance.
            testing_support::advance(kEndingLead);
            if (clearSceneIsOn()) return "";
            return "the step for hint " + std::to_string(hint) + " cannot be played: " + failure + where();
        }
        settle();
        if (!clearSceneIsOn() && currentHint() == hint) return "hint " + std::to_string(hint) + " is still current after its step";
        return "";
    }

    // Every visible, touch-enabled widget under `node` (its own visibility and its ancestors' included).
    static void touchables(engine::Node* node, std::vector<engine::Widget*>* out) {
        if (!node->isVisible()) return;
        auto* widget = dynamic_cast<engine::Widget*>(node);
        if (widget && widget->isTouchEnabled()) {
            auto* button = dynamic_cast<engine::Button*>(widget);
            if (!button || button->isEnabled()) out->push_back(widget);
        }
        for (engine::Node* child : node->getChildren()) touchables(child, out);
    }

    // One random legal action; returns what it did, for the report.
    std::string randomAction(std::mt19937& random) {
        auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>();
        if (!game) return "";
        std::vector<std::pair<std::string, engine::Widget*>> choices;
        auto offer = [&choices](const std::string& what, engine::Widget* widget) { choices.emplace_back(what, widget); };

        // A close-up or a notice over the view takes every tap.
        if (BaseLayer* overlay = topOverlay()) {
            std::vector<engine::Widget*> widgets;
            touchables(overlay, &widgets);
            for (engine::Widget* widget : widgets) offer(GameInspector::className(*overlay) + "/" + widget->getName(), widget);
        } else {
            ObjectLayer* top = game->getTopView();
            if (!dynamic_cast<CodeLock*>(top)) {
                std::vector<engine::Widget*> widgets;
                touchables(top, &widgets);
                const std::string view = GameInspector::className(*top);
                for (engine::Widget* widget : widgets) offer(view + "/" + widget->getName(), widget);
            }
            ItemListLayer* bar = game->getItemList();
            for (int slot = 1; slot <= ItemListLayer::SLOT_COUNT; ++slot) {
                const int item = bar->getSlotItems()[slot - 1];
                if (item && bar->getSlotButton(slot)->isVisible()) offer("item " + std::to_string(item), bar->getSlotButton(slot));
            }
            for (engine::Button* button : {game->getBackButton(), game->getLeftButton(), game->getRightButton()}) {
                if (button->isVisible() && game->getFooter()->isVisible()) offer("footer/" + button->getName(), button);
            }
        }
        if (choices.empty()) {
            settle();
            return "(nothing to tap)";
        }
        // Back now and then, so that the walk goes deep as well as wide.
        std::vector<size_t> forward, backward;
        for (size_t i = 0; i < choices.size(); ++i) (choices[i].first == "footer/back" ? backward : forward).push_back(i);
        const bool goBack = forward.empty() || (!backward.empty() && std::bernoulli_distribution(kBackChance)(random));
        const std::vector<size_t>& pool = goBack ? backward : forward;
        auto& [what, widget] = choices[pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)]];
        tapNode(widget);
        settle();
        return what;
    }

    // The topmost full-screen layer of the game's own kinds over the play area (a close-up, a notice).
    static BaseLayer* topOverlay() {
        BaseLayer* found = nullptr;
        for (engine::Node* child : SceneManager::getInstance()->getCurrentScene()->getChildren()) {
            auto* layer = dynamic_cast<BaseLayer*>(child);
            if (layer && layer->isVisible() && typeid(*layer) != typeid(BaseLayer) && !dynamic_cast<ObjectLayer*>(layer)) found = layer;
        }
        return found;
    }
};
