// TableScenery: what the round table's two views both show and refresh the same way: the glass dome
// (whole, or broken by the hammer), the four candle flames (burning from the match to the fork), the
// witch's tombstone and the broken candy cane on it, the oil jar, and the fireplace behind the table with
// its pizza, its hand and its fire.
// Needs: ObjectLayer (its node look-ups), RoomState, FurnitureState.
#pragma once

#include <array>
#include <string>

namespace engine {
class Node;
class ParticleEmitter;
}  // namespace engine
class ObjectLayer;

class TableScenery {
public:
    static constexpr int CANDLE_COUNT = 4;

    // Finds the nodes on `face`; the candy cane is `candyName` ("candy" from afar, "item" in the close-up).
    void find(const ObjectLayer& view, engine::Node* face, const std::string& candyName);
    void refresh();                                     // every node from the records

    engine::ParticleEmitter* flame(int candle) const { return flames_[candle]; }   // candle 0 … 3
    engine::Node* brokenDome() const { return open_; }
    void breakDome();                                   // the hammer's blow lands: the broken dome shows

private:
    std::array<engine::ParticleEmitter*, CANDLE_COUNT> flames_{};
    engine::Node* open_ = nullptr;
    engine::Node* dome_ = nullptr;
    engine::Node* rip_ = nullptr;
    engine::Node* candy_ = nullptr;
    engine::Node* oleo_ = nullptr;
    engine::Node* pizza_ = nullptr;
    engine::Node* hand_ = nullptr;
    engine::Node* fire_ = nullptr;
};
