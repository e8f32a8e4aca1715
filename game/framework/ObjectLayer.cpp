/*
 * Gives every view its common machinery: a scene file loaded once as the root for look-ups, a list
 * of faces to turn between, and widgets wired as pick-ups. A tap on a pick-up blocks input, fades
 * the widget and only then records the find, with ItemManager for items or the play scene for
 * gingerbread. Input blocks hang on the scene's content and not on the view, so the view keeps
 * references to them and takes them down when it exits. The scene file has to be loaded before
 * nodes are looked up by name.
 */
#include "game/framework/ObjectLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/MessageConstants.h"
#include "game/constants/ObjectConstants.h"
#include "game/data/Condition.h"
#include "game/data/Item.h"
#include "game/data/ProgressManager.h"
#include "game/framework/FrameLayer.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/PlayStage.h"

namespace {

constexpr int kBlockLocalZ = 1000;
constexpr float kSlideEaseRate = 2.0f;
constexpr float kPickupSeconds = 0.2f;     // the pick-up's fade and the input block around it
constexpr int kBarSlots = 6;
constexpr float kClosedInputTimer = -1000;
// touchBlock's layer carries this colour (fully transparent, so it draws nothing).
const engine::Color4B kBlockColor{110, 0, 0, 0};


engine::FiniteTimeAction* slide(float seconds, float dx) {
    return engine::EaseInOut::create(engine::MoveBy::create(seconds, {dx, 0}), kSlideEaseRate);
}

// A missing condition record counts as not cleared.
bool gameCleared() {
    Condition* clear = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    return clear && clear->isComplate();
}

// A picked-up widget takes no more taps and fades out; then the pick-up is recorded.
void fadeAway(engine::Widget* widget, std::function<void()> then) {
    // Switched off at once, so a second tap during the 0.2 s fade cannot record the pick-up twice.
    widget->setTouchEnabled(false);
    widget->runAction(engine::Sequence::create(engine::FadeOut::create(kPickupSeconds),
                                               engine::CallFunc::create(std::move(then))));
}

void showInventoryFullNotice() {
    FrameLayer* notice = FrameLayer::createWithText(FrameLayer::OK_ONLY, MessageConstants::FrameLayer::EN_ITEM_MAX,
                                                    FrameLayer::fileName::WARNING);
    if (!notice) return;
    notice->setMessage(MessageConstants::FrameLayer::ITEM_MAX);
    notice->show();
}

}  // namespace

// Usually finds nothing left, since onExit has already emptied the list.
ObjectLayer::~ObjectLayer() { dropAllBlocks(); }

bool ObjectLayer::init(const engine::Rect& rect) {
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;
    setPosition(rect.origin);
    setContentSize(rect.size);
    GameManager::isTouch = false;
    return true;
}

bool ObjectLayer::initWithFile(const std::string& fileName, const engine::Rect& rect) {
    if (!init(rect)) return false;
    loadSceneFile(fileName);
    addFace(ObjectName::FRONT);
    return true;
}

void ObjectLayer::switchThePoint(Direction direction) {
    const int count = static_cast<int>(faces.size());
    if (count < 2) {
        engine::log("%s: a turn needs two faces or more; it has %d", sceneFile_.c_str(), count);
        return;
    }
    // Blocked for as long as the slide lasts, so a second turn cannot start while two faces are
    // moving.
    touchBlock(switchDuration);
    const float width = engine::Director::instance().getVisibleSize().width;
    const bool left = direction == LEFT;
    // The wrap below adds count - 1 instead of subtracting 1, because -1 % 4 is negative in C++.
    // With four faces, left from 0 gives 3 % 4 = 3 and right from 3 gives 4 % 4 = 0.
    const int from = currentFace;
    // Neighbours wrap round: left of the front (0) is the last face, right of the last is the front.
    const int next = left ? (from + count - 1) % count : (from + 1) % count;
    // Both faces move by dx. At width 640 a right turn has dx -640: the incoming face starts at
    // 640 and ends at 0 while the old one goes from 0 to -640.
    const float dx = left ? width : -width;

    engine::Node* incoming = faces[next].get();
    incoming->setVisible(true);
    incoming->setPositionX(-dx);
    incoming->runAction(slide(switchDuration, dx));
    // The callback runs after currentFace has been updated below, so it hides the old face and
    // leaves the new one showing.
    faces[from]->runAction(engine::Sequence::create(slide(switchDuration, dx), engine::CallFunc::create([this] {
        for (size_t i = 0; i < faces.size(); ++i) faces[i]->setVisible(static_cast<int>(i) == currentFace);
    })));
    currentFace = next;
}

void ObjectLayer::loadLayer() { engine::log("test"); }

// Leaves the view where it is; taking it off the play scene's stack is a separate step.
void ObjectLayer::close(std::function<void()> callback) {
    inputTimer = kClosedInputTimer;
    GameManager::isTouch = false;
    if (callback) callback();
}

void ObjectLayer::touchBlock(float seconds) {
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) {
        engine::log("%s: no scene to block input on", sceneFile_.c_str());
        return;
    }
    BaseLayer* block = GameManager::createBlockingLayer(kBlockColor);
    content->addChild(block, kBlockLocalZ);
    blocks_.emplace_back(block);
    // The extra reference keeps the layer's address from being reused, so the timed dropBlock
    // cannot mistake a newer block for this one.
    engine::RefPtr<BaseLayer> held(block);
    runAction(engine::Sequence::create(engine::Delay::create(seconds),
                                       engine::CallFunc::create([this, held] { dropBlock(held.get()); })));
}

void ObjectLayer::showNextLayer(ObjectLayer* view) {
    PlayStage* game = PlayStage::current();
    if (!game) {
        engine::log("%s: no play scene to open the next view on", sceneFile_.c_str());
        return;
    }
    game->addObjectLayer(view);
}

void ObjectLayer::setItemEvent(int item, engine::Widget* widget) {
    if (!widget) return;
    Item* record = ItemManager::getInstance()->getItem(item);
    if (!record) engine::log("%s: no item record %d for its pick-up", sceneFile_.c_str(), item);
    // Without a record the widget stays visible, unlike a gingerbread, which is hidden then.
    widget->setVisible(!(record && record->isGet()));
    // The bar is checked at the tap, not at set-up, because its contents change while the view is
    // open. A refused pick-up stays visible and can be tapped again later.
    setWidgetEvent(widget, [this, item, widget] {
        touchBlock(kPickupSeconds);
        if (refuseWhenBarFull()) return;
        fadeAway(widget, [item] { ItemManager::getInstance()->addItem(static_cast<ItemManager::ItemType>(item)); });
    });
}

// Five occupied slots let the pick-up through; six show the notice and refuse it.
bool ObjectLayer::refuseWhenBarFull() {
    if (ItemManager::getInstance()->getCurrentItemCount() < kBarSlots) return false;
    showInventoryFullNotice();
    return true;
}

void ObjectLayer::setBonusGameItem(int location, engine::Widget* widget) {
    if (!widget) return;
    Item* record = Item::createWithId(location);
    if (!record) engine::log("%s: no item record %d for its gingerbread", sceneFile_.c_str(), location);
    // Shown only during the hunt, with a record that is not yet got. The find goes to the play
    // scene's counter and not to the bar, so the tap needs no full-bar check.
    widget->setVisible(record && !record->isGet() && isHunt());
    setWidgetEvent(widget, [this, location, widget] {
        touchBlock(kPickupSeconds);
        fadeAway(widget, [location, widget] {
            giveGinger(location);
            widget->stopAllActions();
        });
    });
}

void ObjectLayer::block(float seconds) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
    GameManager::getInstance()->hiddenButtons(seconds);
}

void ObjectLayer::giveGinger(int location) {
    PlayStage* game = PlayStage::current();
    if (!game || !game->addGinger(location)) {
        engine::log("gingerbread %d found outside the play scene; not recorded", location);
    }
}

void ObjectLayer::removeSelfAfter(float seconds) {
    // The top view is tested when the delay ends, because removeObjectLayer takes no argument
    // saying which view to pop: if another view has been opened on top meanwhile, nothing is
    // removed. A true isTopView also proves that current() is not null.
    runAction(engine::Sequence::create(engine::Delay::create(seconds), engine::CallFunc::create([this] {
        if (isTopView()) PlayStage::current()->removeObjectLayer();
    })));
}

bool ObjectLayer::isTopView() const {
    PlayStage* game = PlayStage::current();
    return game && game->getTopView() == this;
}

bool ObjectLayer::isHunt() { return gameCleared(); }

engine::Node* ObjectLayer::lookupParent(engine::Node* parent) const {
    if (parent) return parent;
    return root_ ? root_ : const_cast<ObjectLayer*>(this);
}

engine::Node* ObjectLayer::findNode(const std::string& name, engine::Node* parent) const {
    engine::Node* found = lookupParent(parent)->getChildByName(name);
    if (!found) engine::log("%s: missing node '%s'", sceneFile_.c_str(), name.c_str());
    return found;
}

engine::Widget* ObjectLayer::findWidget(const std::string& name, engine::Node* parent) const {
    engine::Node* holder = lookupParent(parent);
    if (auto* widget = dynamic_cast<engine::Widget*>(holder->getChildByName(name))) return widget;
    return find<engine::ImageView>(name, holder);
}

engine::Node* ObjectLayer::loadSceneFile(const std::string& fileName) {
    // A second load would replace root_ while faces still held nodes of the first tree. The assert
    // is gone in builds with NDEBUG.
    assert(!root_ && "ObjectLayer::loadSceneFile was called twice: a view has one scene file");
    sceneFile_ = fileName;
    root_ = engine::SceneReader::load(fileName);
    addChild(root_);
    return root_;
}

// The order of calls fixes each face's index, and switchThePoint takes neighbouring indexes as
// neighbouring walls.
engine::Node* ObjectLayer::addFace(const std::string& name) {
    engine::Node* face = find<engine::Node>(name);
    faces.emplace_back(face);
    return face;
}

void ObjectLayer::onExit() {
    BaseLayer::onExit();
    dropAllBlocks();
}

void ObjectLayer::dropBlock(BaseLayer* block) {
    auto it = std::find(blocks_.begin(), blocks_.end(), block);
    // Already taken down, for example by dropAllBlocks, so there is nothing to do.
    if (it == blocks_.end()) return;
    // Held before the erase, which might otherwise release the last reference while the layer is
    // still needed below.
    engine::RefPtr<BaseLayer> held = *it;
    blocks_.erase(it);
    if (held->getParent()) held->removeFromParent();
}

void ObjectLayer::dropAllBlocks() {
    std::vector<engine::RefPtr<BaseLayer>> blocks;
    // Emptied first, so a removal that leads back into this view finds no blocks and cannot
    // disturb the loop.
    blocks.swap(blocks_);
    for (const engine::RefPtr<BaseLayer>& block : blocks) {
        if (block->getParent()) block->removeFromParent();
    }
}
