// GameInspector: the game's part of the headless runner's state dump and script language. install()
// registers every game field and command with engine::Inspector; each team adds its own install call
// here. The shell's fields: "scene", "overlays", "blocked", "settings".
// Needs: engine Inspector, Director, TouchDispatcher, Settings; SceneManager, BaseLayer, DataManager.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {
class Node;
}

class GameInspector {
public:
    static void install();                              // registers every game field and command

    // The shell's fields, computed on demand.
    static engine::Value scene();                       // "TITLE", "GAME", "CLEAR", or null before the first
    static std::vector<std::string> overlays();         // full-screen layers over the play area, bottom to top
    static bool blocked();                              // a touch at the screen centre would be swallowed
    static engine::Value settings();                    // the eight stored keys (null when never stored)

    static std::string className(const engine::Node& node);    // the node's class name, demangled
    static bool coversScreen(const engine::Node& node); // its box in world space holds the whole design area
};
