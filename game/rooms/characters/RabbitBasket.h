// RabbitBasket: the basket with a hungry rabbit hiding in it and a match stick beside her. The carrot
// brings her out, the view zooms in on her and she gives the match stick; in the hunt a carrot brings her
// out for the gingerbread figure instead. Any other tap while she hides brings her out angry, and the
// view throws the player out.
// Needs: ObjectLayer, RoomState, RoomSteps, CharacterTrade, ItemManager, BonusListLayer.
#pragma once

#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}

class RabbitBasket : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "RabbitBasket.csb";
    static constexpr float FEED_BLOCK = 3.5f;
    static constexpr float EJECT_BLOCK = 1.2f;          // also the time to the view's pop
    static constexpr float ZOOM = 2.0f;                 // the face's scale when the rabbit comes out

    static RabbitBasket* create();
    bool init() override;
    void loadLayer() override;                          // the rabbit "face", "bread" and "match" from the records

private:
    void feed(ItemManager::ItemType carrot);
    void eject();                                       // the angry rabbit; the view pops itself

    engine::Node* front_ = nullptr;
    engine::Node* match_ = nullptr;
    engine::Node* bread_ = nullptr;
    engine::Node* face_ = nullptr;
    engine::Node* angry_ = nullptr;
};
