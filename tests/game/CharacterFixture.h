// CharacterFixture: the ground of the characters' tests: RoomFixture's play scene plus a fresh disk with
// records for the next case, views pushed as the room map pushes them, and short reads of the records,
// the pictures' opacity, the hidden buttons and the effects with their moments.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "engine/ui/Widget.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemListLayer.h"
#include "game/scenes/GameScene.h"

class CharacterFixture : public RoomFixture {
public:
    // Everything the records say, to compare before and after a tap.
    struct Snapshot {
        std::set<int> got;
        std::set<int> used;
        bool operator==(const Snapshot& other) const { return got == other.got && used == other.used; }
    };
    // An effect with the moment it played, for the sounds that come on a beat.
    struct Played {
        std::string file;
        float volume;
        double at;          // seconds after `since`
    };

protected:
    using Items = ItemManager;
    using Progress = ProgressManager;

    // A fresh disk with `records` written and a new play scene on it, for the next case of a table.
    void restartWith(const Records& records) {
        restartFresh();
        write(records);
        game = runReturningGame();
        effects();
    }
    // The items got and used, as the records hold them now.
    static Snapshot snapshot() {
        Snapshot records;
        for (const auto& item : ItemManager::getInstance()->getItems()) {
            if (item->isGet()) records.got.insert(item->getItemId());
            if (item->isUse()) records.used.insert(item->getItemId());
        }
        return records;
    }

    // Pushes a view of the catalogue, lets it enter and forgets the sounds so far.
    ObjectLayer* push(const char* className) {
        ObjectLayer* view = openAs(game, className);
        effects();
        return view;
    }

    // Does the play scene's bar show `item` in a slot?
    bool barHolds(int item) const { return game->getItemList()->findSlot(item) != 0; }

    // The opacity of a named node of the view's first face.
    static int opacity(ObjectLayer* view, const char* name) { return node(view, name)->getOpacity(); }
    // A tap on a named target of the view, or on its face when `name` is empty.
    static void tapTarget(ObjectLayer* view, const std::string& name) {
        tapNode(name.empty() ? view->faces[0].get() : widget(view, name));
    }

    // Has the game hidden the scene's buttons (header and footer)?
    static bool buttonsHidden() { return GameManager::getInstance()->isButtonsHidden; }

    // The effects played since the last call, each with its time after `since`.
    std::vector<Played> timedEffects(double since = 0) {
        std::vector<Played> played;
        for (const auto& effect : audio->takeEffects()) {
            played.push_back({effect.file, effect.volume, effect.time - since});
        }
        return played;
    }
};
