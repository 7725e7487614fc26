#pragma once

#include <ctime>
#include <string>

// The current date and time as text. Everything is in local time but the weekday.
namespace tavro::tq880 {

std::tm inLocalTime(std::time_t time);
std::tm localNow();

// The local time in a strftime format. Use numeric fields only: the others follow the locale.
std::string formatLocalNow(const char* format);

std::string getCurrentTime();          // 09:07:05
std::string getCurrentDate();          // 2024-03-05
std::string getCurrentDateTime();      // 2024-03-05T09:07:05
std::string getCurrentDateTimeZone();  // 2024-03-05T09:07:05-03:00
int getCurrentYear();

// The offset of the zone's standard time from UTC, in whole hours.
int getTimeZone();

// "Domingo" to "Sabado", by the date in UTC.
const char* getDayOfWeek();

// "prefix.20240305.090705", valid until the next call.
const char* curretDateTimeForFile(const char* prefix);

}  // namespace tavro::tq880
