#include "support/FakeSystem.h"

#include <poll.h>

#include "Platform/System.h"

using namespace std::chrono_literals;

namespace {

// What one turn of a busy peer costs on the fake clocks.
constexpr auto kTurnTime = 1ms;
// The real time that the kernel gets to carry bytes across before a link counts as idle.
constexpr int kGraceMilliseconds = 15;

bool peersTakeTurn() {
    bool busy = false;
    for (Peer* peer : fakeSystem().peers) busy |= peer->takeTurn();
    return busy;
}

}  // namespace

FakeSystem& fakeSystem() {
    static FakeSystem system;
    return system;
}

void FakeSystem::advance(std::chrono::microseconds duration) {
    wallClock += duration;
    steadyClock += duration;
}

std::vector<int> FakeSystem::takeSleeps() {
    std::vector<int> milliseconds;
    for (const auto sleep : sleeps) milliseconds.push_back(static_cast<int>(sleep / 1ms));
    sleeps.clear();
    return milliseconds;
}

namespace platform {

std::string fixedPath(const std::string& path) {
    return fakeSystem().root + path;
}

bool probeTerminal() {
    return fakeSystem().isVorelTerminal;
}

int modemLines(int /*fd*/) {
    return fakeSystem().modemLines;
}

void setModemLines(int /*fd*/, int lines) {
    fakeSystem().modemLines = lines;
    fakeSystem().modemLineChanges.push_back(lines);
}

std::chrono::system_clock::time_point wallClock() {
    return fakeSystem().wallClock;
}

std::chrono::steady_clock::time_point steadyClock() {
    return fakeSystem().steadyClock;
}

void sleep(std::chrono::microseconds duration) {
    fakeSystem().sleeps.push_back(duration);
    const auto end = steadyClock() + duration;
    while (steadyClock() + kTurnTime <= end && peersTakeTurn()) fakeSystem().advance(kTurnTime);
    if (steadyClock() < end) {
        fakeSystem().advance(std::chrono::duration_cast<std::chrono::microseconds>(end - steadyClock()));
    }
}

int waitReady(int fd, short events, std::chrono::milliseconds timeout) {
    if (fd < 0) return -1;
    const auto end = steadyClock() + timeout;
    pollfd watched{fd, events, 0};
    for (int idleTurns = 0; idleTurns < 2;) {
        const bool busy = peersTakeTurn();
        idleTurns = busy ? 0 : idleTurns + 1;
        if (const int ready = poll(&watched, 1, idleTurns == 1 ? kGraceMilliseconds : 0)) return ready;
        if (steadyClock() >= end) return 0;
        if (busy) fakeSystem().advance(kTurnTime);
    }
    fakeSystem().advance(std::chrono::duration_cast<std::chrono::microseconds>(end - steadyClock()));
    return 0;
}

}  // namespace platform
