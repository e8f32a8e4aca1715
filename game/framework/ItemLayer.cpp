/*
 * Gives the item close-ups their common behaviour: a picture with optional scene-file nodes on
 * top, and a tap that reaches the subclass through the virtual onTap. initWithItemType must
 * succeed before the other methods are used, since it sets the picture, root_ and sceneFile_.
 * changeTexture and the small helpers are what subclasses build their reactions from.
 */
#include "game/framework/ItemLayer.h"

#include <cassert>

#include "engine/actions/Actions.h"
#include "engine/loader/SceneReader.h"
#include "game/framework/GameManager.h"
#include "game/framework/ItemManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/SoundManager.h"

bool ItemLayer::initWithItemType(int item, const std::string& sceneFile) {
    if (!engine::ImageView::init()) return false;
    item_ = item;
    sceneFile_ = sceneFile;
    setContentSize(SIZE);
    loadTexture(ItemManager::getInstance()->getItemFileName(static_cast<ItemManager::ItemType>(item)));
    // The panel fades the close-up in and out: the nodes on the picture must follow it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchEnabled(true);
    if (!sceneFile.empty()) {
        root_ = engine::SceneReader::load(sceneFile);
        addChild(root_);
    }
    // The widget listens to itself, and onTap is resolved at the time of the tap, so a subclass
    // only has to override it.
    setWidgetEvent(this, [this] { onTap(); });
    return true;
}

void ItemLayer::setWidgetEvent(engine::Widget* widget, std::function<void()> callback) {
    if (!widget) return;
    widget->addTouchEventListener([callback](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED && callback) callback();
    });
}

void ItemLayer::changeTexture(const std::string& file, std::function<void()> callback) {
    GameManager* manager = GameManager::getInstance();
    manager->beginIgnoringInteractionEvents();
    manager->hiddenButtons(CHANGE_SECONDS);
    // Two sequences run side by side. This one fades out until 0.5 s, swaps the picture while it
    // is invisible, and is back at 1 s; the other waits CHANGE_SECONDS. The callback therefore
    // meets the finished picture only as long as CHANGE_SECONDS is at least twice FADE.
    runAction(engine::Sequence::create(engine::FadeOut::create(FADE),
                                       engine::CallFunc::create([this, file] { loadTexture(file); }),
                                       engine::FadeIn::create(FADE)));
    runAction(engine::Sequence::create(engine::Delay::create(CHANGE_SECONDS), engine::CallFunc::create([callback] {
        // The callback runs while input is still blocked; the block ends after it.
        if (callback) callback();
        playEffect(SoundManager::fileName::GREATE, 1.0f);
        GameManager::getInstance()->endIgnoringInteractionEvents();
    })));
}

engine::Node* ItemLayer::node(const std::string& name, engine::Node* parent) {
    // Without a parent the search starts at root_, which is null when no scene file was loaded.
    engine::Node* in = parent ? parent : root_;
    if (!in) {
        // A class without a scene file asking for a node is our own mistake, not bad data.
        assert(false && "ItemLayer::node: this close-up has no scene file; pass one to initWithItemType");
        in = this;
    }
    return NodeLookup::require<engine::Node>(in, sceneFile_, name);
}

int ItemLayer::selectedItem() { return ItemManager::getInstance()->getCurrentItemType(); }

void ItemLayer::playEffect(const char* file, float volume) { SoundManager::getInstance()->soundEffect(file, volume); }
