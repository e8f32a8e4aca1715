// Corn: the close-up of the corn stand's lid with its two screws. The screwdriver takes them out one at
// a time; a screw taken out stays out for the rest of the run (never saved); the second one spends the
// screwdriver and the close-up closes itself.
// Needs: ObjectLayer, RoomState, ItemManager, GameManager, SoundManager.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Widget;
}  // namespace engine

class Corn : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Corn.csb";
    static constexpr int SCREW_COUNT = 2;
    static constexpr float SCREW_SECONDS = 0.5f;        // a screw turning out, input blocked meanwhile
    static constexpr float CLOSE_DELAY = 1.0f;          // the view leaves this long after the last screw
    static bool currentScrewFlgs[2];                     // screw k still in place; both at start and after a reset

    static Corn* create();
    static void resetInput();                           // both screws back in place (the data resets)
    bool init() override;
    void loadLayer() override;                          // the screws from their flags and the driver's record

    using ObjectLayer::close;
    void close();                                       // blocks input and leaves after CLOSE_DELAY

private:
    void unscrew(int screw);                            // screw 0 or 1, with the driver selected
    bool anyScrewLeft() const;

    engine::Widget* screws_[SCREW_COUNT] = {};
};
