// Eases: reshape the progress of an inner action. In: t^rate. Out: 1 - (1 - t)^rate. In-out: ease-in
// over the first half and ease-out over the second (t < 0.5: 0.5 (2t)^rate, else 1 - 0.5 (2(1 - t))^rate).
// The inner action may be any finite action, a sequence with calls included: its calls fire once, in
// order, when the eased time passes them.
// Needs: Action.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// The common part: lasts as long as the inner action and drives it with the shaped progress.
class Ease : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ~Ease() override;

protected:
    template <class E>
    static E* make(FiniteTimeAction* inner, float rate);
    bool initWithAction(FiniteTimeAction* inner, float rate);
    virtual float shape(float t) const = 0;  // progress 0..1 to eased progress
    FiniteTimeAction* inner_ = nullptr;
    float rate_ = 1;
};

// Starts slow: t^rate.
class EaseIn : public Ease {
public:
    static EaseIn* create(FiniteTimeAction* inner, float rate);

protected:
    float shape(float t) const override;
};

// Ends slow: 1 - (1 - t)^rate.
class EaseOut : public Ease {
public:
    static EaseOut* create(FiniteTimeAction* inner, float rate);

protected:
    float shape(float t) const override;
};

// Starts and ends slow, fastest in the middle.
class EaseInOut : public Ease {
public:
    static EaseInOut* create(FiniteTimeAction* inner, float rate);

protected:
    float shape(float t) const override;
};

}  // namespace engine
