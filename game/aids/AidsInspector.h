// AidsInspector: the player aids' part of the headless runner's state dump and script language: the
// "aids" field, which tells what the hint view, the menu, the settings and the gingerbread counter on the
// current scene show, and the command "ginger ID", a find reported to the counter as a view reports it.
// Needs: engine Inspector, Value; HintViewLayer, MenuLayer, SettingLayer, BonusListLayer, PlayStage.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

class AidsInspector {
public:
    static void install();                          // registers the "aids" field and the "ginger" command
    // {"hint", "menu", "settings", "bonus"}, each null while its layer is not on the current scene:
    // hint {"no", "text", "scale", "width"}; menu {"veil"} (the fill's opacity); settings {"bgm", "se",
    // "vib": {"on" (the mark shown), "knob" [x, y], "touch"}}; bonus {"visible", "picture"}.
    static engine::Value state();
    // "ginger ID": the play scene's counter records the find of figure ID (1101 to 1109); "" or why not.
    static std::string ginger(const std::vector<std::string>& args);
};
