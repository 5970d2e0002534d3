/*
 * Converts between calendar fields, fixed-width text and a count of milliseconds from 1970.
 * Arithmetic goes through the count: AddSeconds turns the fields into milliseconds, shifts them
 * and converts back, so carries across days, months and leap years need no code of their own.
 * ToMilliseconds and FromMilliseconds rest on a pair of inverse day-number functions. Only Parse
 * checks its result with IsValid; ToMilliseconds expects fields already in range.
 */
#include "engine/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerDay = 86400 * kMillisecondsPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil):
// counting from March makes the leap day the last day of the "year", so a 400-year era
// has a fixed shape.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // January and February count as months 10 and 11 of the year before, so 1970-01-01 is handled
    // as year 1969.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // The division gives the days before each month, counted from March: 0 for March, (153 + 2) /
    // 5 = 31 for April, 61 for May.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 moves day 0 to 1970-01-01: 4 * 146097 + 135080 - 719468 =
    // 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The inverse of DaysFromCivil.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days before dividing by 365. The era's last day, 146096, gives (146096 -
    // 100 + 4 - 1) / 365 = 399, not 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthFromMarch = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2));
}

// Reads exactly `width` decimal digits.
bool ReadDigits(std::string_view text, std::size_t at, int width, int& out) {
    out = 0;
    for (int i = 0; i < width; ++i) {
        // The index is not checked here, so the caller must know the text is long enough. Signs
        // and spaces fail as non-digits.
        char c = text[at + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    // Division truncates toward zero, so a negative remainder needs one less: -1 ms belongs to day
    // -1, leaving 86399999 ms, which is 1969-12-31 23:59:59.999.
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for a bad month also keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid() const {
    return year >= 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

std::string DateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute,
                  second, millisecond);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // "YYYY-MM-DD HH:MM:SS.mmm": positions of the separators and the digit groups.
    constexpr std::size_t kLength = 23;
    // The length test comes first so that the fixed positions after it exist.
    if (text.size() != kLength || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.') {
        return std::nullopt;
    }
    DateTime value;
    if (!ReadDigits(text, 0, 4, value.year) || !ReadDigits(text, 5, 2, value.month) ||
        !ReadDigits(text, 8, 2, value.day) || !ReadDigits(text, 11, 2, value.hour) ||
        !ReadDigits(text, 14, 2, value.minute) || !ReadDigits(text, 17, 2, value.second) ||
        !ReadDigits(text, 20, 3, value.millisecond) || !value.IsValid()) {
        return std::nullopt;
    }
    return value;
}

std::int64_t DateTime::ToMilliseconds() const {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t secondsOfDay = hour * 3600 + minute * 60 + second;
    return days * kMillisecondsPerDay + secondsOfDay * kMillisecondsPerSecond + millisecond;
}

DateTime DateTime::FromMilliseconds(std::int64_t milliseconds) {
    const std::int64_t days = FloorDiv(milliseconds, kMillisecondsPerDay);
    std::int64_t rest = milliseconds - days * kMillisecondsPerDay;
    DateTime value;
    CivilFromDays(days, value.year, value.month, value.day);
    value.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    value.second = static_cast<int>(rest % 60);
    value.minute = static_cast<int>(rest / 60 % 60);
    value.hour = static_cast<int>(rest / 3600);
    return value;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest millisecond, so 1.2346 adds 1235; negative seconds go back in time.
    return FromMilliseconds(ToMilliseconds() + static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

double DateTime::SecondsBetween(const DateTime& a, const DateTime& b) {
    return static_cast<double>(b.ToMilliseconds() - a.ToMilliseconds()) / 1000.0;
}

}  // namespace engine
