#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and wall-clock time, to the millisecond. It carries no time
// zone: arithmetic treats every day as 86400 seconds, so a span across a daylight-saving
// change is off by the shift (good enough for "how long was the app away").
struct DateTime {
    int year = 1970;     // 0 .. 9999
    int month = 1;       // 1 .. 12
    int day = 1;         // 1 .. days in the month
    int hour = 0;        // 0 .. 23
    int minute = 0;      // 0 .. 59
    int second = 0;      // 0 .. 59
    int millisecond = 0; // 0 .. 999

    // Field by field, year first, which is also time order for valid values.
    auto operator<=>(const DateTime&) const = default;

    bool IsValid() const;

    // "2026-12-23 14:05:09.123": fixed width, zero padded, so texts also sort by time.
    std::string ToString() const;
    // Reads exactly the form ToString writes and rejects anything else, including
    // dates that do not exist (2023-02-29) and trailing text.
    static std::optional<DateTime> Parse(std::string_view text);

    // Milliseconds from 1970-01-01 00:00:00.000 on this calendar (negative before it).
    std::int64_t ToMilliseconds() const;
    static DateTime FromMilliseconds(std::int64_t milliseconds);

    DateTime AddSeconds(double seconds) const;

    // b minus a, in seconds: positive when b is later.
    static double SecondsBetween(const DateTime& a, const DateTime& b);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
};

}  // namespace engine
