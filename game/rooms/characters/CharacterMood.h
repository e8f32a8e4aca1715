// CharacterMood: the face and the words a character shows, as the records say. Each mood is a group of
// the view's face, named after it, holding the face drawn over the figure and the speech bubble: "asking"
// (it wants something, or teases with what it holds), "glad" (after the trade) and "cross" (the witch who
// lets nobody go). One of them shows, or none; a view refreshes it in loadLayer() and at the end of a trade.
// Needs: ObjectLayer (the look-ups).
#pragma once

#include <array>
#include <initializer_list>

class ObjectLayer;
namespace engine {
class Node;
}

class CharacterMood {
public:
    enum Mood { NONE, ASKING, GLAD, CROSS };
    static constexpr const char* ASKING_NODE = "asking";
    static constexpr const char* GLAD_NODE = "glad";
    static constexpr const char* CROSS_NODE = "cross";

    // Looks up the groups of `moods` among `face`'s children; one the scene file lacks is logged as missing.
    void find(const ObjectLayer& view, engine::Node* face, std::initializer_list<Mood> moods);
    void show(Mood mood) const;                         // that group visible, every other one hidden
    static const char* nodeName(Mood mood);             // null for NONE

private:
    std::array<engine::Node*, 4> groups_{};             // by Mood; null for a mood the view has not
};
