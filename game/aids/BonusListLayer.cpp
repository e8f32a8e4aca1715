/*
 * Shows how many gingerbread figures have been found and records new finds. The item table holds
 * the truth: getGingerCount() recounts it each time, and the counter picture is chosen from that
 * number. addGinger() marks the figure, saves, refreshes the picture and shows the item, then
 * starts finishHunt() when the count reaches toFind_. finishHunt() blocks input, saves the stage
 * and moves to the clear scene after a delay.
 */
#include "game/aids/BonusListLayer.h"

#include <cassert>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/ImageView.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Common.h"
#include "game/data/CsvData.h"
#include "game/data/CsvManager.h"
#include "game/data/Item.h"
#include "game/data/ProgressManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/ItemViewLayer.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/PlayStage.h"
#include "game/framework/SoundManager.h"
#include "game/host/NativeLauncher.h"

namespace Names = Constants::BonusListLayer;
namespace Keys = CsvConstants::Keys;
using CsvConstants::Format::FALSE_FLAG;
using CsvConstants::Format::TRUE_FLAG;

namespace {

constexpr int kBonusBelow = 1200;           // figure ids lie strictly between BONUS_AFTER and this
constexpr float kBlockSeconds = 3;
constexpr float kMusicFadeSeconds = 2.5f;
constexpr float kClearAfterSeconds = 2;
constexpr float kFoundVolume = 1;

// An id without an item counts as not found.
bool isFound(int id) {
    Item* item = ItemManager::getInstance()->getItem(id);
    return item && item->isGet();
}

}  // namespace

BonusListLayer* BonusListLayer::create() { return engine::createAndInit<BonusListLayer>(); }

int BonusListLayer::getGingerCount() {
    CsvData* items = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    int found = 0;
    for (const std::string& id : items->getValues(Keys::ID)) {
        const int number = Orlun::Common::stoi(id);
        // Both ends are excluded: 1199 can count, 1200 cannot.
        if (number <= CsvConstants::Ids::BONUS_AFTER || number >= kBonusBelow) continue;
        // Any value other than FALSE_FLAG counts as found, not just TRUE_FLAG.
        if (items->getValue(id, Keys::Item::IS_GET) != FALSE_FLAG) ++found;
    }
    return found;
}

bool BonusListLayer::init() {
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;
    engine::Node* root = engine::SceneReader::load(Names::NAME);
    engine::Node* panel = NodeLookup::require<engine::Node>(root, Names::NAME, Names::LAYER);
    // counter_ must be set before showCount(), which uses it unchecked.
    counter_ = NodeLookup::require<engine::ImageView>(panel, Names::NAME, Names::LABEL);
    showCount();

    // The inherited listener is turned off because this layer only displays a number.
    if (listener_) listener_->setEnabled(false);
    setContentSize(panel->getContentSize());
    addChild(root);

    Condition* clear = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    // The counter stays hidden until the game has been cleared; a missing condition hides it too.
    // This is decided once, when the layer is made.
    setVisible(clear && clear->isComplate());
    return true;
}

void BonusListLayer::showCount() {
    counter_->loadTexture(Names::NUMBER(getGingerCount()));
}

void BonusListLayer::addGinger(int location) {
    assert(location >= LOCATION_GIRAFFE && location <= LOCATION_CAGE &&
           "BonusListLayer::addGinger: pass a LocationType value (1101 to 1109)");
    if (Item* figure = ItemManager::getInstance()->getItem(location)) {
        // The flags are set before the save and before the checks below, so the find being
        // reported is included in both.
        figure->setValue(Keys::Item::IS_GET, TRUE_FLAG);
        figure->setValue(Keys::Item::IS_USE, TRUE_FLAG);
    } else {
        engine::log("%s: no row for gingerbread %d; the find is not recorded", CsvConstants::FileName::ITEM, location);
    }
    CsvManager::getInstance()->saveAll();

    // The second magic hand serves exactly the giraffe and the ice man: once both are found it has no
    // use left, whichever came first.
    Item* hand = ItemManager::getInstance()->getItem(ItemManager::MAGIC_HAND_2);
    // The IS_USE test leaves alone a hand whose flag has already changed, and a missing hand is
    // skipped.
    if (isFound(LOCATION_GIRAFFE) && isFound(LOCATION_ICE_MAN) && hand &&
        hand->getValue(Keys::Item::IS_USE) == FALSE_FLAG) {
        ItemManager::getInstance()->removeItem(ItemManager::MAGIC_HAND_2);
    }

    showCount();
    if (Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene()) {
        if (ItemViewLayer* view = ItemViewLayer::createWithItemType(location)) content->addChild(view);
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, kFoundVolume);

    // Rows are counted, not calls, so reporting the same figure twice does not bring the end
    // nearer.
    if (getGingerCount() == toFind_) finishHunt();
}

void BonusListLayer::finishHunt() {
    GameManager* manager = GameManager::getInstance();
    // The 3 second block outlasts the 2 second wait below, so input is still held off when the
    // change to the clear scene begins. The music fade of 2.5 seconds is then half a second from
    // its end.
    manager->createTouchBlockLayer(kBlockSeconds);
    manager->beginIgnoringInteractionEvents(kBlockSeconds);
    SoundManager::getInstance()->stopMusic(kMusicFadeSeconds);
    // Outside a play stage there is nothing to save and no buttons to hide, but the rest of the
    // ending still runs.
    if (auto* game = PlayStage::current()) {
        game->save();
        game->hiddenButtons();
    }
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    // The callback captures nothing, so it keeps no pointer to this layer or to the stage.
    runAction(engine::Sequence::create(engine::Delay::create(kClearAfterSeconds), engine::CallFunc::create([] {
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
    })));
}
