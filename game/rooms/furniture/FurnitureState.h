// FurnitureState: the facts of the records that the sweet-room furniture and the street devices read (an
// item got or used, a condition complete), the switches they share (a fire, the candles) and the few
// node helpers they all need (particle emitters by name, a node opaque or clear).
// Needs: ItemManager, ProgressManager, ObjectLayer, the engine's ParticleEmitter.
#pragma once

#include <string>

#include "game/data/ProgressManager.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine
class ObjectLayer;

class FurnitureState {
public:
    static bool got(int item);                          // picked up (a gingerbread place too)
    static bool used(int item);                         // spent on something
    static bool done(ProgressManager::ConditionType condition);
    static int selected();                              // the item chosen in the bar, NONE when none

    static bool candlesBurning();                       // lit by the match, until the fork drove the witch off
    static bool fireBurning();                          // the fireplace burns until the water put it out
    static bool tombstoneShown();                       // the witch's grave, after the fork, in the first game
    static int broomItem();                             // the broom in front of the fireplace (its second copy in the hunt)

    // A particle child of `parent` by name, never null: a missing one (or a node of another kind) is
    // logged with the view's scene file and an idle emitter of that name stands in.
    static engine::ParticleEmitter* emitter(const ObjectLayer& view, const std::string& name, engine::Node* parent);
    // Starts a stopped emitter or stops a running one; an emitter already in that state is left as it is,
    // so a refresh does not restart a fire that burns.
    static void setRunning(engine::ParticleEmitter* emitter, bool running);
    static void setOpaque(engine::Node* node, bool opaque);   // opacity 255 or 0
    static bool isOpaque(const engine::Node* node);           // opacity 255
};
