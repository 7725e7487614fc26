#pragma once

#include <jni.h>

// Begins the definition of a native method of com.tavro.tq880dll.DLLTQ880. `name` is the method's name
// without "TQ880_", with each underscore written "_1".
#define JAVA_METHOD(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_tavro_tq880dll_DLLTQ880_TQ880_1##name
