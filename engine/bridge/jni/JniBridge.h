// JniBridge: the NativeBridge over a Java VM (Android's, from JNI_OnLoad, or one a test creates). Host
// methods are static methods of Java classes ("org/example/Host"); arguments map to jstring, jint,
// jboolean and jfloat by the signature. bindExports() registers the library's NativeExports of a class
// with RegisterNatives. Calls may come from any thread: one that is not attached to the VM is attached
// for the length of the call.
// Needs: jni.h (only in the .cpp files of this folder). Destroy the bridge before the VM.
#pragma once

#include <mutex>
#include <set>
#include <string>

#include "engine/bridge/NativeBridge.h"

// The VM, environment and object types as each jni.h declares them (the NDK's and OpenJDK's differ).
#if defined(__ANDROID__)
struct _JavaVM;
struct _JNIEnv;
#else
struct JavaVM_;
struct JNIEnv_;
#endif
class _jobject;

namespace engine {

#if defined(__ANDROID__)
using JniVm = ::_JavaVM;
using JniEnv = ::_JNIEnv;
#else
using JniVm = ::JavaVM_;
using JniEnv = ::JNIEnv_;
#endif

class JniBridge : public NativeBridge {
public:
    // Keeps the class loader of the calling thread, if it is attached, to find host classes from threads
    // the VM did not start (on Android, FindClass there sees only the system's classes).
    explicit JniBridge(JniVm* vm);
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        const NativeArgs& args) override;
    bool hasStaticMethod(const std::string& className, const std::string& method,
                         const std::string& signature) override;
    // Registers every NativeExports entry of `className` as one of the class's native methods, each on its
    // own (one that fails does not stop the others); false when any failed or there was none. The class's
    // loader is kept from then on for finding host classes.
    bool bindExports(const std::string& className) override;

    JniVm* vm() const { return vm_; }  // the VM the bridge calls into

private:
    // Logs a failed look-up once per class, method and signature: the game repeats its calls every scene.
    void logMissOnce(const std::string& what);
    _jobject* loaderRef(JniEnv* env);           // a new local reference to the kept loader, or null
    void keepLoader(JniEnv* env, _jobject* loader);  // replaces the kept loader (held as a global reference)
    _jobject* findClass(JniEnv* env, const std::string& className);  // a local reference, or null (cleared)

    JniVm* vm_;
    std::mutex mutex_;
    _jobject* loader_ = nullptr;            // global reference
    std::set<std::string> misses_;
};

}  // namespace engine
