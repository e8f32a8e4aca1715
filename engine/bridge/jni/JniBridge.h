// JniBridge: the NativeBridge over a Java VM (Android's, from JNI_OnLoad, or one a test creates). Host
// methods are static methods of Java classes ("org/example/Host"); arguments map to jstring, jint and
// jfloat by the signature. bindExports() registers the library's NativeExports of a class with
// RegisterNatives.
// Needs: jni.h (only in JniBridge.cpp).
#pragma once

#include "engine/bridge/NativeBridge.h"

struct _JavaVM;

namespace engine {

class JniBridge : public NativeBridge {
public:
    explicit JniBridge(_JavaVM* vm);
    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        const NativeArgs& args) override;
    bool hasStaticMethod(const std::string& className, const std::string& method,
                         const std::string& signature) override;
    // Registers every NativeExports entry of `className` as the class's native methods; false on failure.
    bool bindExports(const std::string& className);

private:
    _JavaVM* vm_;
};

}  // namespace engine
