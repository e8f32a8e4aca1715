// Witch: the witch in the sweet room, who fears the fork. In the first playthrough the fork defeats her:
// she drops her broom, the screen goes black for 5 s and the view leaves the stack 2 s into the black,
// so the sweet room shows again without her. In the hunt she is back with a gingerbread figure, which she
// gives for the second broom.
// Needs: ObjectLayer, RoomState, RoomSteps, CharacterTrade, SceneManager (the scene the black-out is laid
// on), GameManager, SoundManager, BonusListLayer.
#pragma once

#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/characters/CharacterMood.h"

namespace engine {
class Node;
}

class Witch : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Witch.csb";
    static constexpr float DEFEAT_BLOCK = 7.0f;         // the whole defeat, black-out included
    static constexpr float HUNT_BLOCK = 2.2f;           // the broom handed back in the hunt
    static constexpr float BLACKOUT_FADE = 1.0f;        // the black layer's fade in, and its fade out
    static constexpr float BLACKOUT_HOLD = 3.0f;        // fully black
    static constexpr float LEAVES_AFTER = 2.0f;         // from the start of the black-out to the view's pop
    static constexpr const char* BLACKOUT = "blackout"; // the black layer's name on the scene

    static Witch* create();
    bool init() override;
    void loadLayer() override;                          // "broom", "fork", the figure and her mood from the records
    void fade();                                        // the black-out: black in, hold, out; the view pops 2 s in

private:
    void defeat(ItemManager::ItemType item);            // the first playthrough's fork
    void trade(ItemManager::ItemType item);             // the hunt's broom for the figure
    static CharacterMood::Mood mood();                  // cross with her broom, asking for it in the hunt, glad once given

    engine::Node* fork_ = nullptr;
    engine::Node* broom_ = nullptr;
    engine::Node* bread_ = nullptr;
    CharacterMood mood_;
};
