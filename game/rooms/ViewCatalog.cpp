#include "game/rooms/ViewCatalog.h"

#include "game/framework/ObjectLayer.h"
#include "game/rooms/HomeLayer.h"
#include "game/rooms/Opening.h"
#include "game/rooms/PlayTestView.h"
#include "game/scenes/Ending.h"

namespace {

template <class T>
ObjectLayer* make() {
    return T::create();
}

}  // namespace

const std::vector<ViewCatalog::Entry>& ViewCatalog::entries() {
    static const std::vector<Entry> list = {
        // The hub room and the opening.
        {"HomeLayer", make<HomeLayer>},
        {"Opening", make<Opening>},

        // The escape.
        {"Ending", make<Ending>},

        // Views for the scenario tests of the play framework (never opened by the game itself).
        {"PlayTestView", make<PlayTestView>},
    };
    return list;
}

const ViewCatalog::Entry* ViewCatalog::find(const std::string& name) {
    for (const Entry& entry : entries()) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

ObjectLayer* ViewCatalog::create(const std::string& name) {
    const Entry* entry = find(name);
    return entry ? entry->create() : nullptr;
}
