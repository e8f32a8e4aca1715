// PlayInspector: the play framework's part of the headless runner's dump and script language. Fields:
// "views", "face", "buttons", "inventory", "items", "conditions", "hints_open", "hint", "ginger",
// "play_time", "touch_count", and the dump's "nodes" taken from the top view while the play scene is
// current. Commands: `item ID`, `open CLASS`, `give ID`, `set item|condition|hint ID COLUMN VALUE`,
// `setting KEY VALUE`. docs/scenarios.md describes them.
// Needs: engine Inspector, TouchDispatcher, Settings; SceneManager, GameScene, ObjectLayer, ViewCatalog,
// ItemListLayer, ItemManager, ProgressManager, CsvManager, BonusListLayer, DataManager, GameInspector.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

class GameScene;

class PlayInspector {
public:
    static void install();                              // registers the fields and commands above

    // The fields, computed on demand (null where the play scene is needed and not current).
    static engine::Value views();                       // view class names, bottom to top
    static engine::Value face();                        // the top view's currentFace
    static engine::Value buttons();                     // {back, left, right, header, footer}: own visibility
    static engine::Value inventory();                   // {slots: six ids, 0 empty; selected}
    static engine::Value items();                       // {got, used}: ids from the item table
    static engine::Value conditions();                  // ids of the complete conditions
    static engine::Value hintsOpen();                   // ids of the hints opened
    static engine::Value hint();                        // the current hint's id
    static engine::Value playTime();                    // seconds: the play scene's own, else the stored
    static engine::Value touchCount();                  // the same for the counted touches

    // The commands; each returns "" or the reason it failed.
    static std::string tapItem(const std::vector<std::string>& args);
    static std::string openView(const std::vector<std::string>& args);
    static std::string giveItem(const std::vector<std::string>& args);
    static std::string setCell(const std::vector<std::string>& args);
    static std::string setSetting(const std::vector<std::string>& args);

    static GameScene* currentGameScene();               // the play scene when it is current, else null
};
