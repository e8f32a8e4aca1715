#include "game/host/NativeLauncher.h"

#include "engine/bridge/NativeBridge.h"
#include "game/data/DataManager.h"

namespace {

using HostMethod = NativeLauncher::HostMethod;

// The entries of HOST_METHODS, by what they do.
constexpr const HostMethod& kPush = NativeLauncher::HOST_METHODS[0];
constexpr const HostMethod& kDeletePush = NativeLauncher::HOST_METHODS[1];
constexpr const HostMethod& kHideFooterBanner = NativeLauncher::HOST_METHODS[2];
constexpr const HostMethod& kHideHeaderBanner = NativeLauncher::HOST_METHODS[3];
constexpr const HostMethod& kShowIntersAd = NativeLauncher::HOST_METHODS[4];
constexpr const HostMethod& kVibration = NativeLauncher::HOST_METHODS[5];
constexpr const HostMethod& kShowYSZC = NativeLauncher::HOST_METHODS[6];
constexpr const HostMethod& kShowcxx = NativeLauncher::HOST_METHODS[7];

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
