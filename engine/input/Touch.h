// Touch: one finger (or the mouse) on the screen, in design coordinates (origin lower left).
// Needs: Geometry.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch(int id, Vec2 start) : id_(id), start_(start), previous_(start), location_(start) {}
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }              // where the touch is now
    Vec2 getPreviousLocation() const { return previous_; }      // where it was at the last move
    Vec2 getStartLocation() const { return start_; }            // where it went down
    void moveTo(Vec2 p) { previous_ = location_; location_ = p; }   // dispatcher only

private:
    int id_;
    Vec2 start_, previous_, location_;
};

}  // namespace engine
