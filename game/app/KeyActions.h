// KeyActions: what the host's keys do in the game. Each key presses a button that is on screen, through
// the same touch dispatch as a finger (TouchDispatcher::tapIfOnTop), so a key does exactly what the tap
// would and is blocked whenever the tap would be:
//   back     the topmost of the back and close buttons shown: the footer's back, the close buttons of the
//            item close-up, the menu, the settings, the hint view and the memo pad;
//   left     the footer's left turn; right: its right turn;
//   confirm  the one button of a notice (an OK-only frame).
// Of the candidates the one a touch would ask first (drawn on top) is pressed, or none when something
// covers it.
// Needs: engine Director, KeyDispatcher, TouchDispatcher; GameScene, ItemViewLayer, FrameLayer,
// MenuLayer, SettingLayer, HintViewLayer, MemoLayer.
#pragma once

#include <vector>

#include "engine/core/KeyDispatcher.h"

namespace engine {
class Node;
}

class KeyActions {
public:
    static void install();                          // becomes the director's key handler
    static bool perform(engine::Key key);           // true when a button was pressed
    // The buttons the key may press in the running scene, in no particular order.
    static std::vector<engine::Node*> candidates(engine::Key key);
    // Of the candidates, the one a touch would ask first; null when none is shown.
    static engine::Node* target(engine::Key key);
};
