/* Preloaded into a program that uses the shipped library, this moves the device's fixed paths under
 * $DEVICE_ROOT, where the stand-in printer's pseudo-terminal and the terminal's chip node are. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>

static const char* rerooted(const char* path, char* buffer) {
    static const char* const prefixes[] = {"/dev/ttyS", "/dev/usb/", "/mnt/external_sd", "/sdcard",
                                           "/sys/class/w1_ds2411/"};
    for (size_t i = 0; i < sizeof prefixes / sizeof *prefixes; ++i) {
        if (strncmp(path, prefixes[i], strlen(prefixes[i])) != 0) continue;
        snprintf(buffer, PATH_MAX, "%s%s", getenv("DEVICE_ROOT"), path);
        return buffer;
    }
    return path;
}

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = va_arg(arguments, mode_t);
    va_end(arguments);

    int (*next)(const char*, int, ...) = dlsym(RTLD_NEXT, "open");
    char buffer[PATH_MAX];
    return next(rerooted(path, buffer), flags, mode);
}

int mkdir(const char* path, mode_t mode) {
    int (*next)(const char*, mode_t) = dlsym(RTLD_NEXT, "mkdir");
    char buffer[PATH_MAX];
    return next(rerooted(path, buffer), mode);
}
