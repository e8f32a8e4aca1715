// StoryFixture: the common ground of the tests of the screens around play (title, opening, tutorial,
// ending, clear scene): the aids' fixture (shipped resources, recording audio, an in-process host, fresh
// singletons, taps on nodes, effects and host calls) plus the memo manager, frames run up to a moment and
// the white-out several screens end in.
#pragma once

#include <string>

#include "game/aids/MemoManager.h"
#include "game/data/Condition.h"
#include "tests/game/AidsFixture.h"

class StoryFixture : public AidsFixture {
protected:
    // The white-out (a plain white layer over the scene), or null.
    static BaseLayer* white() { return plainLayerOf(engine::Color3B::WHITE); }

    // Is the condition complete? (A question here, where ShellFixture's complete completes one.)
    [[nodiscard]] static bool complete(ProgressManager::ConditionType type) {
        Condition* condition = ProgressManager::getInstance()->getCondition(type);
        return condition && condition->isComplate();
    }
};
