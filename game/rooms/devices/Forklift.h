// Forklift: the forklift by the hub's left wall, the witch sitting on it and the boy's cage up on its
// fork; the witch pleads for her broom until she has it back, then is glad. The lever "fork" opens
// ForkliftLever; the cage opens ForkliftLookup (seen from below) while the fork is raised and Cage once
// the candy cane has pulled the lever; the witch opens ForkliftWitch until the candles are lit and she
// leaves for the sweet room. Everything else is pictures of the records; the spot in the open cage shows
// the bread the boy left, and in the gingerbread hunt the figure the hunt counts there.
// Needs: ObjectLayer, RoomState, ItemManager, ProgressManager, BonusListLayer, ForkliftLever,
// ForkliftLookup, Cage, ForkliftWitch.
#pragma once

#include "game/framework/ObjectLayer.h"
#include "game/rooms/characters/CharacterMood.h"

class Forklift : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Forklift.csb";
    static constexpr const char* GINGER_PICTURE = "Forklift_ginger.png";   // "bread" in the hunt: the figure
    static Forklift* create();
    bool init() override;
    void loadLayer() override;                          // the fork, the cage, the witch from the records
    bool isForkRaised() const;                          // the raised cage "up" shows

private:
    engine::Node* down_ = nullptr;
    engine::Node* up_ = nullptr;
    engine::Node* lever_ = nullptr;
    engine::Node* match_ = nullptr;
    engine::Node* broom_ = nullptr;
    engine::Node* peel_ = nullptr;
    engine::Node* open_ = nullptr;
    engine::Node* bread_ = nullptr;
    engine::Node* witch_ = nullptr;
    CharacterMood witchMood_;                           // asking for her broom, then glad to have it
};
