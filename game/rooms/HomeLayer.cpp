/*
 * Builds the hub's four walls and keeps what they show in step with the saved progress. init()
 * loads the scene, collects the walls in `faces`, then looks up the nodes named by two static
 * tables, pictures() and moods(), and stores each at the index of its rule. wireTaps() ties the
 * wall buttons to functions that create views. loadLayer() comes last because it needs the stored
 * nodes; it works everything out afresh from the records, so it can be repeated after any change.
 */
#include "game/rooms/HomeLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/aids/BonusListLayer.h"
#include "game/app/SceneManager.h"
#include "game/constants/ObjectConstants.h"
#include "game/data/ProgressManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/characters/Elephant.h"
#include "game/rooms/characters/ForkliftWitch.h"
#include "game/rooms/characters/Giraffe.h"
#include "game/rooms/characters/GirlTakePic.h"
#include "game/rooms/characters/IceMan.h"
#include "game/rooms/characters/RabbitBasket.h"
#include "game/rooms/characters/Unicorn.h"
#include "game/rooms/characters/UnicornView.h"
#include "game/rooms/containers/AtmView.h"
#include "game/rooms/containers/BlueDrawerView.h"
#include "game/rooms/containers/PostView.h"
#include "game/rooms/containers/ToolBox.h"
#include "game/rooms/devices/Forklift.h"
#include "game/rooms/devices/Sign.h"
#include "game/rooms/devices/TrashView.h"
#include "game/rooms/devices/VendingMachine.h"
#include "game/rooms/locks/IceMachine.h"
#include "game/rooms/places/Entotsu.h"
#include "game/rooms/places/Street.h"
#include "game/rooms/places/SweetHouse.h"
#include "game/rooms/RoomState.h"

namespace {

using Items = ItemManager;
using Progress = ProgressManager;
using Bonus = BonusListLayer;
using State = RoomState;

// The values index `faces`, so they must follow the order in which init() collects the walls;
// Picture::face uses the same numbers.
enum Face { FRONT, RIGHT, BACK, LEFT };

// A gingerbread figure is found once the record with its place's id is got.
bool found(int location) { return RoomState::got(location); }
// Outside the hunt this is false whatever the record says, so a rule made of this call alone keeps
// its figure hidden in the normal game.
bool showsGinger(int location) { return ObjectLayer::isHunt() && !found(location); }

// A view to push, by class: every hot spot of the hub opens one.
template <class View>
ObjectLayer* make() {
    return View::create();
}

// A character's face on a wall: the group holding its "asking" and "glad" pictures, and the rule of its
// close-up, so the wall and the close-up never disagree.
struct Mood {
    int face;
    const char* node;
    CharacterMood::Mood (*mood)();
};

// Entry i belongs to moods_[i]: init() and loadLayer() both pair them by index, so a new character
// needs the array size raised here and in the header.
const std::array<Mood, 4>& moods() {
    static const std::array<Mood, 4> table{{
        {LEFT, "witch", ForkliftWitch::mood},
        {FRONT, "giraffeMood", Giraffe::mood},
        {RIGHT, "elephantMood", Elephant::mood},
        {LEFT, "unicornMood", Unicorn::mood},
    }};
    return table;
}

}  // namespace

// The rules are lambdas without captures, stored as plain function pointers: they can read the
// global records but no particular HomeLayer. Some are meant to exclude each other. "up" and
// "down" test the same item with opposite signs, so exactly one shows. "peel" needs BROOM unused
// and "broom" needs it used, so the two never show together, and "broom" goes again once
// CANDLES_LIT is done.
const std::array<HomeLayer::Picture, HomeLayer::PICTURE_COUNT>& HomeLayer::pictures() {
    // PICTURE_COUNT must equal the number of rows. One row too many does not compile, but one too
    // few leaves an empty entry whose null `visible` loadLayer() would call.
    static const std::array<Picture, PICTURE_COUNT> rules{{
        {FRONT, ObjectName::BREAD, [] { return showsGinger(Bonus::LOCATION_GIRAFFE); }},
        {FRONT, "fork", [] { return !State::got(Items::FORK); }},
        {FRONT, "hungry", [] { return State::used(Items::ROLLER_RED) && !State::used(Items::BREAD); }},
        {FRONT, "photo", [] { return !State::used(Items::ROLLER_RED); }},
        {FRONT, ObjectName::MARK, [] { return State::used(Items::ROLLER_RED); }},
        {FRONT, "doorKnob", [] { return State::used(Items::CANDY); }},
        {RIGHT, "cutter", [] { return !State::got(Items::CUTTER) && State::used(Items::DUMBBELL); }},
        // In the hunt the elephant's second banknote alone counts: the first went before the clear.
        {RIGHT, "money",
         [] { return State::used(Items::MONEY_2) || (!isHunt() && State::used(Items::MONEY)); }},
        {RIGHT, "open_box", [] { return State::used(Items::CUTTER); }},
        {RIGHT, "pizzaCutter", [] { return !State::used(Items::MONEY); }},
        {RIGHT, "open_trash", [] { return State::used(Items::DUMBBELL); }},
        {BACK, "bread_hand", [] { return showsGinger(Bonus::LOCATION_ICE_MAN); }},
        {BACK, "carrot",
         [] { return found(Bonus::LOCATION_RABBIT_BASKET) || (!isHunt() && State::used(Items::CARROT)); }},
        {BACK, "ice", [] { return State::done(Progress::ICE_MACHINE_UNLOCK); }},
        {BACK, "bread_rabbit", [] { return showsGinger(Bonus::LOCATION_RABBIT_BASKET); }},
        {LEFT, "broom", [] { return State::used(Items::BROOM) && !State::done(Progress::CANDLES_LIT); }},
        {LEFT, "open", [] { return State::used(Items::KEY); }},
        {LEFT, "down", [] { return State::used(Items::CANDY_BROKEN); }},
        {LEFT, "up", [] { return !State::used(Items::CANDY_BROKEN); }},
        {LEFT, ObjectName::MATCH, [] { return !State::got(Items::MATCH_BOX); }},
        {LEFT, "peel", [] { return State::done(Progress::GIRL_SUITCASE_UNLOCK) && !State::used(Items::BROOM); }},
        {LEFT, "witch", [] { return !State::done(Progress::CANDLES_LIT); }},
        {LEFT, "pet", [] { return State::used(Items::COIN) && !State::got(Items::WATER); }},
        {LEFT, ObjectName::BREAD,
         [] { return showsGinger(Bonus::LOCATION_CAGE) || (State::used(Items::KEY) && !State::got(Items::BREAD)); }},
        {LEFT, "unicorn_bread", [] { return showsGinger(Bonus::LOCATION_UNICORN); }},
        {LEFT, "unicorn_carrot", [] { return found(Bonus::LOCATION_UNICORN); }},
    }};
    return rules;
}

HomeLayer* HomeLayer::create() { return engine::createAndInit<HomeLayer>(); }

bool HomeLayer::init() {
    // The four walls side by side: the box spans the whole screen width, whichever wall is on screen.
    if (!initWithFile(LAYER_NAME, {0, 0, 4 * VIEW_WIDTH, VIEW_HEIGHT})) return false;
    // The front wall must already be at index 0 here, so that these three land at 1, 2 and 3 as
    // RIGHT, BACK and LEFT expect.
    for (const char* name : {ObjectName::RIGHT, ObjectName::BACK, ObjectName::LEFT}) addFace(name);
    // The hub opens on the front wall; the other three start hidden.
    for (size_t i = 0; i < faces.size(); ++i) faces[i]->setVisible(i == 0);
    for (size_t i = 0; i < pictures().size(); ++i) {
        const Picture& picture = pictures()[i];
        // The wall is part of the look-up because names repeat: ObjectName::BREAD is a picture on
        // both the front and the left wall.
        pictureNodes_[i] = find<engine::Node>(picture.name, faces[picture.face].get());
    }
    // This is the node the "photo" rule switches, kept a second time so that the house tap can ask
    // whether it shows.
    photo_ = find<engine::Node>("photo", faces[FRONT].get());
    for (size_t i = 0; i < moods().size(); ++i) {
        const Mood& mood = moods()[i];
        engine::Node* group = find<engine::Node>(mood.node, faces[mood.face].get());
        moods_[i].find(*this, group, {CharacterMood::ASKING, CharacterMood::GLAD});
    }
    // One node serves both modes, so only its texture is swapped, once, while the hub is built.
    // When it shows is still decided by the left wall's BREAD rule. A node that is missing or is
    // no ImageView is left alone.
    if (isHunt()) {
        auto* cageSpot = dynamic_cast<engine::ImageView*>(findNode(ObjectName::BREAD, faces[LEFT].get()));
        if (cageSpot) cageSpot->loadTexture(CAGE_GINGER_PICTURE);
    }
    wireTaps();
    loadLayer();
    return true;
}

void HomeLayer::wireTaps() {
    struct Tap {
        int face;
        const char* name;
        ObjectLayer* (*open)();
    };
    // Buttons and views are not one to one: "forklift" and "witch" both open Forklift, and
    // "elephant" opens TrashView rather than the Elephant close-up.
    static constexpr Tap kTaps[] = {
        {FRONT, "post", make<PostView>},
        {FRONT, "entotsu", make<Entotsu>},
        {FRONT, "giraffe", make<Giraffe>},
        {FRONT, "sign", make<Sign>},
        {FRONT, "box", make<ToolBox>},
        {RIGHT, "elephant", make<TrashView>},
        {RIGHT, "atm", make<AtmView>},
        {BACK, "drawer", make<BlueDrawerView>},
        {BACK, "iceMachine", make<IceMachine>},
        {BACK, "rabbit", make<RabbitBasket>},
        {BACK, "iceman", make<IceMan>},
        {LEFT, "vendingMachine", make<VendingMachine>},
        {LEFT, "forklift", make<Forklift>},
        {LEFT, "witch", make<Forklift>},
        {LEFT, "horse", make<UnicornView>},
    };
    for (const Tap& tap : kTaps) {
        // The lambda copies the function pointer, so it keeps nothing of the loop. The view is
        // created when the button is tapped, not while the hub is wired.
        auto open = tap.open;
        setWidgetEvent(find<engine::Button>(tap.name, faces[tap.face].get()), [this, open] { showNextLayer(open()); });
    }
    // The girl stands in front of the house taking photos until the sign is painted; then the house opens.
    setWidgetEvent(find<engine::Button>("house", faces[FRONT].get()), [this] {
        // The choice is made at tap time from the node's visibility, which loadLayer() sets: with
        // ROLLER_RED unused the photo shows and the tap opens GirlTakePic, afterwards it opens
        // SweetHouse.
        if (photo_->isVisible()) showNextLayer(GirlTakePic::create());
        else showNextLayer(SweetHouse::create());
    });
    setWidgetEvent(find<engine::Button>("street", faces[RIGHT].get()), [this] { walkToStreet(); });
}

void HomeLayer::walkToStreet() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::WALK_LEAVES, STREET_STEP_VOLUME);
    // The hub lives as long as its play scene, but the curtain may outlast a scene change.
    engine::RefPtr<HomeLayer> self(this);
    // Street is created inside the callback, so nothing of it exists until the fade calls back.
    SceneManager::getInstance()->fade([self] { self->showNextLayer(Street::create()); }, STREET_CURTAIN);
}

void HomeLayer::loadLayer() {
    // Each rule is asked anew and its answer goes to the node at the same index, so pictures are
    // hidden as well as shown and no earlier state matters.
    for (size_t i = 0; i < pictures().size(); ++i) pictureNodes_[i]->setVisible(pictures()[i].visible());
    for (size_t i = 0; i < moods().size(); ++i) moods_[i].show(moods()[i].mood());
}
