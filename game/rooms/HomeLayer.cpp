// STAND-IN: see HomeLayer.h.
#include "game/rooms/HomeLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "game/constants/ObjectConstants.h"

namespace {

// The four walls side by side: the box spans the whole screen width, whichever wall is on screen.
const engine::Rect kHubRect{0, 0, 4 * ObjectLayer::VIEW_WIDTH, ObjectLayer::VIEW_HEIGHT};

// The placeholder objects per wall; a tap says what the real room will open there.
struct Placeholder {
    int face;
    const char* name;
};
constexpr Placeholder kPlaceholders[] = {
    {0, "post"}, {0, "house"}, {0, "sign"}, {1, "atm"}, {1, "street"},
    {2, "drawer"}, {2, "rabbit"}, {3, "vendingMachine"}, {3, "horse"},
};

}  // namespace

HomeLayer* HomeLayer::create() { return engine::createAndInit<HomeLayer>(); }

bool HomeLayer::init() {
    if (!ObjectLayer::init(kHubRect)) return false;
    loadSceneFile(LAYER_NAME);
    for (const char* name : {ObjectName::FRONT, ObjectName::RIGHT, ObjectName::BACK, ObjectName::LEFT}) addFace(name);
    for (size_t i = 0; i < faces.size(); ++i) faces[i]->setVisible(i == 0);
    for (const Placeholder& object : kPlaceholders) {
        const char* name = object.name;
        setWidgetEvent(find<engine::Button>(name, faces[object.face].get()),
                       [name] { engine::log("HomeLayer (stand-in): '%s' opens nothing yet", name); });
    }
    loadLayer();
    return true;
}

void HomeLayer::loadLayer() {}
