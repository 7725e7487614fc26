#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>

// Whole writes and timed reads on a link's descriptor, which must be non-blocking.

// How long a printer may take nothing before a write gives up.
constexpr std::chrono::seconds kStallLimit(20);

enum class WriteOutcome { Done, WaitFailed, WriteFailed };

// One write or send call: the count taken, or -1 with errno set.
using WriteSome = std::function<ssize_t(const char* data, std::size_t size)>;

// Calls `writeSome` until all the bytes are taken. A stall counts as a failed write.
WriteOutcome writeWhole(int fd, const char* data, int length, const WriteSome& writeSome);

// Reads until `length` bytes have come or the budget is spent, and answers the count.
int readWithin(int fd, char* buffer, int length, std::chrono::milliseconds budget);
