#pragma once

#include <chrono>
#include <string>
#include <vector>

// Something at the other end of a link. It has no thread: it gets its turns while the library waits.
class Peer {
public:
    virtual ~Peer() = default;
    // Does what there is to do without blocking; false when there was nothing.
    virtual bool takeTurn() = 0;
};

// The state behind the tests' version of Platform/System.cpp. Fixed paths lie under `root`, and time
// stands still but for the library's waits, which are recorded and take no real time.
struct FakeSystem {
    std::string root;
    bool isVorelTerminal = false;

    // 2024-03-05 09:07:05 UTC, a Tuesday.
    std::chrono::system_clock::time_point wallClock = std::chrono::system_clock::from_time_t(1709629625);
    std::chrono::steady_clock::time_point steadyClock{std::chrono::hours(1)};

    std::vector<std::chrono::microseconds> sleeps;
    int modemLines = 0;
    std::vector<int> modemLineChanges;
    std::vector<Peer*> peers;

    // Moves both clocks on.
    void advance(std::chrono::microseconds duration);

    // The sleeps since the last call, in milliseconds.
    std::vector<int> takeSleeps();
};

FakeSystem& fakeSystem();
