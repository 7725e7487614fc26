#include "SDK/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Platform/System.h"
#include "Utils/DateStamps.h"

namespace SDK {
namespace {

// The first year of a 400-year cycle of the calendar. It began on a Monday.
constexpr int kFirstYear = 1601;
constexpr int kYearsPerCycle = 400;
constexpr unsigned long kDaysPerCycle = 146097;
constexpr int kDaysPerCommonYear = 365;
constexpr int kDaysPerWeek = 7;
constexpr int kFebruary = 2;
constexpr int kDecember = 12;

constexpr unsigned long kMillisecondsPerSecond = 1000;
constexpr unsigned long kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
constexpr unsigned long kMillisecondsPerHour = 60 * kMillisecondsPerMinute;

int dayNumberOfFirst(int year, int month) {
    constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int yearsPast = year - kFirstYear;
    const int leapDays =
        yearsPast / 4 - yearsPast / 100 + yearsPast / 400 + (month > kFebruary && IsLeapYear(year) ? 1 : 0);
    return yearsPast * kDaysPerCommonYear + kDaysBeforeMonth[month - 1] + leapDays;
}

}  // namespace

DATE& DATE::operator=(unsigned long dayNumber) {
    // Every cycle is like the first, so the date is looked for there, back from a guess that is not early.
    const int day = static_cast<int>(dayNumber % kDaysPerCycle);
    int year = kFirstYear + day / kDaysPerCommonYear;
    while (dayNumberOfFirst(year, 1) > day) --year;
    int month = kDecember;
    while (dayNumberOfFirst(year, month) > day) --month;

    Year = year + dayNumber / kDaysPerCycle * kYearsPerCycle;
    Month = month;
    Day = day - dayNumberOfFirst(year, month) + 1;
    return *this;
}

DATE::operator unsigned long() const {
    return dayNumberOfFirst(Year, std::clamp<int>(Month, 1, kDecember)) + Day - 1;
}

DATE::operator char*() const {
    static char text[sizeof "DD/MM/YYYY"];
    std::snprintf(text, sizeof text, "%02u/%02u/%04u", Day % 100U, Month % 100U, Year % 10000U);
    return text;
}

bool DATE::IsLeapYear() const {
    return SDK::IsLeapYear(int{Year});
}

int DATE::DayOfWeek() const {
    return static_cast<int>(static_cast<unsigned long>(*this) % kDaysPerWeek) + 1;
}

TIME& TIME::operator=(unsigned long milliseconds) {
    // The hours run past a day, so that a stopwatch can show them.
    Hour = milliseconds / kMillisecondsPerHour % 60;
    Minute = milliseconds / kMillisecondsPerMinute % 60;
    Second = milliseconds / kMillisecondsPerSecond % 60;
    Millisecond = milliseconds % kMillisecondsPerSecond;
    return *this;
}

TIME::operator unsigned long() const {
    return Hour * kMillisecondsPerHour + Minute * kMillisecondsPerMinute + Second * kMillisecondsPerSecond +
           Millisecond;
}

TIME::operator char*() const {
    static char text[sizeof "HH:MM:SS"];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", Hour % 100U, Minute % 100U, Second % 100U);
    return text;
}

DATE_TIME Now() {
    using namespace std::chrono;
    const auto now = platform::wallClock();
    const auto wholeSecond = floor<seconds>(now);
    const std::tm local = tavro::tq880::inLocalTime(system_clock::to_time_t(wholeSecond));
    return {DATE(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            TIME(local.tm_hour, local.tm_min, local.tm_sec, (now - wholeSecond) / 1ms)};
}

DATE Date() {
    return Now().Date;
}

TIME Time() {
    return Now().Time;
}

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool IsLeapYear(const DATE& date) {
    return date.IsLeapYear();
}

int DayOfWeek(const DATE& date) {
    return date.DayOfWeek();
}

}  // namespace SDK
