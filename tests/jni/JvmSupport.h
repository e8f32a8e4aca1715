// Helpers of the JNI tests: the one Java VM of the test process (one VM per process), with the Java host
// stand-ins on its class path, and plain JNI calls to read what the Java side saw, independent of the
// bridge under test (texts are compared as UTF-16).
#pragma once

#include <jni.h>

#include <string>

namespace jni_test {

// The process's VM, created on first use (with -Xcheck:jni) on the calling thread, which stays attached.
JavaVM* vm();
// The environment of the calling thread; it must be attached.
JNIEnv* env();
// The folder of classes that only HiddenLoader's class loader sees.
std::string hiddenClassesFolder();

// A Java string from UTF-16, made without the bridge's own conversion.
jstring javaString(JNIEnv* env, const std::u16string& text);
// A Java string's UTF-16 units.
std::u16string utf16(JNIEnv* env, jstring text);

// Calls a static Java method of the given signature on the calling thread; the test fails on a missing
// method or a Java exception (which is cleared).
std::u16string callStaticText(const char* className, const char* method, const char* signature, ...);
bool callStaticBoolean(const char* className, const char* method, const char* signature, ...);
int callStaticInt(const char* className, const char* method, const char* signature, ...);
void callStaticVoid(const char* className, const char* method, const char* signature, ...);

// RecordingHost.take(): the Java host's record of calls since the last take, one a line.
std::u16string takeHostRecord();

}  // namespace jni_test
