/* Lets Driver.java call the library's createQRCode, as an application's own native code would. */

#include <jni.h>

void createQRCode(const char* first, const char* second, int, int);

JNIEXPORT void JNICALL Java_Driver_createQRCode(JNIEnv* env, jclass driver) {
    (void)env;
    (void)driver;
    createQRCode("first", "second", 0, 0);
}
