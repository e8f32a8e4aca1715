// JniTrampolines: the C functions that RegisterNatives binds to the library's NativeExports. JNI needs one
// distinct function per native method, so each supported signature has a fixed pool of functions, and
// each function, once handed out, serves one export (by class and name) for the life of the process.
// Internal to the JNI backend.
// Needs: jni.h, NativeExports, JniStrings.
#pragma once

#include <string>
#include <vector>

namespace engine {

class JniTrampolines {
public:
    static constexpr int kPoolSize = 8;  // functions per signature; the game needs two at most

    // The function serving the export, taken from its signature's pool on first use (the same one again
    // afterwards); null when no pool has that signature or the pool is used up (logged).
    static void* functionFor(const std::string& className, const std::string& name, const std::string& signature);
    // The signatures that have a pool.
    static std::vector<std::string> signatures();
};

}  // namespace engine
