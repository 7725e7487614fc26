#include "SDK/Timers.h"

#include <chrono>
#include <cstdio>
#include <tuple>

#include "Platform/System.h"
#include "SDK/DateTime.h"

namespace SDK {
namespace {

constexpr std::int32_t kMinorPerMajor = 1000000;

std::int64_t millisecondsSince1970() {
    return platform::wallClock().time_since_epoch() / std::chrono::milliseconds(1);
}

TIMER_COUNTER ticksAt(std::int64_t milliseconds) {
    return {static_cast<std::uint32_t>(milliseconds), 0};
}

TIMER_COUNTER ticksNow() {
    return ticksAt(millisecondsSince1970());
}

}  // namespace

unsigned long GetTickCount() {
    return ticksNow().Major;
}

int Sleep(unsigned long milliseconds) {
    platform::sleep(std::chrono::milliseconds(milliseconds));
    return 0;
}

TIMER_COUNTER::TIMER_COUNTER(unsigned long major, unsigned long minor)
    : Minor(minor % kMinorPerMajor), Major(major + minor / kMinorPerMajor) {}

TIMER_COUNTER TIMER_COUNTER::Update() {
    return *this = ticksNow();
}

void TIMER_COUNTER::Clear() {
    *this = {};
}

TIMER_COUNTER TIMER_COUNTER::operator+=(const TIMER_COUNTER& other) {
    return *this = TIMER_COUNTER(Major + other.Major, Minor + other.Minor);
}

TIMER_COUNTER TIMER_COUNTER::operator-=(const TIMER_COUNTER& other) {
    Major -= other.Major;
    Minor -= other.Minor;
    if (Minor < 0) {
        Minor += kMinorPerMajor;
        --Major;
    }
    return *this;
}

bool TIMER_COUNTER::operator==(const TIMER_COUNTER& other) const {
    return Major == other.Major && Minor == other.Minor;
}

bool TIMER_COUNTER::operator<(const TIMER_COUNTER& other) const {
    return std::tie(Major, Minor) < std::tie(other.Major, other.Minor);
}

CHRONOMETER& CHRONOMETER::Reset() {
    Clear();
    Paused = true;
    return *this;
}

void CHRONOMETER::Start() {
    if (!Paused) return;
    StartStamp = ticksNow();
    Paused = false;
}

void CHRONOMETER::Pause() {
    Update();
    Paused = true;
}

TIMER_COUNTER CHRONOMETER::Update() {
    if (!Paused) {
        const TIMER_COUNTER now = ticksNow();
        *this += now - StartStamp;
        StartStamp = now;
    }
    return *this;
}

CHRONOMETER::operator char*() {
    static char text[sizeof "HH:MM:SS'mmm\""];
    const TIME elapsed(Update().Major);
    std::snprintf(text, sizeof text, "%.8s'%03u\"", static_cast<char*>(elapsed), elapsed.Millisecond % 1000U);
    return text;
}

TIMER_COUNTER TIMER::operator=(const TIMER_COUNTER& period) {
    const std::int64_t now = millisecondsSince1970();
    Period = period;
    Deadline = ticksAt(now) + Period;
    wholeDeadline_ = now + Period.Major;
    Clear();
    return Period;
}

TIMER_COUNTER TIMER::Update() {
    const std::int64_t now = millisecondsSince1970();
    return TIMER_COUNTER::operator=(now > wholeDeadline_ ? TIMER_COUNTER() : Deadline - ticksAt(now));
}

}  // namespace SDK
