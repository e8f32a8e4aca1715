// HomeLayer: the hub room, the bottom view of the play scene and never popped: four walls (front, right,
// back, left) that the left and right buttons turn through. Sixteen objects on the walls open the rest of
// the world; the pictures on the walls follow the saved progress (the door knob, the opened box and bin,
// the moved witch, the broom, the gingerbread figures of the hunt). The witch, the giraffe, the elephant and
// the unicorn wear the mood their close-ups give them: the witch pleads for her broom until she has it back,
// the others show a sweat drop while they want something and a heart once they have it.
// Needs: ObjectLayer, RoomState, the item and condition records, SceneManager (the curtain before the
// street), SoundManager, and every view class it opens.
#pragma once

#include <array>

#include "game/framework/ObjectLayer.h"
#include "game/rooms/characters/CharacterMood.h"

class HomeLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "HomeLayer.csb";
    static constexpr float STREET_CURTAIN = 0.5f;       // the black fade that hides the walk to the street
    static constexpr float STREET_STEP_VOLUME = 1.0f;   // the leaves underfoot
    // The left wall's "bread" is the loaf the boy leaves in the open cage; in the hunt, the figure there.
    static constexpr const char* CAGE_GINGER_PICTURE = "HomeLayer_ginger.png";

    // One picture whose visibility follows the progress.
    struct Picture {
        int face;                                       // 0 front, 1 right, 2 back, 3 left
        const char* name;                               // its node, a direct child of that face
        bool (*visible)();                              // shown exactly when this holds, read from the tables
    };
    static constexpr int PICTURE_COUNT = 26;            // the switched pictures on the four walls
    static const std::array<Picture, PICTURE_COUNT>& pictures();    // every rule of loadLayer()

    static HomeLayer* create();
    bool init() override;                               // 2560 wide, four faces, sixteen taps, loadLayer()
    void loadLayer() override;                          // every picture's visibility from the records

private:
    void wireTaps();
    void walkToStreet();

    std::array<engine::Node*, PICTURE_COUNT> pictureNodes_{};   // in the order of pictures()
    engine::Node* photo_ = nullptr;                     // the photographing girl: "house" opens her view
    // The characters' faces on the walls, each as its own close-up shows it (the table in HomeLayer.cpp).
    std::array<CharacterMood, 4> moods_{};
};
