// HostFixture: the common ground of the host-bridge tests: the data fixture (settings, tables) with an
// in-process bridge installed as the host, offering whichever host methods the test registers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/InProcessBridge.h"
#include "engine/bridge/NativeBridge.h"
#include "game/host/NativeLauncher.h"
#include "tests/game/DataFixture.h"

class HostFixture : public DataFixture {
protected:
    // The in-process host, counting every call the library attempts, found or not.
    class CountingBridge : public engine::InProcessBridge {
    public:
        bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                            const engine::NativeArgs& args) override {
            ++attempts;
            return InProcessBridge::callStaticVoid(className, method, signature, args);
        }
        int attempts = 0;
    };

    struct Method {
        const char* name;
        const char* signature;
    };
    // The host activity's static methods, as the host declares them (written out here, not taken from
    // the library, so that a wrong name or signature in the library shows).
    static std::vector<Method> hostActivityMethods() {
        return {{"push", "(Ljava/lang/String;II)V"},
                {"deletePush", "(I)V"},
                {"hideFooterBanner", "()V"},
                {"hideHeaderBanner", "()V"},
                {"showIntersAd", "()V"},
                {"vibration", "(F)V"},
                {"showYSZC", "()V"},
                {"showcxx", "()V"}};
    }

    void SetUp() override {
        DataFixture::SetUp();
        auto owned = std::make_unique<CountingBridge>();
        host = owned.get();
        engine::NativeBridge::install(std::move(owned));
    }
    void TearDown() override {
        engine::NativeBridge::install(nullptr);
        engine::NativeExports::clear();
        DataFixture::TearDown();
    }

    // Offers `methods` on the host class; each call is only recorded.
    void offer(const std::vector<Method>& methods) {
        for (const Method& method : methods) {
            host->registerMethod(NativeLauncher::HOST_CLASS, method.name, method.signature, nullptr);
        }
    }

    CountingBridge* host = nullptr;     // owned by the bridge registry
};
