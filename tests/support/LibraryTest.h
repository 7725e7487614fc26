#pragma once

#include <gmock/gmock.h>

#include <string>

#include "support/FakeSystem.h"
#include "support/Hex.h"
#include "support/LogLines.h"
#include "support/Sandbox.h"

// The base of every test that calls into the library.
class LibraryTest : public testing::Test {
protected:
    Sandbox sandbox;
};

struct Console {
    std::string out;
    std::string err;
};

// What `action` prints.
template <typename Action>
Console consoleOf(Action action) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    action();
    return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}
