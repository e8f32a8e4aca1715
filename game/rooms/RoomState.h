// RoomState: what every room view reads of the saved progress (an item or a gingerbread figure got, an
// item used, a condition complete, the item chosen in the bar) and the node states the views share: a
// picture whose opacity is its state, a particle emitter found by name and switched on or off.
// Needs: ItemManager, ProgressManager, ObjectLayer (its look-ups), the engine's ParticleEmitter.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine
class ObjectLayer;

class RoomState {
public:
    static constexpr uint8_t OPAQUE = 255;              // the opacity of a picture that shows

    static bool got(int item);                          // picked up: an item, or a figure by its place's id
    static bool used(int item);                         // spent on something
    static bool done(ProgressManager::ConditionType condition);   // a progress condition is complete
    static ItemManager::ItemType selected();            // the item chosen in the bar, NONE when none
    // An item is chosen and it is one of `items`.
    template <class... Items>
    static bool isSelected(Items... items) {
        const ItemManager::ItemType current = selected();
        return current != ItemManager::NONE && ((current == items) || ...);
    }

    static void setOpaque(engine::Node* node, bool opaque);   // opacity 255 or 0
    static bool isOpaque(const engine::Node* node);           // opacity 255
    static bool isTransparent(const engine::Node* node);      // opacity 0

    // A particle child of `parent` by name, never null: a missing one (or a node of another kind) is
    // logged with the view's scene file and an idle emitter of that name stands in.
    static engine::ParticleEmitter* emitter(const ObjectLayer& view, const std::string& name, engine::Node* parent);
    // Starts a stopped emitter or stops a running one; an emitter already in that state is left as it is,
    // so a refresh does not restart a fire that burns.
    static void setRunning(engine::ParticleEmitter* emitter, bool running);
};
