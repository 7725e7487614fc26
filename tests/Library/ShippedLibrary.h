#pragma once

#include "support/LibraryTest.h"
#include "support/Process.h"

// Runs other programs over the built shared library, real clock and waits included.
class ShippedLibrary : public LibraryTest {
protected:
    // Runs `command` with the sandbox as its device and sandbox/bin ahead in its PATH. Standard error comes
    // back with the output.
    CommandResult runOnDevice(const std::string& command) {
        return runCommand("DEVICE_ROOT=" + sandbox.path("") + " PATH=" + sandbox.path("bin") +
                          ":$PATH LD_PRELOAD=" BUILD_DIR "/tests/Library/libreroot.so " + command + " 2>&1");
    }

    // Replaces the `cat` that the terminal probe runs with a shell script.
    void replaceProbe(const std::string& script) {
        ASSERT_EQ(runCommand("chmod +x " + sandbox.write("bin/cat", "#!/bin/sh\n" + script + "\n")).status,
                  0);
    }
};
