/*
 * Shows one item enlarged over the play view and looks after that view from creation to removal.
 * initWithItemType loads the frame, binds the close buttons and builds the widget, which
 * springOpen then attaches and animates. close() sends the panel flying towards the bar and
 * removes the view when the flight ends. The constructor and destructor keep the static count and
 * pointer that tell other code whether a close-up is open.
 */
#include "game/framework/ItemViewLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "game/constants/Constants.h"
#include "game/framework/Chocolate.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemLayer.h"
#include "game/framework/MagicHand.h"
#include "game/framework/Match.h"
#include "game/framework/Mixer.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/Pizza.h"
#include "game/framework/PlayStage.h"
#include "game/framework/Water.h"
#include "game/framework/WayBack.h"

namespace Names = Constants::ItemViewLayer;

namespace {

constexpr float kHeaderHeight = 200;            // the close-up leaves the header (and its bar) uncovered


engine::FiniteTimeAction* eased(engine::FiniteTimeAction* action) {
    return engine::EaseInOut::create(action, ItemViewLayer::EASE_RATE);
}

// The interactive close-up of an item, or null for the items shown as a still picture.
ItemLayer* createItemLayer(int item) {
    // Both halves of a combination share a class, so the close-up can turn one into the other's
    // result without being rebuilt.
    switch (item) {
        case ItemManager::HAND:
        case ItemManager::MAGIC:
        case ItemManager::MAGIC_HAND:
        case ItemManager::MAGIC_HAND_2:
            return MagicHand::createWithItemType(item);
        case ItemManager::MATCH_STICK:
        case ItemManager::MATCH_BOX:
            return Match::createWithItemType(item);
        case ItemManager::MIXER:
        case ItemManager::ROLLER_WHITE:
            return Mixer::createWithItemType(item);
        case ItemManager::WATER:
            return Water::createWithItemType(item);
        case ItemManager::PIZZA_PEEL:
            return Pizza::createWithItemType(item);
        case ItemManager::CHOCOLATE:
            return Chocolate::createWithItemType(item);
        default:
            return nullptr;
    }
}

}  // namespace

int ItemViewLayer::alive_ = 0;
ItemViewLayer* ItemViewLayer::openView_ = nullptr;

ItemViewLayer* ItemViewLayer::createWithItemType(int item) {
    auto* view = new ItemViewLayer();
    // The constructor has already marked a close-up as open; releasing the failed view runs the
    // destructor, which takes that mark back.
    if (!view->initWithItemType(item)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

ItemViewLayer* ItemViewLayer::getOpenView() { return openView_; }

ItemViewLayer::ItemViewLayer() {
    ++alive_;
    openView_ = this;
    GameManager::getInstance()->isItemViewOpen = true;
}

ItemViewLayer::~ItemViewLayer() {
    // With A open and B just created, alive_ is 2 and openView_ is B. A's destructor then leaves B
    // in place and the count at 1, so the flag stays true.
    if (openView_ == this) openView_ = nullptr;
    if (--alive_ == 0) GameManager::getInstance()->isItemViewOpen = false;
}

bool ItemViewLayer::initWithItemType(int item) {
    // Red with alpha 0: the layer itself draws nothing.
    if (!BaseLayer::init(engine::Color4B{255, 0, 0, 0})) return false;
    item_ = item;
    // 0.3 s outlasts the 0.2 s spring (two steps of 0.1 s), so no tap lands on a moving panel.
    GameManager::getInstance()->createTouchBlockLayer(OPEN_BLOCK);

    const engine::Size window = engine::Director::instance().getWinSize();
    setOpacity(0);
    setPosition(0, 0);
    setContentSize({window.width, window.height - kHeaderHeight});

    engine::Node* root = engine::SceneReader::load(Names::NAME);
    addChild(root);
    panel_ = NodeLookup::require<engine::Node>(root, Names::NAME, Names::LAYER);
    // Either close button lets the player out; a file with neither closes on a tap anywhere else.
    const bool innerInFile = dynamic_cast<engine::Button*>(panel_->getChildByName(Names::CLOSE)) != nullptr;
    outerClose_ = innerInFile ? NodeLookup::require<engine::Button>(root, Names::NAME, Names::CLOSE)
                              : WayBack::require(root, Names::NAME, Names::CLOSE);
    bindCloseButtons();

    widget_ = createItem(item);
    const engine::Size& panelSize = panel_->getContentSize();
    widget_->setPosition(panelSize.width / 2, panelSize.height / 2);
    springOpen();
    return true;
}

void ItemViewLayer::bindCloseButtons() {
    auto* inner = NodeLookup::require<engine::Button>(panel_, Names::NAME, Names::CLOSE);
    setWidgetEvent(outerClose_, [this] { close(); });
    setWidgetEvent(inner, [this] { close(); });
}

engine::Node* ItemViewLayer::createItem(int item) {
    // An interactive widget that could not be built also comes back null, so the item falls
    // through to its still picture.
    if (ItemLayer* layer = createItemLayer(item)) return layer;
    engine::ImageView* picture =
        engine::ImageView::create(ItemManager::getInstance()->getItemFileName(static_cast<ItemManager::ItemType>(item)));
    picture->setContentSize(ItemLayer::SIZE);
    picture->setCascadeOpacityEnabled(true);
    return picture;
}

// A combination can change the widget's item while item_ keeps the one the view was opened with.
int ItemViewLayer::getShownItemType() const {
    if (auto* layer = dynamic_cast<ItemLayer*>(widget_)) return layer->getItemType();
    return item_;
}

// The scale goes from 0.8 to 1.05 in 0.1 s and to 1 in another 0.1 s; the fade covers just the
// first step.
void ItemViewLayer::springOpen() {
    panel_->setScale(OPEN_SCALE);
    panel_->setOpacity(0);
    panel_->addChild(widget_);
    panel_->runAction(engine::Spawn::create(
        eased(engine::FadeIn::create(STEP)),
        engine::Sequence::create(eased(engine::ScaleTo::create(STEP, OVERSHOOT_SCALE)),
                                 eased(engine::ScaleTo::create(STEP, 1.0f)))));
    // This runs on the view, not the panel, so close() stopping the panel's actions does not
    // cancel it. The closing_ test keeps it from hiding the scene buttons again after close() has
    // restored them.
    runAction(engine::Sequence::create(engine::Delay::create(STEP), engine::CallFunc::create([this] {
        if (closing_) return;
        if (PlayStage* game = PlayStage::current()) game->setBtnVisble(false, false, false);
        outerClose_->setVisible(true);
        outerClose_->setPositionY(outerClose_->getPositionY() - CLOSE_DROP);
    })));
}

void ItemViewLayer::close() {
    // Two buttons lead here; a second call would restart the flight.
    if (closing_) return;
    closing_ = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(FLIGHT);
    ItemManager* items = ItemManager::getInstance();
    items->loadTexture();
    // The shown item decides the slot: a hand that became the magic hand flies to the magic hand's
    // place. Only x is taken from it.
    const float targetX = items->getItemPosition(static_cast<ItemManager::ItemType>(getShownItemType())).x;
    if (PlayStage* game = PlayStage::current()) game->setBtnVisble(game->getTopView());
    outerClose_->setVisible(false);

    // In a 1136-high window the layer is 936 high, so the flight ends at y 1106, inside the
    // uncovered header.
    flightTarget_ = {targetX, getContentSize().height + FLIGHT_ABOVE};
    // Centred, so the panel shrinks around its middle and that middle lands on the target.
    panel_->setAnchorPoint({0.5f, 0.5f});
    // An opening still under way would fight the flight over the scale.
    panel_->stopAllActions();
    panel_->runAction(engine::Sequence::create(
        engine::Spawn::create(eased(engine::MoveTo::create(FLIGHT, flightTarget_)),
                              eased(engine::ScaleTo::create(FLIGHT, 0.0f))),
        engine::CallFunc::create([this] { removeFromParent(); })));

    // Comes after the target was read, because an item absent from the bar reports the menu
    // button's position instead of its slot.
    if (items->isUse(item_)) items->removeItem(static_cast<ItemManager::ItemType>(item_));
}
