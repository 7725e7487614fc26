#include "SDK/DateTime.h"

#include <cstdlib>
#include <ctime>

#include "support/LibraryTest.h"

namespace {

using namespace std::chrono_literals;
using Dates = LibraryTest;

TEST_F(Dates, AgreeWithTheCLibrarysCalendarOnEveryDay) {
    constexpr long long kDayNumberOf1970 = 134774;
    constexpr long long kSecondsPerDay = 86400;
    // Two whole cycles and a year, or as much of them as a 32-bit time_t reaches.
    constexpr bool kWide = sizeof(std::time_t) > 4;
    constexpr long long kFirst = kWide ? 0 : kDayNumberOf1970 - 24855;
    constexpr long long kLast = kWide ? 2 * 146097 + 365 : kDayNumberOf1970 + 24855;

    for (long long day = kFirst; day <= kLast; ++day) {
        const auto time = static_cast<std::time_t>((day - kDayNumberOf1970) * kSecondsPerDay);
        std::tm expected{};
        gmtime_r(&time, &expected);

        const SDK::DATE date(day);
        ASSERT_EQ(std::tuple(date.Year - 1900, date.Month - 1, int{date.Day}, SDK::DayOfWeek(date) % 7),
                  std::tuple(expected.tm_year, expected.tm_mon, expected.tm_mday, expected.tm_wday));
        ASSERT_EQ(static_cast<unsigned long>(date), day);
        if (date.Month == 12 && date.Day == 31) {
            ASSERT_EQ(SDK::IsLeapYear(date), expected.tm_yday == 365) << date.Year;
        }
    }
}

TEST_F(Dates, TextsKeepTheirWidthAndOddFieldsDoNoHarm) {
    EXPECT_STREQ(SDK::DATE(0), "01/01/1601");
    EXPECT_STREQ(SDK::DATE(146096), "31/12/2000");
    EXPECT_STREQ(SDK::DATE(65535, 255, 200), "00/55/5535");
    EXPECT_EQ(SDK::DATE(2000, 1, 2).DayOfWeek(), 7);
    EXPECT_EQ(static_cast<unsigned long>(SDK::DATE(2000, 0, 1)), 145731U);
    EXPECT_EQ(static_cast<unsigned long>(SDK::DATE(2000, 255, 31)), 146096U);
}

TEST_F(Dates, ATimeRunsPastADayAndStartsOverAtSixtyHours) {
    SDK::TIME time(90061001);
    EXPECT_STREQ(time, "25:01:01");
    EXPECT_EQ(static_cast<unsigned long>(time), 90061001U);
    time = 61 * 3600000 + 59999;
    EXPECT_STREQ(time, "01:00:59");
    EXPECT_EQ(time.Millisecond, 999);
}

TEST_F(Dates, NowIsLocalAndHasMilliseconds) {
    setenv("TZ", "WEST10", 1);
    fakeSystem().advance(999900us);
    EXPECT_STREQ(SDK::Date(), "04/03/2024");
    EXPECT_STREQ(SDK::Time(), "23:07:05");
    EXPECT_EQ(SDK::Now().Time.Millisecond, 999);
}

}  // namespace
