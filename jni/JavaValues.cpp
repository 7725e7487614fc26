/*
 * Moves texts and bytes between Java and C++, with the characters of a string released by the
 * destructor.
 */
#include "JavaValues.h"

#include <new>

JavaText::JavaText(JNIEnv* env, jstring string) : env_(env), string_(string) {
    if (string == nullptr) return;
    chars_ = env->GetStringUTFChars(string, nullptr);
    if (chars_ != nullptr) return;
    // No Java exception stays pending beside the C++ one, so whoever catches it can go on making
    // JNI calls.
    env->ExceptionClear();
    throw std::bad_alloc();
}

JavaText::~JavaText() {
    if (chars_ != nullptr) env_->ReleaseStringUTFChars(string_, chars_);
}

jbyteArray newJavaBytes(JNIEnv* env, std::string_view bytes) {
    jbyteArray array = env->NewByteArray(static_cast<jsize>(bytes.size()));
    if (array != nullptr) copyToJava(env, array, bytes);
    return array;
}

void copyToJava(JNIEnv* env, jbyteArray array, std::string_view bytes) {
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                            reinterpret_cast<const jbyte*>(bytes.data()));
}
