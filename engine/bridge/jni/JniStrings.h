// JniStrings: library text (UTF-8 std::string) to and from Java strings, through JavaText so that the VM
// only ever sees valid modified UTF-8. Internal to the JNI backend.
// Needs: jni.h, JavaText.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

class JniStrings {
public:
    // A new local reference, or null with the VM's exception cleared (out of memory); broken UTF-8 is
    // repaired and counted in `repaired` if given.
    static jstring toJava(JNIEnv* env, const std::string& utf8, int* repaired = nullptr);
    // The string's text as UTF-8; "" for a null reference.
    static std::string toUtf8(JNIEnv* env, jstring text);
    // Takes the pending exception (clearing it) and gives its toString(), or "" when none was pending.
    static std::string takeException(JNIEnv* env);
};

}  // namespace engine
