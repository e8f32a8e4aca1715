/*
 * Lets the red roller paint the sign's heart. A tap with the roller selected runs paint(), which
 * spends it and starts two animations side by side, the roller's strokes and the heart's fade in.
 * Later visits get the painted heart from loadLayer().
 */
#include "game/rooms/devices/Sign.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

Sign* Sign::create() { return engine::createAndInit<Sign>(); }

bool Sign::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    engine::Widget* mark = findWidget(ObjectName::MARK, front);
    mark_ = mark;
    action_ = find<engine::Node>(ObjectName::ACTION_, front);
    action_->setOpacity(0);
    // The heart is also the touch area, so it takes the tap while still at opacity 0.
    setWidgetEvent(mark, [this] {
        if (RoomState::isSelected(ItemManager::ROLLER_RED)) paint();
    });
    loadLayer();
    return true;
}

void Sign::loadLayer() {
    RoomState::setOpaque(mark_, RoomState::used(ItemManager::ROLLER_RED));
}

void Sign::paint() {
    ItemManager::getInstance()->removeItem(ItemManager::ROLLER_RED);
    // Both animations end with the block at 5 s: the heart at 3.5 + 1.5, the roller at 1 + 0.5 + 1
    // + 1 + 0.5 + 1.
    block(BLOCK);
    // The delay of 3.5 s is when the second stroke ends, so the heart appears only after the
    // painting.
    mark_->runAction(RoomSteps::steps({engine::Delay::create(MARK_DELAY), engine::FadeIn::create(MARK_FADE)}));
    auto stroke = [](engine::Vec2 to) {
        return engine::EaseInOut::create(engine::MoveTo::create(STROKE, to), STROKE_EASE);
    };
    // The first stroke starts from wherever the layer file places the roller, as no start position
    // is set here.
    action_->runAction(RoomSteps::steps({engine::FadeIn::create(ROLLER_FADE), engine::Delay::create(ROLLER_PAUSE),
                                         stroke(STROKE_TURN), stroke(STROKE_END), engine::Delay::create(ROLLER_PAUSE),
                                         engine::FadeOut::create(ROLLER_FADE)}));
}
