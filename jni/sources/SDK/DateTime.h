#pragma once

#include <cstdint>

namespace SDK {

// A Gregorian date from 1601 on. Its day number counts the days since 1 January 1601.
struct DATE {
    explicit DATE(unsigned long dayNumber) { *this = dayNumber; }
    // Stores the fields unchecked.
    DATE(unsigned year, unsigned month, unsigned day) : Year(year), Month(month), Day(day) {}

    DATE& operator=(unsigned long dayNumber);
    // The day number. A month outside 1 to 12 counts as the nearest one inside.
    operator unsigned long() const;
    // "25/12/2016", in one buffer that all dates share.
    operator char*() const;

    bool IsLeapYear() const;
    // 1 for Monday to 7 for Sunday.
    int DayOfWeek() const;

    std::uint16_t Year;
    std::uint8_t Month;
    std::uint8_t Day;
};

// A time of day, or a duration below 60 hours.
struct TIME {
    explicit TIME(unsigned long milliseconds) { *this = milliseconds; }
    // Stores the fields unchecked.
    TIME(unsigned hour, unsigned minute, unsigned second, unsigned millisecond)
        : Hour(hour), Minute(minute), Second(second), Millisecond(millisecond) {}

    TIME& operator=(unsigned long milliseconds);
    // The whole value in milliseconds.
    operator unsigned long() const;
    // "25:01:01", in one buffer that all times share.
    operator char*() const;

    std::uint8_t Hour;
    std::uint8_t Minute;
    std::uint8_t Second;
    std::uint16_t Millisecond;
};

struct DATE_TIME {
    DATE Date;
    TIME Time;
};

// The local date and time.
DATE_TIME Now();
DATE Date();
TIME Time();

bool IsLeapYear(int year);
bool IsLeapYear(const DATE& date);
int DayOfWeek(const DATE& date);

}  // namespace SDK
