// AidsInspector: the player aids' part of the headless runner's state dump: the "aids" field, which tells
// what the hint view, the menu, the settings and the gingerbread counter on the current scene show.
// Needs: engine Inspector, Value; HintViewLayer, MenuLayer, SettingLayer, BonusListLayer, GameScene.
#pragma once

#include "engine/base/Value.h"

class AidsInspector {
public:
    static void install();                          // registers the "aids" field
    // {"hint", "menu", "settings", "bonus"}, each null while its layer is not on the current scene:
    // hint {"no", "text", "scale", "width"}; menu {"veil"} (the fill's opacity); settings {"bgm", "se",
    // "vib": {"on" (the mark shown), "knob" [x, y], "touch"}}; bonus {"visible", "picture"}.
    static engine::Value state();
};
