/*
 * Keeps one table of the room views and answers three needs from it: finding an entry by name,
 * creating a view by name, and resetting the inputs that views keep for the program run. view<T>()
 * fills an entry at compile time with the name, a function that creates T and, where T has one,
 * its reset function. The table is built once, on first use, and does not change afterwards.
 * find(), create() and resetRunInputs() all read it through entries().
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

// Gives each view class a creator of the same type, ObjectLayer* (*)(), so that unrelated classes
// fit one table. The conversion from T* needs the full class definition, which is why each view
// listed below has its header included above.
template <class T>
ObjectLayer* make() {
    return T::create();
}

// The entry of view class T under its class name; it carries T::resetInput when T declares one.
template <class T>
ViewCatalog::Entry view(const char* name) {
    // Stays null for a class without a reset; resetRunInputs() skips such entries.
    ViewCatalog::Reset reset = nullptr;
    // Detected at compile time: T::resetInput must be static, accessible from here and callable
    // without arguments. One inherited from a base class counts too. A private or misspelt one
    // gives no error: the entry just carries no reset, and that view's input would survive the
    // start of a new game.
    if constexpr (requires { T::resetInput(); }) reset = &T::resetInput;
    // Only the addresses of the functions are stored, so building the table creates no view and
    // resets nothing.
    return {name, make<T>, reset};
}

}  // namespace

// To add a view, include its header and add one row. The class and the string are written
// separately and nothing checks that they agree, so a mistyped name compiles and the view is then
// found only under that wrong name. The groups are for the reader alone: the look-up ignores them.
const std::vector<ViewCatalog::Entry>& ViewCatalog::entries() {
    // A static inside the function is built on the first call, so the table is ready even for a
    // caller that runs before main(). It is const and lives on after the call, which lets find()
    // hand out pointers into it. The order of the rows is the order in which the resets run.
    static const std::vector<Entry> list = {
        // The hub room and the opening.
        view<HomeLayer>("HomeLayer"),
        view<Opening>("Opening"),

        // Code locks.
        view<GirlSuitcaseInput>("GirlSuitcaseInput"),
        view<PostInput>("PostInput"),
        view<ToolBoxInput>("ToolBoxInput"),
        view<TreasureBoxInput>("TreasureBoxInput"),
        view<YellowDrawerInputTop>("YellowDrawerInputTop"),
        view<YellowDrawerInputCenter>("YellowDrawerInputCenter"),
        view<YellowDrawerInputBottom>("YellowDrawerInputBottom"),
        view<AtmInputTop>("AtmInputTop"),
        view<AtmInputBottom>("AtmInputBottom"),
        view<StreetPhoneInput>("StreetPhoneInput"),
        view<BlueDrawerInputTop>("BlueDrawerInputTop"),
        view<BlueDrawerInputCenter>("BlueDrawerInputCenter"),
        view<BlueDrawerInputBottom>("BlueDrawerInputBottom"),
        view<IceMachine>("IceMachine"),

        // Containers and cabinets.
        view<PostView>("PostView"),
        view<GirlSuitcase>("GirlSuitcase"),
        view<ToolBox>("ToolBox"),
        view<TreasureBox>("TreasureBox"),
        view<YellowDrawerView>("YellowDrawerView"),
        view<YellowDrawer>("YellowDrawer"),
        view<BlueDrawerView>("BlueDrawerView"),
        view<BlueDrawer>("BlueDrawer"),
        view<AtmView>("AtmView"),
        view<Atm>("Atm"),
        view<SweetHouseDoor>("SweetHouseDoor"),
        view<SweetHouseDoorKnob>("SweetHouseDoorKnob"),
        view<Cage>("Cage"),
        view<CageKey>("CageKey"),

        // Characters.
        view<Witch>("Witch"),
        view<ForkliftWitch>("ForkliftWitch"),
        view<Giraffe>("Giraffe"),
        view<Elephant>("Elephant"),
        view<GirlHungry>("GirlHungry"),
        view<GirlTakePic>("GirlTakePic"),
        view<IceMan>("IceMan"),
        view<Unicorn>("Unicorn"),
        view<UnicornView>("UnicornView"),
        view<RabbitBasket>("RabbitBasket"),
        view<Donuts>("Donuts"),

        // Places, and the views that only show a clue.
        view<SweetHouse>("SweetHouse"),
        view<SweetRoom>("SweetRoom"),
        view<Street>("Street"),
        view<Branch>("Branch"),
        view<Street2>("Street2"),
        view<Entotsu>("Entotsu"),
        view<StickIce>("StickIce"),
        view<PizzaSweetRoom>("PizzaSweetRoom"),
        view<PizzaCase>("PizzaCase"),
        view<TrashImage>("TrashImage"),
        view<UnicornSign>("UnicornSign"),
        view<BlueDrawerSign>("BlueDrawerSign"),

        // The vending machine, the forklift, the bin and the sign.
        view<VendingMachine>("VendingMachine"),
        view<VendingMachineEx>("VendingMachineEx"),
        view<VendingMachineInsert>("VendingMachineInsert"),
        view<VendingMachinePocket>("VendingMachinePocket"),
        view<Forklift>("Forklift"),
        view<ForkliftLever>("ForkliftLever"),
        view<ForkliftLookup>("ForkliftLookup"),
        view<TrashView>("TrashView"),
        view<Trash>("Trash"),
        view<Cardboard>("Cardboard"),
        view<Sign>("Sign"),

        // Sweet-room furniture and street devices.
        view<CircleTableView>("CircleTableView"),
        view<CircleTable>("CircleTable"),
        view<FireplaceView>("FireplaceView"),
        view<Fireplace>("Fireplace"),
        view<FireplaceLookup>("FireplaceLookup"),
        view<Scale>("Scale"),
        view<CornView>("CornView"),
        view<Corn>("Corn"),
        view<CornOleo>("CornOleo"),
        view<StreetSuitcase>("StreetSuitcase"),
        view<StreetPhoneView>("StreetPhoneView"),
        view<StreetPhone>("StreetPhone"),

        // The escape.
        view<Ending>("Ending"),

        // Views for the scenario tests of the play framework (never opened by the game itself).
        view<PlayTestView>("PlayTestView"),
    };
    return list;
}

// Returns a pointer into the static table, not a copy: the caller must not delete it, and it stays
// valid between calls.
const ViewCatalog::Entry* ViewCatalog::find(const std::string& name) {
    for (const Entry& entry : entries()) {
        // Compares whole strings, with case. A search for "Atm" passes over the "AtmView" row just
        // before it and stops at "Atm"; "atm" finds nothing. If a name were listed twice, the
        // first row would win and the second could never be reached by name.
        if (name == entry.name) return &entry;
    }
    // An unknown name, the empty one included, ends here; it is an ordinary result that callers
    // have to test for.
    return nullptr;
}

// Creates a new view by class name; it does not put it on screen, which is left to the caller.
ObjectLayer* ViewCatalog::create(const std::string& name) {
    const Entry* entry = find(name);
    // For "Atm" this calls make<Atm>, and so Atm::create(). Null can mean two things: no such
    // name, or a view whose own create() returned null, as Opening's does when it cannot be built.
    return entry ? entry->create() : nullptr;
}

// Reached through RoomResets::restoreAll(). The resets are static functions, so they work on what
// a class keeps between its views, and no view has to be open or is created for them.
void ViewCatalog::resetRunInputs() {
    for (const Entry& entry : entries()) {
        // The test is needed because a row whose class declares no resetInput holds a null pointer
        // here.
        if (entry.reset) entry.reset();
    }
}
