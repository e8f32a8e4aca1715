#include "engine/actions/Instant.h"

#include <cassert>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback) {
    auto* call = new CallFunc();
    call->callback_ = std::move(callback);
    call->autorelease();
    return call;
}

void CallFunc::update(float) {
    if (!callback_) return;
    // The callback may stop this action or release the last other hold on it: keep it alive meanwhile.
    RefPtr<CallFunc> hold(this);
    callback_();
}

Show* Show::create() {
    auto* show = new Show();
    show->autorelease();
    return show;
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    auto* hide = new Hide();
    hide->autorelease();
    return hide;
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() {
    auto* remove = new RemoveSelf();
    remove->autorelease();
    return remove;
}

void RemoveSelf::update(float) {
    if (target_ && target_->getParent()) target_->removeFromParent();
}

}  // namespace engine
