/*
 * Keeps a waiting and a told flag for each kind of notice, and moves a kind from the first to the
 * second when the presenter answers true. report() raises the waiting flag and flushes at once;
 * with no presenter, or after a refusal, the flag stays up for a later flush.
 */
#include "game/data/SaveNotices.h"

namespace {

struct Registry {
    std::function<bool(SaveNotices::Kind)> presenter;
    bool waiting[2] = {false, false};
    bool told[2] = {false, false};
};

// Built on first use, so a presenter can register during static initialisation whatever the order
// of the source files.
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void SaveNotices::report(Kind kind) {
    Registry& r = registry();
    if (r.told[kind]) return;
    r.waiting[kind] = true;
    flush();
}

void SaveNotices::flush() {
    Registry& r = registry();
    if (!r.presenter) return;
    for (Kind kind : {SAVE_FAILED, DAMAGE_RECOVERED}) {
        if (!r.waiting[kind] || r.told[kind]) continue;
        // Marked first: showing may save, and a failing save must not show its notice twice.
        r.told[kind] = true;
        r.waiting[kind] = false;
        if (!r.presenter(kind)) {
            r.told[kind] = false;
            r.waiting[kind] = true;
        }
    }
}

void SaveNotices::setPresenter(std::function<bool(Kind)> show) { registry().presenter = std::move(show); }

bool SaveNotices::told(Kind kind) { return registry().told[kind]; }

bool SaveNotices::reported(Kind kind) { return registry().told[kind] || registry().waiting[kind]; }

void SaveNotices::resetForTests() {
    Registry& r = registry();
    for (Kind kind : {SAVE_FAILED, DAMAGE_RECOVERED}) r.told[kind] = r.waiting[kind] = false;
}
