// StoryInspector: the part of the headless runner's state dump about the screens around play. The field
// "tutorial" is null while the current scene holds no tutorial, else the tutorial's state, so that
// scripts can follow the pages (the tutorial is an overlay, not a view, so "nodes" does not list it).
// The field "clear" is null outside the clear scene, else the state of its variant's panel and buttons
// (the two variants share node names, which "nodes" lists once each).
// Needs: engine Inspector, Value; SceneManager, TutorialLayer, ClearScene.
#pragma once

#include "engine/base/Value.h"

class TutorialLayer;
class ClearScene;

class StoryInspector {
public:
    static void install();                                  // registers the fields
    // {"page" (0 to 5, 6 once the last has gone), "pages" (the six opacities), "opacity" (the dimming),
    // "skip" (its opacity), "turnable" (the touch target takes taps)}.
    static engine::Value tutorialState(const TutorialLayer& tutorial);
    // {"allFound", "background" {pos, scale}, "panel", "next", and the panel's buttons "review" and
    // "title" (each {name, visible, opacity, touch}), "label" (its opacity), "mark" (the blinking "obj":
    // visible)}.
    static engine::Value clearState(const ClearScene& scene);
};
