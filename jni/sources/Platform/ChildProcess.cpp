#include "Platform/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>

#include <cerrno>

#include "Platform/Handles.h"

namespace platform {
namespace {

constexpr int kNotStarted = 127;

// Runs between fork and exec, where another thread of the application may hold any lock: it allocates
// nothing.
[[noreturn]] void becomeProgram(char* const* arguments, int output) {
    // An application that has closed its standard streams gives their numbers to our descriptors.
    const int pipeEnd = fcntl(output, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int nothing = fcntl(open("/dev/null", O_RDWR | O_CLOEXEC), F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (dup2(nothing, STDIN_FILENO) >= 0 && dup2(pipeEnd, STDOUT_FILENO) >= 0 &&
        dup2(nothing, STDERR_FILENO) >= 0) {
        execvp(arguments[0], arguments);
    }
    _exit(kNotStarted);
}

// A running program, which is waited for on every way out.
struct Child {
    pid_t id = -1;
    FileDescriptor output;

    ~Child() {
        // Closed first, or a child that still has something to write would never end.
        output.reset();
        while (id > 0 && waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
};

}  // namespace

std::string outputOf(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (command.empty() || pipe2(ends, O_CLOEXEC) != 0) return {};
    Child child;
    child.output.reset(ends[0]);
    child.id = fork();
    if (child.id == 0) becomeProgram(arguments.data(), ends[1]);
    close(ends[1]);

    std::string output;
    char piece[16384];
    for (;;) {
        const ssize_t count = read(child.output.get(), piece, sizeof piece);
        if (count > 0) {
            output.append(piece, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return output;
        }
    }
}

}  // namespace platform
