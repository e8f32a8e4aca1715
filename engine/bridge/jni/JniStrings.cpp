/*
 * Converts text both ways between C++ and Java and turns a pending Java exception into text,
 * clearing the errors its own JNI calls raise so that callers need only look at the result.
 */
#include "engine/bridge/jni/JniStrings.h"

#include "engine/bridge/JavaText.h"

namespace engine {

jstring JniStrings::toJava(JNIEnv* env, const std::string& utf8, int* repaired) {
    std::string modified = JavaText::toModifiedUtf8(utf8, repaired);
    // In modified UTF-8 a zero character is the two bytes C0 80, so c_str() does not end early at
    // one.
    jstring text = env->NewStringUTF(modified.c_str());
    if (!text) env->ExceptionClear();
    return text;
}

std::string JniStrings::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        env->ExceptionClear();  // out of memory: an empty text rather than a pending exception
        return "";
    }
    std::string converted = JavaText::fromModifiedUtf8(chars, static_cast<size_t>(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return converted;
}

std::string JniStrings::takeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return "";
    // Cleared before the look-ups below, which are not allowed while an exception is pending;
    // `thrown` still refers to the object.
    env->ExceptionClear();
    std::string description = "an exception";
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    jobject text = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();  // its toString() failed as well: keep the plain description
    } else if (text) {
        description = toUtf8(env, static_cast<jstring>(text));
    }
    if (text) env->DeleteLocalRef(text);
    if (objectClass) env->DeleteLocalRef(objectClass);
    env->DeleteLocalRef(thrown);
    return description;
}

}  // namespace engine
