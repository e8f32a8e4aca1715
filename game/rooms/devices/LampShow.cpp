/*
 * Plays a lock's code as a sequence of lights. attach() must come first: it finds the nine
 * segments, darkens them and hangs a clock node on the view. start() then queues the six steps on
 * that clock, and each step calls playLamp(), which runs the fades on the segments themselves.
 * Stopping therefore has to reach both the clock and the segments.
 */
#include "game/rooms/devices/LampShow.h"

#include <cassert>
#include <string>

#include "engine/actions/Actions.h"
#include "game/framework/ObjectLayer.h"
#include "game/rooms/RoomSteps.h"
#include "game/rooms/locks/IceMachine.h"

// Ties STEP_COUNT to the code's length, which start() relies on when indexing. The code's values
// must also stay within 1 to LAMP_COUNT, as playLamp() uses them as lamp numbers.
static_assert(sizeof(IceMachine::CORRECT_ARRAY) / sizeof(IceMachine::CORRECT_ARRAY[0]) == LampShow::STEP_COUNT,
              "the lamp show plays the ice machine's code, one lamp a press");

void LampShow::attach(ObjectLayer& view, engine::Node* face) {
    assert(!clock_ && "LampShow::attach was called twice: a show belongs to one view");
    for (int lamp = 1; lamp <= LAMP_COUNT; ++lamp) {
        engine::Node* holder = view.find<engine::Node>(std::to_string(lamp), face);
        for (int segment = 1; segment <= SEGMENT_COUNT; ++segment) {
            engine::Node* node = view.find<engine::Node>(std::to_string(segment), holder);
            node->setOpacity(0);
            // Node names count from 1, the array from 0: lamp "3", segment "1" is segments_[2][0].
            segments_[lamp - 1][segment - 1] = node;
        }
    }
    clock_ = engine::Node::create();
    clock_->setName(CLOCK_NAME);
    view.addChild(clock_);
}

void LampShow::start() {
    assert(clock_ && "LampShow::start before attach: attach the show to its view first");
    for (int step = 0; step < STEP_COUNT; ++step) {
        const int lamp = IceMachine::CORRECT_ARRAY[step];
        // The steps run side by side, each with its own wait: the first fires at 0.5 s, the sixth
        // at 0.5 + 1.2 * 5 = 6.5 s. The callbacks hold this show's address, so it must outlive
        // them or be stopped first.
        clock_->runAction(RoomSteps::steps(
            {RoomSteps::wait(FIRST_STEP + STEP_GAP * step), RoomSteps::call([this, lamp] { playLamp(lamp); })}));
    }
}

void LampShow::startRepeating() {
    start();
    clock_->runAction(RoomSteps::every(PERIOD, [this] { start(); }));
}

void LampShow::stop() {
    // Works before attach() too: a null clock and null segments are passed over.
    if (clock_) clock_->stopAllActions();
    for (auto& lamp : segments_) {
        for (engine::Node* segment : lamp) {
            if (!segment) continue;
            segment->stopAllActions();
            // A segment stopped in mid-fade would otherwise stay partly lit.
            segment->setOpacity(0);
        }
    }
}

// Counts the clock's actions only: a single run's last one ends at 6.5 s, while the lamp it lit
// fades on until 7.5 s.
bool LampShow::isRunning() const { return clock_ && clock_->getNumberOfRunningActions() > 0; }

void LampShow::playLamp(int lamp) {
    for (int segment = 0; segment < SEGMENT_COUNT; ++segment) {
        // Segments start at 0, 0.2 and 0.4 s and take 0.6 s each, so a lamp is dark after 1 s,
        // before the next one at 1.2 s.
        segments_[lamp - 1][segment]->runAction(
            RoomSteps::steps({RoomSteps::wait(SEGMENT_GAP * segment), engine::FadeIn::create(SEGMENT_FADE),
                              engine::Delay::create(SEGMENT_HOLD), engine::FadeOut::create(SEGMENT_FADE)}));
    }
}
