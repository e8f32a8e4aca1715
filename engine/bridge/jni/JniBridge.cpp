/*
 * Carries calls from C++ to static Java methods and binds C++ exports to Java's native methods. A
 * call is first checked against its parsed signature; then it gets an environment from JniThread
 * and a LocalFrame for its references, finds the class, converts the arguments and checks for an
 * exception after the call. Class look-up tries FindClass and then the kept loader, which the
 * constructor takes from the calling thread and bindExports() replaces with the bound class's own.
 * The mutex covers the swapping and borrowing of that loader and the set of misses already logged.
 */
#include "engine/bridge/jni/JniBridge.h"

#include <jni.h>

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/bridge/NativeSignature.h"
#include "engine/bridge/jni/JniStrings.h"
#include "engine/bridge/jni/JniThread.h"
#include "engine/bridge/jni/JniTrampolines.h"

namespace engine {
namespace {

// Local references one call makes besides its arguments: classes, the loader, names, an exception.
constexpr jint kLocalFrame = 16;

// Puts the local references of one call in a frame of their own, popped when the call is over, so that a
// thread that stays in native code (the game's main loop) does not pile them up.
class LocalFrame {
public:
    // A failed push leaves an OutOfMemoryError pending, which would make the next JNI calls
    // illegal, so it is cleared and pushed() tells the owner to give up.
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {
        if (!pushed_) env_->ExceptionClear();
    }
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

// Calls a method (static when `target` is null) without arguments returning an object; null, with the
// exception cleared, when anything fails.
jobject callObjectMethod(JNIEnv* env, jobject target, const char* className, const char* method,
                         const char* signature) {
    jclass type = env->FindClass(className);
    jobject result = nullptr;
    if (type && target) {
        jmethodID id = env->GetMethodID(type, method, signature);
        if (id) result = env->CallObjectMethod(target, id);
    } else if (type) {
        jmethodID id = env->GetStaticMethodID(type, method, signature);
        if (id) result = env->CallStaticObjectMethod(type, id);
    }
    // One check covers all three steps: a missing class or method leaves an error pending and
    // skips the call, and a method that throws leaves its own exception.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        result = nullptr;
    }
    return result;
}

std::string withSeparator(std::string name, char from, char to) {
    std::replace(name.begin(), name.end(), from, to);
    return name;
}

// Fills one jvalue per argument; false (logged) when a string cannot be made.
bool toJavaValues(JNIEnv* env, const NativeSignature& signature, const NativeArgs& args, const std::string& where,
                  std::vector<jvalue>& values) {
    // The signature must have accepted `args` already: the loop reads signature.args() at the same
    // index, and std::get throws when the converted value has another type.
    values.assign(args.size(), jvalue{});
    for (size_t i = 0; i < args.size(); ++i) {
        NativeArg value = NativeSignature::convert(args[i], signature.args()[i]);
        switch (signature.args()[i]) {
        case NativeSignature::Kind::String: {
            int repaired = 0;
            values[i].l = JniStrings::toJava(env, std::get<std::string>(value), &repaired);
            if (repaired > 0) {
                log("JniBridge: argument %d of %s had %d broken UTF-8 sequences, sent as U+FFFD",
                    static_cast<int>(i + 1), where.c_str(), repaired);
            }
            if (!values[i].l) {
                log("JniBridge: no memory for argument %d of %s", static_cast<int>(i + 1), where.c_str());
                return false;
            }
            break;
        }
        case NativeSignature::Kind::Int: values[i].i = static_cast<jint>(std::get<int>(value)); break;
        case NativeSignature::Kind::Boolean: values[i].z = std::get<int>(value) != 0 ? JNI_TRUE : JNI_FALSE; break;
        case NativeSignature::Kind::Float: values[i].f = static_cast<jfloat>(std::get<float>(value)); break;
        case NativeSignature::Kind::Void: break;
        }
    }
    return true;
}

}  // namespace

JniBridge::JniBridge(JniVm* vm) : vm_(vm) {
    assert(vm && "JniBridge: needs the process's JavaVM; create the VM (or wait for JNI_OnLoad) before the bridge");
    JNIEnv* env = nullptr;
    // GetEnv only asks and does not attach, so on a detached thread loader_ stays null until
    // bindExports() supplies one.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;  // no thread to ask
    LocalFrame frame(env, kLocalFrame);
    if (!frame.pushed()) return;
    jobject thread = callObjectMethod(env, nullptr, "java/lang/Thread", "currentThread", "()Ljava/lang/Thread;");
    jobject loader = thread ? callObjectMethod(env, thread, "java/lang/Thread", "getContextClassLoader",
                                               "()Ljava/lang/ClassLoader;")
                            : nullptr;
    if (loader) keepLoader(env, loader);
}

JniBridge::~JniBridge() {
    if (!loader_) return;
    // DeleteGlobalRef needs an environment, and the bridge may be destroyed on a thread that has
    // none, so the thread is attached for this.
    JniThread thread(vm_);
    if (thread.env()) thread.env()->DeleteGlobalRef(loader_);
}

bool JniBridge::callStaticVoid(const std::string& className, const std::string& method,
                               const std::string& signature, const NativeArgs& args) {
    std::string where = className + "." + method + signature;
    NativeSignature parsed = NativeSignature::parse(signature);
    // Checked before the VM is involved, because CallStaticVoidMethodA reads the jvalue union by
    // the method's signature and cannot notice a wrong kind or a missing argument.
    std::string refused = parsed.mismatch(args);
    // A "()I" method called without arguments passes the check above and is refused here, as its
    // result is not void.
    if (refused.empty() && parsed.result() != NativeSignature::Kind::Void) refused = "not a void method";
    if (!refused.empty()) {
        log("JniBridge: call of %s refused: %s", where.c_str(), refused.c_str());
        return false;
    }
    JniThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) return false;
    // One more reference per argument is enough, since only a string makes one: three arguments
    // give room for 16 + 3 = 19. Declared after `thread`, the frame is popped before the thread is
    // detached.
    LocalFrame frame(env, kLocalFrame + static_cast<jint>(args.size()));
    if (!frame.pushed()) return false;

    auto type = static_cast<jclass>(findClass(env, className));
    if (!type) {
        logMissOnce("class " + className);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature.c_str());
    if (!id) {
        env->ExceptionClear();
        logMissOnce("static method " + where);
        return false;
    }
    std::vector<jvalue> values;
    if (!toJavaValues(env, parsed, args, where, values)) return false;
    env->CallStaticVoidMethodA(type, id, values.data());
    // A void call has no result to show a failure, so the pending exception is the only sign of
    // it; taking it also clears it before control returns to Java.
    std::string thrown = JniStrings::takeException(env);
    if (!thrown.empty()) {
        log("JniBridge: %s threw %s", where.c_str(), thrown.c_str());
        return false;
    }
    return true;
}

bool JniBridge::hasStaticMethod(const std::string& className, const std::string& method,
                                const std::string& signature) {
    JniThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) return false;
    LocalFrame frame(env, kLocalFrame);
    if (!frame.pushed()) return false;
    auto type = static_cast<jclass>(findClass(env, className));
    if (!type) return false;
    if (env->GetStaticMethodID(type, method.c_str(), signature.c_str())) return true;
    env->ExceptionClear();
    return false;
}

bool JniBridge::bindExports(const std::string& className) {
    // Copies that outlive the loop below, because JNINativeMethod points into these strings.
    std::vector<std::pair<std::string, std::string>> wanted;  // name, signature
    for (const auto& entry : NativeExports::all()) {
        if (entry.className == className) wanted.emplace_back(entry.name, entry.signature);
    }
    if (wanted.empty()) {
        log("JniBridge: no exports defined for %s, nothing to bind", className.c_str());
        return false;
    }
    JniThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) return false;
    LocalFrame frame(env, kLocalFrame);
    if (!frame.pushed()) return false;
    auto type = static_cast<jclass>(findClass(env, className));
    if (!type) {
        log("JniBridge: cannot bind the exports of %s: no such class", className.c_str());
        return false;
    }
    // A class of the boot loader gives null here, and the loader kept so far then stays.
    if (jobject loader = callObjectMethod(env, type, "java/lang/Class", "getClassLoader", "()Ljava/lang/ClassLoader;")) {
        keepLoader(env, loader);
    }
    bool allBound = true;
    for (const auto& [name, signature] : wanted) {
        void* function = JniTrampolines::functionFor(className, name, signature);
        if (!function) {
            allBound = false;
            continue;
        }
        JNINativeMethod native{const_cast<char*>(name.c_str()), const_cast<char*>(signature.c_str()), function};
        if (env->RegisterNatives(type, &native, 1) != JNI_OK) {
            env->ExceptionClear();
            log("JniBridge: %s declares no native method %s%s to bind", className.c_str(), name.c_str(),
                signature.c_str());
            allBound = false;
        }
    }
    return allBound;
}

void JniBridge::logMissOnce(const std::string& what) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // insert() gives false for a text already in the set, which ends the call; the lock is
        // released before log() runs.
        if (!misses_.insert(what).second) return;
    }
    log("JniBridge: no %s; calls to it do nothing", what.c_str());
}

jobject JniBridge::loaderRef(JniEnv* env) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The local reference is made under the lock and keeps the loader alive for this thread, even
    // if keepLoader() on another thread deletes the global one right afterwards.
    return loader_ ? env->NewLocalRef(loader_) : nullptr;
}

void JniBridge::keepLoader(JniEnv* env, jobject loader) {
    // Made before the old reference is deleted, so that a failure leaves the previous loader in
    // use. It has to be global: a local one dies with the caller's frame and is valid on one
    // thread only.
    jobject kept = env->NewGlobalRef(loader);
    if (!kept) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (loader_) env->DeleteGlobalRef(loader_);
    loader_ = kept;
}

jobject JniBridge::findClass(JniEnv* env, const std::string& className) {
    // Both spellings are accepted: "org.example.Host" becomes "org/example/Host" for FindClass and
    // is turned back into dots for loadClass().
    std::string slashed = withSeparator(className, '.', '/');
    if (jclass found = env->FindClass(slashed.c_str())) return found;
    env->ExceptionClear();
    // From a thread the VM did not start, FindClass sees only the system's classes: ask the host's loader.
    jobject loader = loaderRef(env);
    if (!loader) return nullptr;
    jclass loaderClass = env->GetObjectClass(loader);
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring dotted = loadClass ? JniStrings::toJava(env, withSeparator(slashed, '/', '.')) : nullptr;
    jobject found = dotted ? env->CallObjectMethod(loader, loadClass, dotted) : nullptr;
    // Catches a ClassNotFoundException thrown by loadClass() and also a failed GetMethodID, which
    // left the ID null and skipped the call.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        found = nullptr;
    }
    return found;
}

}  // namespace engine

#if defined(__ANDROID__)
// The VM loads the library: install the bridge before any of the game's code runs. The host class binds
// the exports later, once the game has defined them (see docs/android.md).
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::NativeBridge::install(std::make_unique<engine::JniBridge>(vm));
    return JNI_VERSION_1_6;
}
#endif
