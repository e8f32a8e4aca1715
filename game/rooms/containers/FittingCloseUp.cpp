/*
 * Plays a fixed, timed scene once the right item is used on "obj". All times count from the tap:
 * action() starts the sound, the block, both pictures and the closing timer together, so a
 * subclass's numbers must fit one another.
 */
#include "game/rooms/containers/FittingCloseUp.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

bool FittingCloseUp::initFitting(const char* sceneFile, Setup setup) {
    if (!initWithFile(sceneFile)) return false;
    setup_ = setup;
    engine::Node* front = faces[0].get();
    first_ = find<engine::Node>("1", front);
    second_ = find<engine::Node>("2", front);
    first_->setOpacity(0);
    second_->setOpacity(0);
    setWidgetEvent(findWidget(ObjectName::OBJ, front), [this] {
        if (RoomState::isSelected(setup_.item)) action();
    });
    loadLayer();
    return true;
}

void FittingCloseUp::action() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, SOUND_VOLUME, SOUND_DELAY);
    block(setup_.blockSeconds);
    ItemManager::getInstance()->removeItem(setup_.item);

    // Picture "1" fades in from 0 to 1 s and holds until 2 s, just as "2" starts; "2" is fully
    // shown at 3 s and holds until 4 s. With picturesFadeOut each takes one more second to vanish.
    auto steps = [this](float delay) {
        return RoomSteps::steps({RoomSteps::wait(delay), engine::FadeIn::create(STEP), engine::Delay::create(STEP),
                                 setup_.picturesFadeOut ? engine::FadeOut::create(STEP) : nullptr});
    };
    first_->runAction(steps(0));
    second_->runAction(steps(SECOND_PICTURE_DELAY));
    runAction(RoomSteps::after(setup_.closeAfter, [this] { close(); }));
}

// The view stays up for one more STEP, so it is gone at closeAfter + 1 s.
void FittingCloseUp::close() { removeSelfAfter(STEP); }
