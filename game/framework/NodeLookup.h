// NodeLookup: finds the nodes a screen's code needs in the tree loaded from its scene file. A node that is
// missing (or of another kind) is logged with the file and the name, in the same words as the views'
// look-up, and replaced by an empty node of the wanted kind, so the screen still builds and shows.
// A button that is the player's way somewhere (the footer's turns and way back, the bar's menu) is made
// plain in code instead, at its usual place (requireButton).
// Needs: engine Node, Button, Log.
#pragma once

#include <cassert>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

class NodeLookup {
public:
    // The direct child `name` of `parent` as a T. When it is absent or of another kind: one log line
    // naming `file` and `name`, and a new empty StandIn (T itself unless T cannot be made) of that name
    // added to `parent` stands in. Never null.
    template <class T, class StandIn = T>
    static T* require(engine::Node* parent, const std::string& file, const std::string& name) {
        assert(parent && "NodeLookup::require needs a parent: pass the root that SceneReader::load gave");
        engine::Node* found = parent->getChildByName(name);
        if (T* wanted = dynamic_cast<T*>(found)) return wanted;
        reportMissing(file, name, found != nullptr);
        StandIn* standIn = StandIn::create();
        standIn->setName(name);
        parent->addChild(standIn);
        return standIn;
    }

    // How a missing button is made in code: its title, place in the parent, size, title size, and the
    // pictures (none: the title alone).
    struct PlainButton {
        const char* title;
        engine::Vec2 position;
        engine::Size size;
        float titleSize;
        const char* picture = "";
        const char* pressed = "";
    };
    // The direct child button `name` of `parent`. When it is absent or of another kind: logged as require
    // logs, and a button made from `plain` (of that name) above the parent's other nodes, so a node
    // renamed in its place does not hide it. Never null.
    static engine::Button* requireButton(engine::Node* parent, const std::string& file, const std::string& name,
                                         const PlainButton& plain);

private:
    static void reportMissing(const std::string& file, const std::string& name, bool otherKind);
};
