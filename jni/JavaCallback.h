#pragma once

#include <jni.h>

// The object that createQRCode calls, held as a global reference, and the environment it is called in.
extern JNIEnv* envFunc;
extern jobject pThis;

// Makes `caller` that object, and lets go of the one before it.
void rememberCaller(JNIEnv* env, jobject caller);

// Calls createqrcodetext(first, second) on the remembered object. Does nothing when there is none, when it
// has no such method, or on a thread that Java does not know. The library itself never calls this.
extern "C" void createQRCode(const char* first, const char* second, int, int);
