/* Preloaded into a program that uses the shipped library, this moves the device's fixed paths under
 * $DEVICE_ROOT, where the stand-in printer's pseudo-terminal and the terminal's chip node are, can
 * make a file change between two opens, and can make a second reading of an address disagree. */

#define _GNU_SOURCE
#include <arpa/inet.h>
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

/* With $CHANGING_FILE set to a path, every open of that path after the first opens the same path with
 * ".later" after it: a file that changes between the two passes of a job. */
static const char* changing(const char* path, char* buffer) {
    static int opens;
    const char* changingFile = getenv("CHANGING_FILE");
    if (changingFile == NULL || strcmp(path, changingFile) != 0 || opens++ == 0) return path;
    return snprintf(buffer, PATH_MAX, "%s.later", path) < PATH_MAX ? buffer : path;
}

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = va_arg(arguments, mode_t);
    va_end(arguments);

    int (*next)(const char*, int, ...) = dlsym(RTLD_NEXT, "open");
    char rerootedPath[PATH_MAX];
    char changedPath[PATH_MAX];
    return next(changing(rerooted(path, rerootedPath), changedPath), flags, mode);
}

int mkdir(const char* path, mode_t mode) {
    int (*next)(const char*, mode_t) = dlsym(RTLD_NEXT, "mkdir");
    char buffer[PATH_MAX];
    return next(rerooted(path, buffer), mode);
}

/* With $UNREADABLE_ADDRESSES set, inet_addr reads no address at all: the answer of INADDR_NONE that it
 * gives to a text it cannot read. */
in_addr_t inet_addr(const char* text) {
    in_addr_t (*next)(const char*) = dlsym(RTLD_NEXT, "inet_addr");
    return getenv("UNREADABLE_ADDRESSES") != NULL ? INADDR_NONE : next(text);
}
