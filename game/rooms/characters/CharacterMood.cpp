/*
 * Turns a mood into the visibility of groups of nodes: find() stores the pointers once, indexed by
 * mood, and show() relies on them.
 */
#include "game/rooms/characters/CharacterMood.h"

#include "engine/scene/Node.h"
#include "game/framework/ObjectLayer.h"

const char* CharacterMood::nodeName(Mood mood) {
    switch (mood) {
        case ASKING: return ASKING_NODE;
        case GLAD: return GLAD_NODE;
        case CROSS: return CROSS_NODE;
        case NONE: break;
    }
    return nullptr;
}

void CharacterMood::find(const ObjectLayer& view, engine::Node* face, std::initializer_list<Mood> moods) {
    for (Mood mood : moods) {
        if (mood != NONE) groups_[mood] = view.find<engine::Node>(nodeName(mood), face);
    }
}

void CharacterMood::show(Mood mood) const {
    for (size_t i = 0; i < groups_.size(); ++i) {
        // Slot 0, NONE, is never filled, so show(NONE) matches no group and hides them all.
        if (groups_[i]) groups_[i]->setVisible(static_cast<int>(i) == mood);
    }
}
