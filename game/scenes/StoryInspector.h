// StoryInspector: the part of the headless runner's state dump about the screens around play. Its field
// "tutorial" is null while the current scene holds no tutorial, else the tutorial's state, so that
// scripts can follow the pages (the tutorial is an overlay, not a view, so "nodes" does not list it).
// Needs: engine Inspector, Value; SceneManager, TutorialLayer.
#pragma once

#include "engine/base/Value.h"

class TutorialLayer;

class StoryInspector {
public:
    static void install();                                  // registers the fields
    // {"page" (0 to 5, 6 once the last has gone), "pages" (the six opacities), "opacity" (the dimming),
    // "skip" (its opacity), "turnable" (the touch target takes taps)}.
    static engine::Value tutorialState(const TutorialLayer& tutorial);
};
