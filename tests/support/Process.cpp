#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "support/FakeSystem.h"

CommandResult runCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "re");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);

    std::string output;
    pollfd watched{fileno(pipe), POLLIN, 0};
    for (;;) {
        for (Peer* peer : fakeSystem().peers) peer->takeTurn();
        if (poll(&watched, 1, 1) < 1) continue;
        char piece[65536];
        const ssize_t count = read(watched.fd, piece, sizeof piece);
        if (count <= 0) break;
        output.append(piece, static_cast<std::size_t>(count));
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

WithoutRoot::WithoutRoot() : wasRoot_(geteuid() == 0) {
    constexpr uid_t kNobody = 65534;
    if (wasRoot_ && seteuid(kNobody) != 0) throw std::runtime_error("cannot give up root");
}

WithoutRoot::~WithoutRoot() {
    if (wasRoot_ && seteuid(0) != 0) std::abort();
}

FullDisk::FullDisk(rlim_t limit) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit full{limit, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

int openDescriptors() {
    constexpr int kHighestLookedAt = 4096;
    int count = 0;
    for (int fd = 0; fd < kHighestLookedAt; ++fd) count += fcntl(fd, F_GETFD) != -1;
    return count;
}
