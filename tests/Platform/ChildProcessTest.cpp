#include "Platform/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include "support/LibraryTest.h"
#include "support/Process.h"

namespace {

TEST(ChildProcess, ArgumentsArriveUntouchedAndAllOutputComesBack) {
    EXPECT_EQ(platform::outputOf({"printf", "[%s]", "a b", "$(id);'\"", ""}), "[a b][$(id);'\"][]");
    EXPECT_EQ(platform::outputOf({"head", "-c", "300000", "/dev/zero"}), std::string(300000, '\0'));
}

TEST(ChildProcess, AMissingProgramGivesNothingAndLeavesNothingBehind) {
    const int descriptors = openDescriptors();
    EXPECT_EQ(platform::outputOf({"no-such-program-here"}), "");
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(ChildProcess, ItWorksInAnApplicationWithoutStandardStreams) {
    const int input = dup(STDIN_FILENO);
    const int output = dup(STDOUT_FILENO);
    close(STDIN_FILENO);
    close(STDOUT_FILENO);
    const std::string answer = platform::outputOf({"sh", "-c", "cat && echo done"});
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    close(input);
    close(output);
    EXPECT_EQ(answer, "done\n");
}

}  // namespace
