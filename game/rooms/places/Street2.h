// Street2: the second street, reached past the oiled corn stand, with the phone box at its end. Once
// the phone's number has been dialled (and the player is brought back here), the escape begins: the
// banners go, the music fades, input stops for good and the ending is pushed behind a fade. In the hunt
// the street only leads to the phone box, where a gingerbread figure waits until the phone is used.
// Needs: ObjectLayer, RoomSteps, RoomState (the records), StreetPhoneView, Ending, SceneManager (the fade),
// SoundManager, GameManager, NativeLauncher.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Node;
}

class Street2 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Street2.csb";
    static constexpr float MUSIC_OUT = 6.0f;            // the music fades over this long
    static constexpr float ENDING_DELAY = 1.0f;         // from the load to the fade into the ending
    static constexpr float ENDING_FADE = 2.0f;          // the scene manager's fade to the ending

    static Street2* create();
    bool init() override;
    // "bread" in the hunt until the phone is used; starts the ending once the phone lock is solved.
    void loadLayer() override;
    bool isEndingStarted() const { return endingStarted_; }   // the escape has begun from this view

private:
    void startEnding();                                 // once per view

    engine::Node* bread_ = nullptr;
    bool endingStarted_ = false;
};
