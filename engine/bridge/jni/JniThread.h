// JniThread: the calling thread's JNIEnv for the length of one call into Java, attaching the thread
// when it is not attached yet and detaching it again afterwards (only then: a thread the VM started, or
// one attached by its owner, stays as it was). Internal to the JNI backend.
// Needs: jni.h.
#pragma once

#include <jni.h>

namespace engine {

class JniThread {
public:
    explicit JniThread(JavaVM* vm);
    ~JniThread();
    JniThread(const JniThread&) = delete;
    JniThread& operator=(const JniThread&) = delete;

    JNIEnv* env() const { return env_; }  // null when the thread could not be attached (logged)
    bool attachedHere() const { return attached_; }  // this object attached the thread and will detach it

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

}  // namespace engine
