// FittingCloseUp: the shape of a close-up where one item is fitted into place (the candy knob into the
// sweet-house door, the key into the cage's lock). A tap on "obj" with that item selected spends it and
// plays two pictures in turn ("1", then "2"; shown at opacity 255), with a door sound at 2.5 s, under a
// block; then the view removes itself, and the view below, reloaded, shows what the item did. Any other
// item, or none, is ignored.
// Needs: ObjectLayer, RoomState, RoomSteps, ItemManager, SoundManager.
#pragma once

#include "game/framework/ItemManager.h"
#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
class Widget;
}

class FittingCloseUp : public ObjectLayer {
public:
    static constexpr float STEP = 1.0f;                 // each picture's fade and hold; the pop after close()
    static constexpr float SECOND_PICTURE_DELAY = 2.0f; // from the tap to picture "2" starting to show
    static constexpr float SOUND_DELAY = 2.5f;          // from the tap to the door sound
    static constexpr float SOUND_VOLUME = 0.5f;         // the door sound's

    struct Setup {                                      // what makes one close-up differ from the other
        ItemManager::ItemType item;                     // the one item that fits
        float blockSeconds;                             // input ignored and scene buttons hidden
        bool picturesFadeOut;                           // each picture fades away again after its hold
        float closeAfter;                               // from the tap to close()
    };

    void loadLayer() override {}                        // nothing to refresh: the pictures start hidden
    void action();                                      // the scripted fitting (the item is spent at once)
    using ObjectLayer::close;
    void close();                                       // the view pops itself 1 s later

protected:
    // The view's init() with its scene file and its table.
    bool initFitting(const char* sceneFile, Setup setup);

private:
    Setup setup_{};
    engine::Node* first_ = nullptr;
    engine::Node* second_ = nullptr;
};
