#include "game/host/NativeLauncher.h"

#include "engine/bridge/NativeBridge.h"
#include "game/data/DataManager.h"

namespace {

using HostMethod = NativeLauncher::HostMethod;

const HostMethod kPush{"push", "(Ljava/lang/String;II)V"};
const HostMethod kDeletePush{"deletePush", "(I)V"};
const HostMethod kHideFooterBanner{"hideFooterBanner", "()V"};
const HostMethod kHideHeaderBanner{"hideHeaderBanner", "()V"};
const HostMethod kShowIntersAd{"showIntersAd", "()V"};
const HostMethod kVibration{"vibration", "(F)V"};
const HostMethod kShowYSZC{"showYSZC", "()V"};
const HostMethod kShowcxx{"showcxx", "()V"};

// The host's kind of notification for the reminder, and its id: "deletePush" withdraws the same id.
constexpr int kReminderKind = 8;
constexpr int kReminderId = 1;

// Asks first: the bridge would refuse a missing method anyway, but it logs the miss, and a host that
// lacks a method simply does not offer that service.
void send(const HostMethod& method, const engine::NativeArgs& args = {}) {
    engine::NativeBridge& bridge = engine::NativeBridge::get();
    if (!bridge.hasStaticMethod(NativeLauncher::HOST_CLASS, method.name, method.signature)) return;
    bridge.callStaticVoid(NativeLauncher::HOST_CLASS, method.name, method.signature, args);
}

}  // namespace

const std::vector<NativeLauncher::HostMethod>& NativeLauncher::hostMethods() {
    static const std::vector<HostMethod> all{kPush,          kDeletePush, kHideFooterBanner, kHideHeaderBanner,
                                             kShowIntersAd, kVibration, kShowYSZC,        kShowcxx};
    return all;
}

// The delay and the caller's id are the host's business: it always schedules its one reminder.
void NativeLauncher::push(int /*seconds*/, const std::string& text, int /*id*/) {
    send(kPush, {text, kReminderKind, kReminderId});
}

void NativeLauncher::cancel() { send(kDeletePush, {kReminderId}); }

// No banner is ever shown: showing one asks the host to keep it hidden.
void NativeLauncher::showFooterBanner() { send(kHideFooterBanner); }

void NativeLauncher::hideFooterBanner() { send(kHideFooterBanner); }

void NativeLauncher::showHeaderBanner() { send(kHideHeaderBanner); }

void NativeLauncher::hideHeaderBanner() { send(kHideHeaderBanner); }

void NativeLauncher::showIntersAd(int /*kind*/) { send(kShowIntersAd); }

void NativeLauncher::vibration() {
    if (!DataManager::getInstance()->isVib()) return;
    send(kVibration, {VIBRATION_SECONDS});
}

void NativeLauncher::showYSZC() { send(kShowYSZC); }

void NativeLauncher::showcxx() { send(kShowcxx); }
