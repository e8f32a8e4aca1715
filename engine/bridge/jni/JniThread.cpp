/*
 * Borrows the JNIEnv of an attached thread, or attaches the thread for the object's lifetime;
 * nested objects find it attached already, so only the outermost one detaches it.
 */
#include "engine/bridge/jni/JniThread.h"

#include "engine/base/Log.h"

namespace engine {

JniThread::JniThread(JavaVM* vm) : vm_(vm) {
    if (!vm_) return;
    jint state = vm_->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6);
    if (state == JNI_OK) return;
    env_ = nullptr;
    if (state != JNI_EDETACHED) {
        log("JniBridge: the VM offers no JNI 1.6 environment (GetEnv: %d)", static_cast<int>(state));
        return;
    }
#if defined(__ANDROID__)
    jint attached = vm_->AttachCurrentThread(&env_, nullptr);
#else
    jint attached = vm_->AttachCurrentThread(reinterpret_cast<void**>(&env_), nullptr);
#endif
    if (attached != JNI_OK) {
        log("JniBridge: could not attach this thread to the VM (AttachCurrentThread: %d)", static_cast<int>(attached));
        env_ = nullptr;
        return;
    }
    // Set only after a successful attach, so that the destructor leaves alone a thread that was
    // attached before.
    attached_ = true;
}

JniThread::~JniThread() {
    if (attached_) vm_->DetachCurrentThread();
}

}  // namespace engine
