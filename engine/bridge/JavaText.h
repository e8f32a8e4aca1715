// JavaText: text between the library's UTF-8 strings and the "modified UTF-8" that JNI's NewStringUTF and
// GetStringUTFChars use (NUL as C0 80, characters beyond U+FFFF as two encoded UTF-16 surrogates).
// A JVM rejects (Android aborts on) anything else, so every string crossing the bridge goes through here.
// Needs: nothing.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class JavaText {
public:
    // UTF-8 to modified UTF-8; each broken UTF-8 sequence becomes U+FFFD, counted in `repaired` if given.
    static std::string toModifiedUtf8(const std::string& utf8, int* repaired = nullptr);
    // Modified UTF-8 (standard four-byte UTF-8 is read too) to UTF-8; lone surrogates and broken bytes
    // become U+FFFD, counted in `repaired` if given.
    static std::string fromModifiedUtf8(const char* text, size_t size, int* repaired = nullptr);
};

}  // namespace engine
