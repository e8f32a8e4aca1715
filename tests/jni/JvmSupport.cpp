/*
 * Starts the test process's Java VM and calls static Java methods through plain JNI. The typed
 * callers pack their variable arguments into a va_list for callStatic, which looks up the class
 * and method, runs the lambda that makes the typed call, and turns a Java exception into a test
 * failure. Failures recorded there are non-fatal: the test goes on with a substitute result.
 */
#include "JvmSupport.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <mutex>

namespace jni_test {
namespace {

// classPath must live until JNI_CreateJavaVM returns, because the first option points into its
// buffer. A failure aborts the process; otherwise vm() would keep a null pointer for the rest of
// the run.
JavaVM* createVm() {
    std::string classPath = std::string("-Djava.class.path=") + CF_JNI_CLASSES;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},  // the VM reports a misused JNI call (the test then fails)
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-Xss2m"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    // With JNI_FALSE an option the VM does not know makes the creation fail instead of being
    // skipped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    jint result = JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args);
    if (result != JNI_OK) {
        std::fprintf(stderr, "JNI_CreateJavaVM failed: %d\n", static_cast<int>(result));
        std::abort();
    }
    return created;
}

// Both look-ups leave a Java exception pending when they find nothing, and few JNI calls are
// allowed in that state, so it is cleared before null is returned. On success the caller owns the
// local reference in type.
jmethodID staticMethod(JNIEnv* env, jclass& type, const char* className, const char* method, const char* signature) {
    type = env->FindClass(className);
    if (!type) {
        env->ExceptionClear();
        ADD_FAILURE() << "no Java class " << className;
        return nullptr;
    }
    jmethodID id = env->GetStaticMethodID(type, method, signature);
    if (!id) {
        env->ExceptionClear();
        ADD_FAILURE() << "no Java method " << className << "." << method << signature;
    }
    return id;
}

void failOnException(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return;
    // Describing needs the exception still pending, so it comes before the clear.
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "Java method " << method << " threw";
}

}  // namespace

JavaVM* vm() {
    static JavaVM* instance = createVm();
    return instance;
}

JNIEnv* env() {
    JNIEnv* current = nullptr;
    // GetEnv looks the thread up but does not attach it; a thread started in native code must
    // attach itself first.
    if (vm()->GetEnv(reinterpret_cast<void**>(&current), JNI_VERSION_1_6) != JNI_OK) {
        ADD_FAILURE() << "jni_test::env() called on a thread that is not attached to the VM";
        return nullptr;
    }
    return current;
}

std::string hiddenClassesFolder() { return CF_JNI_HIDDEN_CLASSES; }

jstring javaString(JNIEnv* env, const std::u16string& text) {
    // The length counts UTF-16 units, not characters: 🍭 is one character but 2 units.
    return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

std::u16string utf16(JNIEnv* env, jstring text) {
    if (!text) return u"<null>";
    std::u16string units(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return units;
}

// Looks the static method up and lets `invoke` call it with the caller's arguments; `missing` when the
// look-up fails. A Java exception fails the test.
template <typename Result, typename Invoke>
Result callStatic(const char* className, const char* method, const char* signature, Result missing, Invoke invoke,
                  va_list args) {
    JNIEnv* e = env();
    jclass type;
    jmethodID id = staticMethod(e, type, className, method, signature);
    if (!id) return missing;
    Result result = invoke(e, type, id, args);
    failOnException(e, method);
    e->DeleteLocalRef(type);
    return result;
}

// The compiler does not check the arguments against signature: each must already have the JNI type
// named there, such as a jstring for Ljava/lang/String;.
std::u16string callStaticText(const char* className, const char* method, const char* signature, ...) {
    va_list args;
    va_start(args, signature);
    std::u16string text = callStatic<std::u16string>(
        className, method, signature, u"<missing>",
        [](JNIEnv* e, jclass type, jmethodID id, va_list list) {
            auto object = static_cast<jstring>(e->CallStaticObjectMethodV(type, id, list));
            // A string may not be read while an exception is pending, so this returns a marker and
            // leaves the exception for failOnException to report and clear.
            if (e->ExceptionCheck()) return std::u16string(u"<thrown>");
            std::u16string units = utf16(e, object);
            if (object) e->DeleteLocalRef(object);
            return units;
        },
        args);
    va_end(args);
    return text;
}

// A failed look-up also gives false, so a comparison with false still passes; the failure recorded
// by staticMethod is what marks the test.
bool callStaticBoolean(const char* className, const char* method, const char* signature, ...) {
    va_list args;
    va_start(args, signature);
    bool result = callStatic<bool>(
        className, method, signature, false,
        [](JNIEnv* e, jclass type, jmethodID id, va_list list) { return e->CallStaticBooleanMethodV(type, id, list) == JNI_TRUE; },
        args);
    va_end(args);
    return result;
}

int callStaticInt(const char* className, const char* method, const char* signature, ...) {
    va_list args;
    va_start(args, signature);
    int result = callStatic<int>(
        className, method, signature, -1,
        [](JNIEnv* e, jclass type, jmethodID id, va_list list) { return static_cast<int>(e->CallStaticIntMethodV(type, id, list)); },
        args);
    va_end(args);
    return result;
}

void callStaticVoid(const char* className, const char* method, const char* signature, ...) {
    va_list args;
    va_start(args, signature);
    // callStatic needs a result type, so the lambda returns a 0 that is dropped.
    callStatic<int>(
        className, method, signature, 0,
        [](JNIEnv* e, jclass type, jmethodID id, va_list list) {
            e->CallStaticVoidMethodV(type, id, list);
            return 0;
        },
        args);
    va_end(args);
}

std::u16string takeHostRecord() {
    return callStaticText("org/candyforest/bridge/RecordingHost", "take", "()Ljava/lang/String;");
}

}  // namespace jni_test
