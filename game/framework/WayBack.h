// WayBack: the stand-in for the button that lets a player out of an overlay (its close button, the
// tutorial's page-turning target) when the overlay's scene file lacks it. It is invisible and covers the
// whole screen wherever its parent moves, beneath the file's other nodes, so a tap anywhere not taken by
// another button does what the missing one would: the player is never stuck on an overlay that cannot
// close. On top instead, it takes every tap (for a target that covered the screen anyway).
// Needs: NodeLookup (the missing-node line), engine Button, Director (the design size), Log.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "game/framework/NodeLookup.h"

class WayBack : public engine::Button {
public:
    enum Place { BENEATH, ON_TOP };

    static WayBack* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;         // keeps covering the screen while the overlay slides

    // The direct child `name` of `parent` as a T, as NodeLookup::require finds it. When it is absent or of
    // another kind: the missing-node line, a second naming the fallback, and a WayBack of that name.
    template <class T = engine::Button>
    static T* require(engine::Node* parent, const std::string& file, const std::string& name, Place place = BENEATH) {
        if (T* found = dynamic_cast<T*>(parent ? parent->getChildByName(name) : nullptr)) return found;
        T* standIn = NodeLookup::require<T, WayBack>(parent, file, name);
        placeStandIn(standIn, place);
        reportStandIn(file, name);
        return standIn;
    }
    // A WayBack added to `parent` for the missing node `name` that held the way out (the caller's look-up
    // has logged it missing).
    static WayBack* add(engine::Node* parent, const std::string& file, const std::string& name, Place place = BENEATH);

private:
    static void placeStandIn(engine::Node* standIn, Place place);
    static void reportStandIn(const std::string& file, const std::string& name);
    void coverScreen();
};
