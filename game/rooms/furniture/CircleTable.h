// CircleTable: the close-up of the round table. The hammer breaks the glass dome; the match then lights
// the four candles one after the other; once the witch has gone, the broken candy cane lies on her
// tombstone to be picked up. A tap anywhere on the table tries the selected item.
// Needs: ObjectLayer, RoomSteps, TableScenery, RoomState, ItemManager, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"
#include "game/rooms/furniture/TableScenery.h"

class CircleTable : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CircleTable.csb";
    static constexpr float HAMMER_SECONDS = 4.0f;       // the blow, the shards and the hammer going away
    static constexpr float MATCH_SECONDS = 4.8f;        // the match's round of the four candles

    static CircleTable* create();
    bool init() override;
    void loadLayer() override;

private:
    void onTap();
    void hammer();                                      // the dome breaks
    void match();                                       // the candles light, one by one

    TableScenery scenery_;
    engine::Node* hammer_ = nullptr;
    engine::Node* match_ = nullptr;
    engine::ParticleEmitter* matchFlame_ = nullptr;
    engine::ParticleEmitter* shards_ = nullptr;
};
