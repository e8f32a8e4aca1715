// SweetHouseDoor: the sweet house's door, with the hungry girl on the step and the treasure box beside it.
// The door picture "open" is the door's state by its opacity (0 shut, 255 open): it opens once the candy
// knob "doorknob" is fitted (the knob's stripes are the treasure box's code), by itself on the first load
// after the fitting; a tap on the open door walks into the sweet room. The knob sits on the shut door: it
// fades out as the door opens (the open door shows its leaf swung aside) and back when the door shuts.
// Needs: ObjectLayer, RoomState, ItemManager, ProgressManager, SoundManager, SceneManager, SweetRoom,
// GirlHungry, TreasureBox, SweetHouseDoorKnob.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Widget;
}

class SweetHouseDoor : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "SweetHouseDoor.csb";
    static constexpr float OPEN_DELAY = 1.0f;           // from the load after the fitting to the door opening
    static constexpr float OPEN_FADE = 2.0f;            // the door fading open by itself
    static constexpr float ENTER_FADE = 0.5f;           // the curtain into the sweet room

    static SweetHouseDoor* create();
    bool init() override;
    void loadLayer() override;                          // knob and girl from the records; the door opens once
    bool isDoorOpen() const;                            // the door shows open (opacity 255)

private:
    void tapDoor();
    void showDoor(bool open);                           // the door open or shut, its knob with it

    engine::Widget* door_ = nullptr;
    engine::Widget* knob_ = nullptr;
    engine::Widget* girl_ = nullptr;
};
