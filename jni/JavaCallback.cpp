/*
 * Remembers one Java object between native calls and lets C code call back into it. rememberCaller
 * must come first: until then pThis is null and createQRCode returns at once. The saved JavaVM
 * supplies the environment of the current thread.
 */
#include "JavaCallback.h"

JNIEnv* envFunc = nullptr;
jobject pThis = nullptr;

namespace {

JavaVM* javaVm = nullptr;

jstring newJavaText(const char* text) {
    // No NewStringUTF while an exception is pending: a failure on the first text leaves the second
    // null too.
    return text != nullptr && !envFunc->ExceptionCheck() ? envFunc->NewStringUTF(text) : nullptr;
}

}  // namespace

void rememberCaller(JNIEnv* env, jobject caller) {
    if (pThis != nullptr) env->DeleteGlobalRef(pThis);
    pThis = env->NewGlobalRef(caller);
    envFunc = env;
    env->GetJavaVM(&javaVm);
}

void createQRCode(const char* first, const char* second, int, int) {
    // An environment is good on its own thread only, and this need not be the one that saved it.
    if (pThis == nullptr || javaVm->GetEnv(reinterpret_cast<void**>(&envFunc), JNI_VERSION_1_6) != JNI_OK)
        return;

    constexpr jint kLocalReferences = 3;
    // One frame frees the class and both strings together.
    if (envFunc->PushLocalFrame(kLocalReferences) != JNI_OK) return;
    JNIEnv* env = envFunc;
    jmethodID method = env->GetMethodID(env->GetObjectClass(pThis), "createqrcodetext",
                                        "(Ljava/lang/String;Ljava/lang/String;)V");
    if (method == nullptr) {
        env->ExceptionClear();
    } else {
        jstring firstText = newJavaText(first);
        jstring secondText = newJavaText(second);
        if (!env->ExceptionCheck()) env->CallVoidMethod(pThis, method, firstText, secondText);
    }
    env->PopLocalFrame(nullptr);
}
