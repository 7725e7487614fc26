#include "Utils/DateStamps.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "Platform/System.h"

namespace tavro::tq880 {
namespace {

std::time_t now() {
    return std::chrono::system_clock::to_time_t(platform::wallClock());
}

std::tm inUtc(std::time_t time) {
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fields;
}

}  // namespace

std::tm inLocalTime(std::time_t time) {
    std::tm fields{};
    // localtime_r alone need not notice that the device's zone has changed.
    tzset();
    localtime_r(&time, &fields);
    return fields;
}

std::tm localNow() {
    return inLocalTime(now());
}

std::string formatLocalNow(const char* format) {
    const std::tm fields = localNow();
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::string getCurrentTime() {
    return formatLocalNow("%H:%M:%S");
}

std::string getCurrentDate() {
    return formatLocalNow("%Y-%m-%d");
}

std::string getCurrentDateTime() {
    return formatLocalNow("%Y-%m-%dT%H:%M:%S");
}

std::string getCurrentDateTimeZone() {
    const int hours = getTimeZone();
    char offset[16];
    std::snprintf(offset, sizeof offset, "%c%02d:00", hours < 0 ? '-' : '+', std::abs(hours));
    return getCurrentDateTime() + offset;
}

int getCurrentYear() {
    return localNow().tm_year + 1900;
}

int getTimeZone() {
    constexpr int kSecondsPerHour = 3600;
    const std::time_t time = now();
    std::tm utc = inUtc(time);
    return static_cast<int>((time - std::mktime(&utc)) / kSecondsPerHour);
}

const char* getDayOfWeek() {
    constexpr const char* kNames[] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};
    const auto day = static_cast<std::size_t>(inUtc(now()).tm_wday);
    return day < std::size(kNames) ? kNames[day] : "Error";
}

const char* curretDateTimeForFile(const char* prefix) {
    static std::string name;
    name = prefix + formatLocalNow(".%Y%m%d.%H%M%S");
    return name.c_str();
}

}  // namespace tavro::tq880
