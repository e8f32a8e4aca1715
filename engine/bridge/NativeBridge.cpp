/*
 * Holds the two process-wide ends of the bridge: the installed NativeBridge for calls out, with a
 * do-nothing bridge standing in when none is installed, and a table of exported functions for
 * calls in. An export is stored by define(), then looked up, checked against its signature,
 * converted and run by invoke(). The table has its own mutex, which invoke() releases before the
 * handler runs.
 */
#include "engine/bridge/NativeBridge.h"

#include <cassert>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/bridge/NativeSignature.h"

namespace engine {
namespace {

// The bridge of a library without a host: every look-up fails, so every call is a no-op.
class NoHostBridge final : public NativeBridge {
public:
    bool callStaticVoid(const std::string&, const std::string&, const std::string&, const NativeArgs&) override {
        return false;
    }
    bool hasStaticMethod(const std::string&, const std::string&, const std::string&) override { return false; }
};

std::unique_ptr<NativeBridge>& installed() {
    // Never destroyed: the host may still call in while statics go, and a JVM may already be gone.
    static auto* bridge = new std::unique_ptr<NativeBridge>;
    return *bridge;
}

struct ExportTable {
    std::mutex mutex;
    std::vector<NativeExports::Export> entries;
};

ExportTable& exportTable() {
    static ExportTable* table = new ExportTable;  // never destroyed: the host may call in while statics go
    return *table;
}

// The caller must hold the table's mutex. The signature is not part of the key, so two exports of
// one class and name cannot coexist. The pointer goes stale once the vector grows or is cleared.
NativeExports::Export* findLocked(ExportTable& table, const std::string& className, const std::string& name) {
    for (auto& entry : table.entries) {
        if (entry.className == className && entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace

NativeBridge& NativeBridge::get() {
    static NoHostBridge noHost;
    auto& bridge = installed();
    return bridge ? *bridge : noHost;
}

// Replacing the pointer destroys the previous bridge, so a reference obtained from get() must not
// be kept across this call.
void NativeBridge::install(std::unique_ptr<NativeBridge> bridge) { installed() = std::move(bridge); }

void NativeExports::define(const std::string& className, const std::string& name, const std::string& signature,
                           Handler handler) {
    assert(handler && "NativeExports::define: an export needs a handler; pass one that ignores its call instead");
    // A signature that does not parse is logged but still stored; invoke() then refuses the export
    // because mismatch() reports it.
    if (!NativeSignature::parse(signature).valid()) {
        log("NativeExports: %s.%s has a signature the bridge cannot carry: %s", className.c_str(), name.c_str(),
            signature.c_str());
    }
    auto& table = exportTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    // Replacing in place keeps the entry's position, so the order of all() stays that of the first
    // definitions.
    if (Export* existing = findLocked(table, className, name)) {
        existing->signature = signature;
        existing->handler = std::move(handler);
        return;
    }
    table.entries.push_back({className, name, signature, std::move(handler)});
}

const std::vector<NativeExports::Export>& NativeExports::all() { return exportTable().entries; }

const NativeExports::Export* NativeExports::find(const std::string& className, const std::string& name) {
    auto& table = exportTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    return findLocked(table, className, name);
}

bool NativeExports::invoke(const std::string& className, const std::string& name, const NativeArgs& args,
                           NativeArg* result) {
    Handler handler;
    std::string signatureText;
    {
        auto& table = exportTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        const Export* entry = findLocked(table, className, name);
        if (!entry) {
            log("NativeExports: no export %s.%s", className.c_str(), name.c_str());
            return false;
        }
        handler = entry->handler;  // called unlocked, so that a handler may define or invoke exports
        // Copied along with the handler, because the entry may be replaced or moved as soon as the
        // lock is released.
        signatureText = entry->signature;
    }
    NativeSignature signature = NativeSignature::parse(signatureText);
    std::string refused = signature.mismatch(args);
    // Refused calls return before the handler runs and leave the caller's result untouched.
    if (!refused.empty()) {
        log("NativeExports: call of %s.%s refused: %s", className.c_str(), name.c_str(), refused.c_str());
        return false;
    }
    NativeArg value = handler(signature.convertAll(args));
    // A void export leaves the result as it was, whatever the handler returned.
    if (result && signature.result() != NativeSignature::Kind::Void) {
        // With a Z result, a handler's 5 is stored as 1. A string there does not fit, so it is
        // logged and 0 is stored; the call still counts as made and returns true.
        if (NativeSignature::fits(value, signature.result())) {
            *result = NativeSignature::convert(value, signature.result());
        } else {
            log("NativeExports: %s.%s returned a value that does not fit %s", className.c_str(), name.c_str(),
                signatureText.c_str());
            *result = NativeSignature::zero(signature.result());
        }
    }
    return true;
}

void NativeExports::clear() {
    auto& table = exportTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.entries.clear();
}

}  // namespace engine
