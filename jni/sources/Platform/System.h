#pragma once

#include <chrono>
#include <string>

// The one door to device nodes, fixed paths, the clock and waits. Tests link their own version of
// System.cpp, so nothing else in the library may sleep, read a clock or open a fixed path by itself.
namespace platform {

// Where a fixed path of the device, such as "/sdcard/TAVRO" or "/dev/ttyS1", is to be found.
std::string fixedPath(const std::string& path);

// Whether this device is a Vorel P27 terminal: its DS2411 chip answers with a serial number.
bool probeTerminal();

// The modem control lines (TIOCM_ bits) of a serial port; 0 when the port has none.
int modemLines(int fd);
void setModemLines(int fd, int lines);

std::chrono::system_clock::time_point wallClock();
std::chrono::steady_clock::time_point steadyClock();

// Waits the whole duration, also when a signal arrives.
void sleep(std::chrono::microseconds duration);

// Waits until `fd` is ready for `events` (POLLIN, POLLOUT) or has failed.
// Answers 1 then, 0 when the time ran out and -1 when the wait itself failed.
int waitReady(int fd, short events, std::chrono::milliseconds timeout);

}  // namespace platform
