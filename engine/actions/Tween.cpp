/*
 * Takes a node's opacity, position, rotation or scale from its present value to a target over
 * time. startWithTarget() reads the starting value from the node, and update() works out the new
 * value afresh from that start and the progress, adding nothing up between frames. So the start
 * has to come before the updates, and a change made to the same property by other code during the
 * tween is overwritten by the next update. Without a target, update() does nothing.
 */
#include "engine/actions/Tween.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// The value at `progress` between two ends; the end itself exactly, so that chained tweens meet.
float between(float from, float to, float progress) {
    // In float, from + (to - from) can miss to by a rounding error, hence the separate case.
    if (progress >= 1) return to;
    return from + (to - from) * progress;
}

}  // namespace

// Fades

FadeTo* FadeTo::create(float seconds, uint8_t opacity) {
    auto* fade = new FadeTo();
    fade->initFade(seconds, opacity);
    fade->autorelease();
    return fade;
}

bool FadeTo::initFade(float seconds, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) from_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (!target_) return;
    const float value = between(from_, to_, progress);
    // Rounded, not cut: from 0 to 255 at progress 0.5 gives 127.5, which is set as 128.
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float seconds) {
    auto* fade = new FadeIn();
    // The start is FadeTo's, so the fade begins at the node's current opacity, not at 0: a node
    // already at 255 shows no change.
    fade->initFade(seconds, 255);
    fade->autorelease();
    return fade;
}

FadeOut* FadeOut::create(float seconds) {
    auto* fade = new FadeOut();
    fade->initFade(seconds, 0);
    fade->autorelease();
    return fade;
}

// Moves

MoveTo* MoveTo::create(float seconds, const Vec2& position) {
    auto* move = new MoveTo();
    move->initWithDuration(seconds);
    move->to_ = position;
    move->autorelease();
    return move;
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) from_ = target->getPosition();
}

void MoveTo::update(float progress) {
    if (!target_) return;
    target_->setPosition(between(from_.x, to_.x, progress), between(from_.y, to_.y, progress));
}

MoveBy* MoveBy::create(float seconds, const Vec2& delta) {
    auto* move = new MoveBy();
    move->initWithDuration(seconds);
    move->delta_ = delta;
    move->autorelease();
    return move;
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at each start, so under Repeat every round moves on by delta_. Two MoveBys running at
    // once on one node do not add up: the later update wins.
    if (target) from_ = target->getPosition();
}

void MoveBy::update(float progress) {
    if (!target_) return;
    if (progress >= 1) {
        target_->setPosition(from_ + delta_);
        return;
    }
    target_->setPosition(from_ + delta_ * progress);
}

// Rotations

RotateTo* RotateTo::create(float seconds, float degrees) {
    auto* rotate = new RotateTo();
    rotate->initWithDuration(seconds);
    rotate->to_ = degrees;
    rotate->autorelease();
    return rotate;
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    from_ = target->getRotation();
    // The turn in (-180, 180]: from 350 to 10 is +20, not -340.
    float turn = std::fmod(to_ - from_, 360.0f);
    // fmod keeps the sign and leaves less than a whole turn, so one correction is enough: 10 to
    // 350 gives 340, then -20. A half turn either way comes out as +180.
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    delta_ = turn;
}

// From 350 to 10 the angle climbs towards 370 and the last update sets 10.
void RotateTo::update(float progress) {
    if (!target_) return;
    // It ends on the angle asked for, which may differ from the start plus the turn by whole turns.
    target_->setRotation(progress >= 1 ? to_ : from_ + delta_ * progress);
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    auto* rotate = new RotateBy();
    rotate->initWithDuration(seconds);
    rotate->delta_ = degrees;
    rotate->autorelease();
    return rotate;
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (target) from_ = target->getRotation();
}

void RotateBy::update(float progress) {
    if (!target_) return;
    target_->setRotation(progress >= 1 ? from_ + delta_ : from_ + delta_ * progress);
}

// Scale

ScaleTo* ScaleTo::create(float seconds, float scale) {
    return create(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    auto* scale = new ScaleTo();
    scale->initWithDuration(seconds);
    scale->toX_ = scaleX;
    scale->toY_ = scaleY;
    scale->autorelease();
    return scale;
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (!target) return;
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!target_) return;
    // Each axis runs from its own start: from scales 1 and 2 to 3, progress 0.5 gives 2 and 2.5.
    target_->setScale(between(fromX_, toX_, progress), between(fromY_, toY_, progress));
}

}  // namespace engine
