/*
 * Turns a class name into a new view. One table pairs each name with a factory; find() searches it
 * and create() calls the factory it finds, so both work from the same list that entries() gives to
 * callers who want to walk through all views. The table holds only names and function addresses:
 * reading it builds no view. Naming a class here also makes this code refer to its create(), which
 * gives the linker a reason to keep that class.
 */
#include "game/rooms/ViewCatalog.h"

#include "game/framework/ObjectLayer.h"
#include "game/rooms/HomeLayer.h"
#include "game/rooms/characters/Donuts.h"
#include "game/rooms/characters/Elephant.h"
#include "game/rooms/characters/ForkliftWitch.h"
#include "game/rooms/characters/Giraffe.h"
#include "game/rooms/characters/GirlHungry.h"
#include "game/rooms/characters/GirlTakePic.h"
#include "game/rooms/characters/IceMan.h"
#include "game/rooms/characters/RabbitBasket.h"
#include "game/rooms/characters/Unicorn.h"
#include "game/rooms/characters/UnicornView.h"
#include "game/rooms/characters/Witch.h"
#include "game/rooms/containers/Atm.h"
#include "game/rooms/containers/AtmView.h"
#include "game/rooms/containers/BlueDrawer.h"
#include "game/rooms/containers/BlueDrawerView.h"
#include "game/rooms/containers/Cage.h"
#include "game/rooms/containers/CageKey.h"
#include "game/rooms/containers/GirlSuitcase.h"
#include "game/rooms/containers/PostView.h"
#include "game/rooms/containers/SweetHouseDoor.h"
#include "game/rooms/containers/SweetHouseDoorKnob.h"
#include "game/rooms/containers/ToolBox.h"
#include "game/rooms/containers/TreasureBox.h"
#include "game/rooms/containers/YellowDrawer.h"
#include "game/rooms/containers/YellowDrawerView.h"
#include "game/rooms/devices/Cardboard.h"
#include "game/rooms/devices/Forklift.h"
#include "game/rooms/devices/ForkliftLever.h"
#include "game/rooms/devices/ForkliftLookup.h"
#include "game/rooms/devices/Sign.h"
#include "game/rooms/devices/Trash.h"
#include "game/rooms/devices/TrashView.h"
#include "game/rooms/devices/VendingMachine.h"
#include "game/rooms/devices/VendingMachineEx.h"
#include "game/rooms/devices/VendingMachineInsert.h"
#include "game/rooms/devices/VendingMachinePocket.h"
#include "game/rooms/furniture/CircleTable.h"
#include "game/rooms/furniture/CircleTableView.h"
#include "game/rooms/furniture/Corn.h"
#include "game/rooms/furniture/CornOleo.h"
#include "game/rooms/furniture/CornView.h"
#include "game/rooms/furniture/Fireplace.h"
#include "game/rooms/furniture/FireplaceLookup.h"
#include "game/rooms/furniture/FireplaceView.h"
#include "game/rooms/furniture/Scale.h"
#include "game/rooms/furniture/StreetPhone.h"
#include "game/rooms/furniture/StreetPhoneView.h"
#include "game/rooms/furniture/StreetSuitcase.h"
#include "game/rooms/locks/AtmInputBottom.h"
#include "game/rooms/locks/AtmInputTop.h"
#include "game/rooms/locks/BlueDrawerInputBottom.h"
#include "game/rooms/locks/BlueDrawerInputCenter.h"
#include "game/rooms/locks/BlueDrawerInputTop.h"
#include "game/rooms/locks/GirlSuitcaseInput.h"
#include "game/rooms/locks/IceMachine.h"
#include "game/rooms/locks/PostInput.h"
#include "game/rooms/locks/StreetPhoneInput.h"
#include "game/rooms/locks/ToolBoxInput.h"
#include "game/rooms/locks/TreasureBoxInput.h"
#include "game/rooms/locks/YellowDrawerInputBottom.h"
#include "game/rooms/locks/YellowDrawerInputCenter.h"
#include "game/rooms/locks/YellowDrawerInputTop.h"
#include "game/rooms/places/BlueDrawerSign.h"
#include "game/rooms/places/Branch.h"
#include "game/rooms/places/Entotsu.h"
#include "game/rooms/places/PizzaCase.h"
#include "game/rooms/places/PizzaSweetRoom.h"
#include "game/rooms/places/StickIce.h"
#include "game/rooms/places/Street.h"
#include "game/rooms/places/Street2.h"
#include "game/rooms/places/SweetHouse.h"
#include "game/rooms/places/SweetRoom.h"
#include "game/rooms/places/TrashImage.h"
#include "game/rooms/places/UnicornSign.h"
#include "game/rooms/Opening.h"
#include "game/rooms/PlayTestView.h"
#include "game/scenes/Ending.h"

namespace {

// Gives every factory the one signature that Entry can store. A pointer to X::create cannot be
// stored directly, because a function returning X* is a different type from one returning
// ObjectLayer*, even though the returned pointers convert. The conversion happens in the return
// statement, which needs the full definition of T; a forward declaration would not do, hence the
// header of each view above. A null from T::create() stays null.
template <class T>
ObjectLayer* make() {
    return T::create();
}

}  // namespace

// The list is built on the first call and kept until the program ends, so it does not depend on
// the order in which static objects of different source files are set up. Later calls return the
// same vector. Nothing changes it after that, so references and Entry pointers taken from it stay
// valid, and the names, being string literals, do too.
const std::vector<ViewCatalog::Entry>& ViewCatalog::entries() {
    static const std::vector<Entry> list = {
        // The hub room and the opening.
        {"HomeLayer", make<HomeLayer>},
        {"Opening", make<Opening>},

        // Code locks.
        {"GirlSuitcaseInput", make<GirlSuitcaseInput>},
        {"PostInput", make<PostInput>},
        {"ToolBoxInput", make<ToolBoxInput>},
        {"TreasureBoxInput", make<TreasureBoxInput>},
        {"YellowDrawerInputTop", make<YellowDrawerInputTop>},
        {"YellowDrawerInputCenter", make<YellowDrawerInputCenter>},
        {"YellowDrawerInputBottom", make<YellowDrawerInputBottom>},
        {"AtmInputTop", make<AtmInputTop>},
        {"AtmInputBottom", make<AtmInputBottom>},
        {"StreetPhoneInput", make<StreetPhoneInput>},
        {"BlueDrawerInputTop", make<BlueDrawerInputTop>},
        {"BlueDrawerInputCenter", make<BlueDrawerInputCenter>},
        {"BlueDrawerInputBottom", make<BlueDrawerInputBottom>},
        {"IceMachine", make<IceMachine>},

        // Containers and cabinets.
        {"PostView", make<PostView>},
        {"GirlSuitcase", make<GirlSuitcase>},
        {"ToolBox", make<ToolBox>},
        {"TreasureBox", make<TreasureBox>},
        {"YellowDrawerView", make<YellowDrawerView>},
        {"YellowDrawer", make<YellowDrawer>},
        {"BlueDrawerView", make<BlueDrawerView>},
        {"BlueDrawer", make<BlueDrawer>},
        {"AtmView", make<AtmView>},
        {"Atm", make<Atm>},
        {"SweetHouseDoor", make<SweetHouseDoor>},
        {"SweetHouseDoorKnob", make<SweetHouseDoorKnob>},
        {"Cage", make<Cage>},
        {"CageKey", make<CageKey>},

        // Characters.
        {"Witch", make<Witch>},
        {"ForkliftWitch", make<ForkliftWitch>},
        {"Giraffe", make<Giraffe>},
        {"Elephant", make<Elephant>},
        {"GirlHungry", make<GirlHungry>},
        {"GirlTakePic", make<GirlTakePic>},
        {"IceMan", make<IceMan>},
        {"Unicorn", make<Unicorn>},
        {"UnicornView", make<UnicornView>},
        {"RabbitBasket", make<RabbitBasket>},
        {"Donuts", make<Donuts>},

        // Places, and the views that only show a clue.
        {"SweetHouse", make<SweetHouse>},
        {"SweetRoom", make<SweetRoom>},
        {"Street", make<Street>},
        {"Branch", make<Branch>},
        {"Street2", make<Street2>},
        {"Entotsu", make<Entotsu>},
        {"StickIce", make<StickIce>},
        {"PizzaSweetRoom", make<PizzaSweetRoom>},
        {"PizzaCase", make<PizzaCase>},
        {"TrashImage", make<TrashImage>},
        {"UnicornSign", make<UnicornSign>},
        {"BlueDrawerSign", make<BlueDrawerSign>},

        // The vending machine, the forklift, the bin and the sign.
        {"VendingMachine", make<VendingMachine>},
        {"VendingMachineEx", make<VendingMachineEx>},
        {"VendingMachineInsert", make<VendingMachineInsert>},
        {"VendingMachinePocket", make<VendingMachinePocket>},
        {"Forklift", make<Forklift>},
        {"ForkliftLever", make<ForkliftLever>},
        {"ForkliftLookup", make<ForkliftLookup>},
        {"TrashView", make<TrashView>},
        {"Trash", make<Trash>},
        {"Cardboard", make<Cardboard>},
        {"Sign", make<Sign>},

        // Sweet-room furniture and street devices.
        {"CircleTableView", make<CircleTableView>},
        {"CircleTable", make<CircleTable>},
        {"FireplaceView", make<FireplaceView>},
        {"Fireplace", make<Fireplace>},
        {"FireplaceLookup", make<FireplaceLookup>},
        {"Scale", make<Scale>},
        {"CornView", make<CornView>},
        {"Corn", make<Corn>},
        {"CornOleo", make<CornOleo>},
        {"StreetSuitcase", make<StreetSuitcase>},
        {"StreetPhoneView", make<StreetPhoneView>},
        {"StreetPhone", make<StreetPhone>},

        // The escape.
        {"Ending", make<Ending>},

        // Views for the scenario tests of the play framework (never opened by the game itself).
        {"PlayTestView", make<PlayTestView>},
    };
    return list;
}

// A plain search from the front, so if a name were entered twice the first entry would win and the
// second could never be reached by name. The returned pointer belongs to the static list: callers
// may keep it but must not delete it.
const ViewCatalog::Entry* ViewCatalog::find(const std::string& name) {
    for (const Entry& entry : entries()) {
        // Compares the text, not the addresses, because name is a std::string. The whole name must
        // match, capitals included: "Atm" finds Atm and not AtmView, and "atm" finds nothing.
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

// Builds a new view on each call and keeps no reference to it. For "Opening" the path is find(),
// then make<Opening>, then Opening::create(), which runs init(). Null has two meanings here: no
// entry has that name, or the view could not be built. A caller that must tell them apart can ask
// find() first, which is null only for an unknown name.
ObjectLayer* ViewCatalog::create(const std::string& name) {
    const Entry* entry = find(name);
    // This create is the function pointer stored in the entry, not ViewCatalog::create, so there
    // is no recursion.
    return entry ? entry->create() : nullptr;
}
