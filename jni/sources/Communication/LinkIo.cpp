#include "Communication/LinkIo.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "Platform/System.h"

using std::chrono::milliseconds;

WriteOutcome writeWhole(int fd, const char* data, int length, const WriteSome& writeSome) {
    // A link reports room only when much of its buffer is free. A slow printer may not get that far
    // within the stall limit, so the write is tried at this interval all the same.
    constexpr milliseconds kRetryInterval(1000);

    auto deadline = platform::steadyClock() + kStallLimit;
    for (int done = 0; done < length;) {
        if (platform::waitReady(fd, POLLOUT, kRetryInterval) < 0) return WriteOutcome::WaitFailed;

        const ssize_t written = writeSome(data + done, static_cast<std::size_t>(length - done));
        if (written > 0) {
            done += static_cast<int>(written);
            deadline = platform::steadyClock() + kStallLimit;
            continue;
        }
        const bool mayRecover = written == 0 || errno == EAGAIN || errno == EINTR;
        if (!mayRecover || platform::steadyClock() >= deadline) return WriteOutcome::WriteFailed;
    }
    return WriteOutcome::Done;
}

int readWithin(int fd, char* buffer, int length, milliseconds budget) {
    const auto deadline = platform::steadyClock() + budget;
    int count = 0;
    while (count < length) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - platform::steadyClock());
        if (platform::waitReady(fd, POLLIN, std::max(left, milliseconds(0))) < 1) break;
        const ssize_t arrived = read(fd, buffer + count, static_cast<std::size_t>(length - count));
        if (arrived < 1) break;
        count += static_cast<int>(arrived);
    }
    return count;
}
