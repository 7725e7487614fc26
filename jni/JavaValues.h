#pragma once

#include <jni.h>

#include <string_view>

// The characters of a Java string, in modified UTF-8, for as long as this object lives.
class JavaText {
public:
    // Throws std::bad_alloc when Java cannot hand the characters over.
    JavaText(JNIEnv* env, jstring string);
    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;
    ~JavaText();

    // Null for a null string. The C functions take char*, and write to none of their texts.
    operator char*() const { return const_cast<char*>(chars_); }

private:
    JNIEnv* env_;
    jstring string_;
    const char* chars_ = nullptr;
};

// A new byte[] of these bytes; null, with OutOfMemoryError pending, when Java has no room for it.
jbyteArray newJavaBytes(JNIEnv* env, std::string_view bytes);

// Copies `bytes` to the start of `array`. An array too short for them raises Java's bounds exception.
void copyToJava(JNIEnv* env, jbyteArray array, std::string_view bytes);
