// TrashView: the corner by the hub's right wall: the elephant, the pedal bin, the pizza box and the
// cardboard box, each opening its close-up. The pictures only mirror what the close-ups did: the bin
// held open by the dumbbell, the cutter in it, the cut box with the candy, the elephant's money and, in
// the hunt, the gingerbread the elephant holds until it is paid again; and, as on the hub's wall, the
// pizza cutter she offers until she is paid and her mood, by her close-up's rule.
// Needs: ObjectLayer, RoomState, ItemManager, CharacterMood, Elephant, Trash, PizzaCase, Cardboard.
#pragma once

#include "game/framework/ObjectLayer.h"
#include "game/rooms/characters/CharacterMood.h"

class TrashView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "TrashView.csb";
    static TrashView* create();
    bool init() override;
    void loadLayer() override;                          // the pictures from the records

private:
    engine::Node* openBox_ = nullptr;
    engine::Node* open_ = nullptr;
    engine::Node* money_ = nullptr;
    engine::Node* cutter_ = nullptr;
    engine::Node* candy_ = nullptr;
    engine::Node* bread_ = nullptr;
    engine::Node* pizzaCutter_ = nullptr;
    CharacterMood mood_;
};
