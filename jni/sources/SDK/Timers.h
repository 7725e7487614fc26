#pragma once

#include <cstdint>

namespace SDK {

// The milliseconds since 1970, cut to 32 bits.
unsigned long GetTickCount();

// Waits the whole time, and answers 0.
int Sleep(unsigned long milliseconds);

// A count in two parts: whole units, which wrap at 32 bits, and millionths of a unit.
class TIMER_COUNTER {
public:
    TIMER_COUNTER() = default;
    // Whole millions of `minor` are carried into the major part.
    TIMER_COUNTER(unsigned long major, unsigned long minor);

    // Takes the value of GetTickCount, and answers it.
    virtual TIMER_COUNTER Update();
    void Clear();

    TIMER_COUNTER operator+=(const TIMER_COUNTER& other);
    TIMER_COUNTER operator-=(const TIMER_COUNTER& other);
    TIMER_COUNTER operator+(const TIMER_COUNTER& other) const { return TIMER_COUNTER(*this) += other; }
    TIMER_COUNTER operator-(const TIMER_COUNTER& other) const { return TIMER_COUNTER(*this) -= other; }

    bool operator==(const TIMER_COUNTER& other) const;
    bool operator<(const TIMER_COUNTER& other) const;
    bool operator!=(const TIMER_COUNTER& other) const { return !(*this == other); }
    bool operator>(const TIMER_COUNTER& other) const { return other < *this; }
    bool operator<=(const TIMER_COUNTER& other) const { return !(other < *this); }
    bool operator>=(const TIMER_COUNTER& other) const { return !(*this < other); }

    std::int32_t Minor = 0;
    std::uint32_t Major = 0;
};

// A stopwatch, paused at first. Its count is the milliseconds that it has run.
class CHRONOMETER : public TIMER_COUNTER {
public:
    // Back to 0, and paused.
    CHRONOMETER& Reset();
    // Both let a paused stopwatch run on from its count, and leave a running one alone.
    void Start();
    void Continue() { Start(); }
    void Pause();

    // Brings the count up to date, and answers it.
    TIMER_COUNTER Update() override;
    // The count as 01:02:03'004", in one buffer that all stopwatches share. Overwrites TIME's text too.
    operator char*();

    bool Paused = true;
    TIMER_COUNTER StartStamp;
};

// A countdown. Its count is the milliseconds that were left at the last Update.
class TIMER : public TIMER_COUNTER {
public:
    // Arms the timer, and answers the period.
    TIMER_COUNTER operator=(const TIMER_COUNTER& period);
    // Answers the time left: 0 once the deadline has passed.
    TIMER_COUNTER Update() override;

    TIMER_COUNTER Period;
    TIMER_COUNTER Deadline;

private:
    // Deadline before it was cut to 32 bits: tick counts start over every 49 days and cannot be ordered.
    std::int64_t wholeDeadline_ = 0;
};

}  // namespace SDK
