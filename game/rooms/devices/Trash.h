// Trash: the pedal bin up close, with the cardboard box, the pizza box and a picture beside it. The lid
// is open only while a finger holds the pedal down ("open": the touch phases, not a tap), so the cutter
// inside cannot be taken; the dumbbell put on the pedal keeps it down for good, and the cutter becomes a
// pick-up. "box_open" opens Cardboard, "image" TrashImage and "pizza" PizzaCase.
// Needs: ObjectLayer, RoomState, ItemManager, GameManager, SoundManager, Cardboard, TrashImage,
// PizzaCase.
#pragma once

#include "engine/ui/Widget.h"
#include "game/framework/ObjectLayer.h"

class Trash : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Trash.csb";
    static constexpr float DUMBBELL_BLOCK = 1.0f;       // also the fade of dumbbell, pedal, lid and cutter
    static constexpr float LID_VOLUME = 0.5f;

    static Trash* create();
    bool init() override;
    void loadLayer() override;                          // dumbbell, lid, cutter, box and candy from the records
    void pressPedal(engine::Widget::TouchEventType phase);  // a phase of a touch on the pedal
    bool isLidOpen() const;                             // the open lid shows (held, or kept by the dumbbell)

private:
    void placeDumbbell();
    void openLid();
    void shutLid();

    engine::Node* dumbbell_ = nullptr;
    engine::Node* pedal_ = nullptr;
    engine::Widget* open_ = nullptr;
    engine::Widget* cutter_ = nullptr;
    engine::Node* boxOpen_ = nullptr;
    engine::Node* candy_ = nullptr;
};
