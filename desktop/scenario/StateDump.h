// StateDump: the state of a headless run as one Value: the engine's fields, then the game's fields from
// the Inspector (a game field replaces an engine field of the same key).
// Needs: Director, TouchDispatcher, Audio (RecordingAudio for effects), NativeBridge (InProcessBridge for
// host calls), LogBook, Inspector, the widgets (for texts and touch flags).
//
// Engine fields: t, frame, scene (null; the game sets it), transition, blocked, music {file, playing,
// volume}, effects [[file, volume, t]...], host [[method, args...]...], log [lines], messages
// [[title, message]...] and nodes {name: state}. effects, host, log and messages hold what happened since
// the last take(): peek() reads them without starting them again, so several expects see the same.
// Fractional numbers are rounded to 3 decimals, so dumps are stable from run to run.
#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {
class Node;
}

namespace desktop {

class StateDump {
public:
    engine::Value take();       // the state; the since-the-last-take lists start again
    engine::Value peek();       // the state; the lists are kept

    // The message boxes shown since the last take (the headless message-box presenter calls this).
    void recordMessage(const std::string& title, const std::string& message);

    // One node: visible, opacity, touch, pos, rotation, scale, running, and text for texts, buttons and
    // edit boxes.
    static engine::Value nodeState(const engine::Node* node);
    // Every named node below `root`, by name; the first in tree order for a repeated name.
    static engine::Value namedNodes(const engine::Node* root);
    // Would a touch at the centre of the screen be swallowed by a listener on a full-screen node?
    static bool isBlocked();
    // A number rounded to 3 decimals (-0 becomes 0).
    static engine::Value number(double value);

private:
    void gatherNew();
    engine::Value build() const;

    engine::Value::Array effects_, host_, log_, messages_;
};

}  // namespace desktop
