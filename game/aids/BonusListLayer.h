// BonusListLayer: the gingerbread counter of the bonus hunt that opens after the first clear. Views report
// a find with addGinger; the ninth find ends the hunt with the clear scene.
// Needs: BaseLayer, Item records, ItemManager, ItemViewLayer, GameManager, SoundManager, SceneManager.
#pragma once

#include "game/framework/BaseLayer.h"

namespace engine {
class ImageView;
}

class BonusListLayer : public BaseLayer {
public:
    // The nine figures; each value is the figure's row id in "Item.csv".
    enum LocationType {
        LOCATION_GIRAFFE = 1101,
        LOCATION_ELEPHANT = 1102,
        LOCATION_ICE_MAN = 1103,
        LOCATION_UNICORN = 1104,
        LOCATION_RABBIT_BASKET = 1105,
        LOCATION_WITCH = 1106,
        LOCATION_STREET_PHONE = 1107,
        LOCATION_CORN_OLEO = 1108,
        LOCATION_CAGE = 1109,
    };

    static BonusListLayer* create();                    // hidden until the game has been cleared once
    bool init() override;                               // the scene file, the count, visible after the clear
    static int getGingerCount();                        // figures found
    void addGinger(int location);                       // records a find
    engine::ImageView* getCounter() const { return counter_; }     // the count picture
    // The ninth find: on to the clear scene (also the next start's, when a run stopped before it).
    void finishHunt();

private:
    void showCount();                                   // the picture for the figures found now

    int toFind_ = 9;
    engine::ImageView* counter_ = nullptr;
};
