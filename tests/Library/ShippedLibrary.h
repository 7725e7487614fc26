#pragma once

#include "support/LibraryTest.h"
#include "support/Process.h"

// Runs other programs over the built shared library, real clock and waits included.
class ShippedLibrary : public LibraryTest {
protected:
    // Runs `command` with the sandbox as its device. Standard error comes back with the output.
    CommandResult runOnDevice(const std::string& command) {
        return runCommand("DEVICE_ROOT=" + sandbox.path("") +
                          " LD_PRELOAD=" BUILD_DIR "/tests/Library/libreroot.so " + command + " 2>&1");
    }
};
