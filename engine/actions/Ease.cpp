/*
 * Reshapes the progress an inner action sees while keeping its duration. Each create() builds an
 * autoreleased ease that retains the inner action; start and stop are passed on to it, and each
 * update runs the progress through shape() first. The shapes take 0 to 0 and 1 to 1, so the inner
 * action still reaches its end.
 */
#include "engine/actions/Ease.h"

#include <cassert>
#include <cmath>

namespace engine {

template <class E>
E* Ease::make(FiniteTimeAction* inner, float rate) {
    auto* ease = new E();
    ease->initWithAction(inner, rate);
    ease->autorelease();
    return ease;
}

bool Ease::initWithAction(FiniteTimeAction* inner, float rate) {
    assert(inner && "an ease was given a null action: check the create() call that made it");
    assert(rate > 0 && "an ease needs a rate above 0 (1 is linear): fix the rate passed to its create()");
    // Where asserts are compiled out, a rate of 0 or less falls back to 1, which is linear.
    rate_ = rate > 0 ? rate : 1;
    if (!inner) return initWithDuration(0);
    inner->retain();
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

Ease::~Ease() {
    if (inner_) inner_->release();
}

void Ease::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void Ease::stop() {
    if (inner_ && inner_->isActive()) inner_->stop();
    IntervalAction::stop();
}

void Ease::update(float progress) {
    if (inner_) inner_->update(shape(progress));
}

EaseIn* EaseIn::create(FiniteTimeAction* inner, float rate) {
    return make<EaseIn>(inner, rate);
}

float EaseIn::shape(float t) const {
    return static_cast<float>(std::pow(double(t), double(rate_)));
}

EaseOut* EaseOut::create(FiniteTimeAction* inner, float rate) {
    return make<EaseOut>(inner, rate);
}

float EaseOut::shape(float t) const {
    return static_cast<float>(1.0 - std::pow(1.0 - t, double(rate_)));
}

EaseInOut* EaseInOut::create(FiniteTimeAction* inner, float rate) {
    return make<EaseInOut>(inner, rate);
}

float EaseInOut::shape(float t) const {
    // At rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 0.875; the halves meet at
    // 0.5.
    if (t < 0.5f) return static_cast<float>(0.5 * std::pow(2.0 * t, double(rate_)));
    return static_cast<float>(1.0 - 0.5 * std::pow(2.0 * (1.0 - t), double(rate_)));
}

}  // namespace engine
