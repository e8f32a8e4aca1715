// StreetPhoneView: the phone box at the end of the second street. In the first game it leads to the phone;
// in the hunt a gingerbread figure waits in it for the player's own phone.
// Needs: ObjectLayer, RoomSteps, RoomState, ItemManager, SoundManager, BonusListLayer, StreetPhone.
#pragma once

#include "game/framework/ObjectLayer.h"

namespace engine {
class Widget;
}  // namespace engine

class StreetPhoneView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "StreetPhoneView.csb";
    static constexpr float PHONE_SECONDS = 2.2f;        // block while the figure comes out

    static StreetPhoneView* create();
    bool init() override;
    void loadLayer() override;                          // the figure shows in the hunt until the phone is used

private:
    void onBox();

    engine::Widget* bread_ = nullptr;
};
