// Eases: reshape the progress of an inner action. In: t^rate. Out: 1 - (1 - t)^rate. In-out: ease-in
// over the first half and ease-out over the second.
// Needs: Action.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Ease : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ~Ease() override;

protected:
    bool initWithAction(FiniteTimeAction* inner, float rate);
    virtual float shape(float t) const = 0;
    FiniteTimeAction* inner_ = nullptr;
    float rate_ = 1;
};

class EaseIn : public Ease {
public:
    static EaseIn* create(FiniteTimeAction* inner, float rate);

protected:
    float shape(float t) const override;
};

class EaseOut : public Ease {
public:
    static EaseOut* create(FiniteTimeAction* inner, float rate);

protected:
    float shape(float t) const override;
};

class EaseInOut : public Ease {
public:
    static EaseInOut* create(FiniteTimeAction* inner, float rate);

protected:
    float shape(float t) const override;
};

}  // namespace engine
