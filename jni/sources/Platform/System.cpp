#include "Platform/System.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <thread>

#include "Utils/Files.h"

namespace platform {

std::string fixedPath(const std::string& path) {
    return path;
}

bool probeTerminal() {
    // Every path computation asks again, so this starts no process: it only reads the chip's node.
    constexpr std::size_t kLongestAnswer = 19;
    const std::optional<std::string> serialNumber = readFile("/sys/class/w1_ds2411/ds2411", kLongestAnswer);
    return serialNumber && !serialNumber->empty();
}

int modemLines(int fd) {
    int lines = 0;
    ioctl(fd, TIOCMGET, &lines);
    return lines;
}

void setModemLines(int fd, int lines) {
    ioctl(fd, TIOCMSET, &lines);
}

std::chrono::system_clock::time_point wallClock() {
    return std::chrono::system_clock::now();
}

std::chrono::steady_clock::time_point steadyClock() {
    return std::chrono::steady_clock::now();
}

void sleep(std::chrono::microseconds duration) {
    std::this_thread::sleep_for(duration);
}

int waitReady(int fd, short events, std::chrono::milliseconds timeout) {
    using std::chrono::milliseconds;
    // poll() would skip a closed link's negative descriptor and sit out the whole time.
    if (fd < 0) return -1;

    const auto deadline = steadyClock() + timeout;
    pollfd watched{fd, events, 0};
    for (;;) {
        const auto left =
            std::max(std::chrono::ceil<milliseconds>(deadline - steadyClock()), milliseconds(0));
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready >= 0 || errno != EINTR) return ready;
    }
}

}  // namespace platform
