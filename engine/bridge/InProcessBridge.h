// InProcessBridge: a NativeBridge whose host methods are C++ handlers registered under the same class,
// name and signature that the JNI host would have. Every successful call is also recorded.
// Needs: NativeBridge.
#pragma once

#include <map>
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

    void registerMethod(const std::string& className, const std::string& method, const std::string& signature,
                        Handler handler);
    std::vector<Call> takeCalls();                      // calls since the last take, oldest first

    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        const NativeArgs& args) override;
    bool hasStaticMethod(const std::string& className, const std::string& method,
                         const std::string& signature) override;

private:
    std::map<std::tuple<std::string, std::string, std::string>, Handler> methods_;
    std::vector<Call> calls_;
};

}  // namespace engine
