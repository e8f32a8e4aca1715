// InProcessBridge: a NativeBridge whose host methods are C++ handlers registered under the same class,
// name and signature that the JNI host would have. Arguments are checked against the signature as the JNI
// backend checks them, so a call that would fail on the device fails here too. Every successful call is
// also recorded. Safe from any thread; handlers run unlocked.
// Needs: NativeBridge, NativeSignature.
#pragma once

#include <map>
#include <mutex>
#include <tuple>

#include "engine/bridge/NativeBridge.h"

namespace engine {

class InProcessBridge : public NativeBridge {
public:
    using Handler = std::function<void(const NativeArgs& args)>;
    struct Call {
        std::string className, method, signature;
        NativeArgs args;
    };

    // Adds or replaces a host method; a null handler only records its calls.
    void registerMethod(const std::string& className, const std::string& method, const std::string& signature,
                        Handler handler);
    std::vector<Call> takeCalls();                      // calls since the last take, oldest first

    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        const NativeArgs& args) override;
    bool hasStaticMethod(const std::string& className, const std::string& method,
                         const std::string& signature) override;
    // True when NativeExports has an entry for the class: in-process hosts call them through invoke().
    bool bindExports(const std::string& className) override;

private:
    std::mutex mutex_;
    std::map<std::tuple<std::string, std::string, std::string>, Handler> methods_;
    std::vector<Call> calls_;
};

}  // namespace engine
