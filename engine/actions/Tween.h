// Tweens: fade, move, rotate and scale a node from its state when the tween starts. Each ends on its
// target value exactly (a fade to 255 ends at 255, a MoveBy at start + delta).
// Needs: Action, Node.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Fades the opacity from its value at the start to a target.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    bool initFade(float seconds, uint8_t opacity);
    uint8_t from_ = 0, to_ = 0;
};

// FadeTo 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
};

// FadeTo 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
};

// Moves to a position.
class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float seconds, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 from_, to_;
};

// Moves by an offset from the position at the start.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float seconds, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 from_, delta_;
};

// Rotates to an angle the shorter way round (from 350 to 10 turns +20) and ends on that angle.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float from_ = 0, to_ = 0, delta_ = 0;
};

// Rotates by an angle (degrees, clockwise), whole turns included.
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float from_ = 0, delta_ = 0;
};

// Scales to a factor, or to one factor per axis.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

}  // namespace engine
