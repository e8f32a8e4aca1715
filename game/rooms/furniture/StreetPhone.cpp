/*
 * Zooms the phone's face in on a tap, then opens the code entry; no record is read or written.
 */
#include "game/rooms/furniture/StreetPhone.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "game/constants/ObjectConstants.h"
#include "game/rooms/locks/StreetPhoneInput.h"

namespace {

constexpr float kZoomRate = 2.5f;

}  // namespace

StreetPhone* StreetPhone::create() { return engine::createAndInit<StreetPhone>(); }

bool StreetPhone::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    setWidgetEvent(find<engine::Button>(ObjectName::OBJ, faces[0].get()), [this] { zoom(); });
    loadLayer();
    return true;
}

void StreetPhone::loadLayer() {}

void StreetPhone::zoom() {
    // Lasts exactly as long as the zoom, so a second tap can't start another one on the same face.
    block(ZOOM_SECONDS);
    engine::Node* face = faces[0].get();
    face->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::ScaleTo::create(ZOOM_SECONDS, ZOOM_SCALE), kZoomRate),
        engine::CallFunc::create([this, face] {
            showNextLayer(StreetPhoneInput::create());
            // Without this the face would still be at 3.0 when the player comes back from the code
            // entry.
            face->setScale(BACK_SCALE);
        })));
}
