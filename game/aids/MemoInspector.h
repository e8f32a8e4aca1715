// MemoInspector: the memo pad's part of the headless runner's state dump: the "memo" field, which tells
// whether the pad is available and, while the current scene holds a sheet, what is on it.
// Needs: engine Inspector, Value, DrawList; MemoManager, MemoLayer, GameManager.
#pragma once

#include "engine/base/Value.h"

class MemoLayer;

class MemoInspector {
public:
    static void install();                          // registers the "memo" field
    // {"enabled", "sheet"}: the sheet is null when the current scene has none, else its state (below).
    static engine::Value state();
    // {"visible", "x", "opacity", "isTouch", "strokes" (the counter), "drawn" ([tag, "dot" or "segment",
    // radius, opacity] per drawing node), "pen" {"width", "color"}, "textMode", "editing",
    // "note" {"visible", "text", "scale", "height" (as shown)}, "box" {"visible", "text"},
    // "done" {"visible", "opacity"}, "trash" (touchable)}.
    static engine::Value sheetState(const MemoLayer& sheet);
};
