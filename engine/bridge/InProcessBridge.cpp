/*
 * Plays the host inside the process: a map from class, method and signature to handlers answers
 * the look-ups. A call is checked and converted without the lock, then looked up and recorded
 * under it, and finally passed to a copy of the handler. The map and the call list share one
 * mutex, which is not held while a handler runs.
 */
#include "engine/bridge/InProcessBridge.h"

#include "engine/base/Log.h"
#include "engine/bridge/NativeSignature.h"

namespace engine {

// An unparsable signature is only logged here; the entry is stored anyway, and callStaticVoid
// later refuses it through mismatch().
void InProcessBridge::registerMethod(const std::string& className, const std::string& method,
                                     const std::string& signature, Handler handler) {
    if (!NativeSignature::parse(signature).valid()) {
        log("InProcessBridge: %s.%s has a signature the bridge cannot carry: %s", className.c_str(), method.c_str(),
            signature.c_str());
    }
    std::lock_guard<std::mutex> lock(mutex_);
    methods_[{className, method, signature}] = std::move(handler);
}

std::vector<InProcessBridge::Call> InProcessBridge::takeCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Call> taken;
    taken.swap(calls_);
    return taken;
}

bool InProcessBridge::callStaticVoid(const std::string& className, const std::string& method,
                                     const std::string& signature, const NativeArgs& args) {
    NativeSignature parsed = NativeSignature::parse(signature);
    std::string refused = parsed.mismatch(args);
    if (refused.empty() && parsed.result() != NativeSignature::Kind::Void) refused = "not a void method";
    if (!refused.empty()) {
        log("InProcessBridge: call of %s.%s%s refused: %s", className.c_str(), method.c_str(), signature.c_str(),
            refused.c_str());
        return false;
    }
    // The handler and the record both get the converted values: an int 3 passed for an F arrives
    // as 3.0f.
    NativeArgs converted = parsed.convertAll(args);

    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = methods_.find({className, method, signature});
        if (found == methods_.end()) return false;
        handler = found->second;
        calls_.push_back({className, method, signature, converted});  // recorded first: calls keep their order
    }
    // The mutex is not recursive, so a handler that calls back into this bridge would deadlock if
    // it ran inside the block above.
    if (handler) handler(converted);
    return true;
}

bool InProcessBridge::hasStaticMethod(const std::string& className, const std::string& method,
                                      const std::string& signature) {
    std::lock_guard<std::mutex> lock(mutex_);
    return methods_.count({className, method, signature}) != 0;
}

bool InProcessBridge::bindExports(const std::string& className) {
    for (const auto& entry : NativeExports::all()) {
        if (entry.className == className) return true;
    }
    return false;
}

}  // namespace engine
