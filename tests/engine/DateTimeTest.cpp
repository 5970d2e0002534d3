// Local date and time: its text form, calendar arithmetic and the clocks.
#include <gtest/gtest.h>

#include "backend/headless/ManualClock.h"
#include "engine/DateTime.h"
#include "engine/Random.h"
#include "engine/SystemClock.h"

namespace {

using engine::DateTime;

TEST(DateTimeTest, TextFormReadsBackExactly) {
    // Single-digit minutes and seconds check the zero padding: 5 and 9 become 05 and 09.
    const DateTime sample{2026, 12, 23, 14, 5, 9, 123};
    EXPECT_EQ(sample.ToString(), "2026-12-23 14:05:09.123");

    // The fixed seed repeats the same sequence on each run, so a failing value can be reproduced.
    engine::Random random(11);
    for (int i = 0; i < 20000; ++i) {
        DateTime value;
        value.year = random.Range(0, 9999);
        value.month = random.Range(1, 12);
        // The year and month must be set before this line, since they decide how many days there
        // are to draw from.
        value.day = random.Range(1, DateTime::DaysInMonth(value.year, value.month));
        value.hour = random.Range(0, 23);
        value.minute = random.Range(0, 59);
        value.second = random.Range(0, 59);
        value.millisecond = random.Range(0, 999);
        std::optional<DateTime> parsed = DateTime::Parse(value.ToString());
        ASSERT_TRUE(parsed) << value.ToString();
        ASSERT_EQ(*parsed, value) << value.ToString();
        // A second round trip that does not involve text, so an error in the calendar arithmetic
        // is told apart from one in parsing.
        ASSERT_EQ(DateTime::FromMilliseconds(value.ToMilliseconds()), value) << value.ToString();
    }
}

TEST(DateTimeTest, ParseRejectsAnythingElse) {
    // Parsing must use the whole text and check ranges as well as shape: extra characters, a
    // different separator and impossible dates are all refused.
    const char* bad[] = {
        "",
        "2026-12-23 14:05:09",       // no milliseconds
        "2026-12-23 14:05:09.1234",  // trailing digit
        "2026-12-23T14:05:09.123",
        " 2026-12-23 14:05:09.123",
        "2026-12-23 14:05:09.12x",
        "2026-13-01 00:00:00.000",
        "2026-00-10 00:00:00.000",
        "2023-02-29 00:00:00.000",   // not a leap year
        "1900-02-29 00:00:00.000",   // century, not a leap year
        "2026-04-31 00:00:00.000",
        "2026-12-23 24:00:00.000",
        "2026-12-23 23:60:00.000",
        "2026-12-23 23:59:60.000",
        "-026-12-23 23:59:59.000",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << text;
    // 2000 is divisible by 400 and so has a leap day, unlike 1900 in the list above.
    EXPECT_TRUE(DateTime::Parse("2000-02-29 23:59:59.999"));
}

TEST(DateTimeTest, SecondsBetweenAcrossMonthsYearsAndLeapDays) {
    // In each row a is the earlier time. The first goes from 59.500 seconds to 0.250 past
    // midnight, which is 0.75 seconds; the last crosses 1970, where a count of milliseconds from
    // that year changes sign.
    struct Case {
        DateTime a, b;
        double seconds;
    } cases[] = {
        {{2026, 1, 31, 23, 59, 59, 500}, {2026, 2, 1, 0, 0, 0, 250}, 0.75},
        {{2024, 2, 28, 12, 0, 0, 0}, {2024, 3, 1, 12, 0, 0, 0}, 2 * 86400.0},  // leap day between
        {{2023, 2, 28, 12, 0, 0, 0}, {2023, 3, 1, 12, 0, 0, 0}, 86400.0},
        {{1900, 2, 28, 0, 0, 0, 0}, {1900, 3, 1, 0, 0, 0, 0}, 86400.0},
        {{2000, 2, 28, 0, 0, 0, 0}, {2000, 3, 1, 0, 0, 0, 0}, 2 * 86400.0},
        {{2026, 12, 31, 23, 0, 0, 0}, {2027, 1, 1, 1, 0, 0, 0}, 7200.0},
        {{2024, 1, 1, 0, 0, 0, 0}, {2025, 1, 1, 0, 0, 0, 0}, 366 * 86400.0},
        {{1969, 12, 31, 23, 59, 59, 0}, {1970, 1, 1, 0, 0, 1, 0}, 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(c.a, c.b), c.seconds) << c.a.ToString() << " .. " << c.b.ToString();
        // Swapping the arguments must flip the sign, and adding the difference to a must land
        // exactly on b.
        EXPECT_DOUBLE_EQ(DateTime::SecondsBetween(c.b, c.a), -c.seconds);
        EXPECT_LT(c.a, c.b);
        EXPECT_EQ(c.a.AddSeconds(c.seconds), c.b);
    }
}

TEST(DateTimeTest, ManualClockAdvancesAcrossMidnight) {
    backend::ManualClock clock({2024, 2, 28, 23, 30, 0, 0});
    // 23:30 plus 3600.5 seconds is half past midnight and 500 milliseconds, on 29 February because
    // 2024 is a leap year.
    clock.Advance(3600.5);
    EXPECT_EQ(clock.Now(), (DateTime{2024, 2, 29, 0, 30, 0, 500}));
    clock.Set({2026, 1, 1, 0, 0, 0, 0});
    clock.Advance(-1);
    EXPECT_EQ(clock.Now().ToString(), "2025-12-31 23:59:59.000");
}

TEST(DateTimeTest, SystemClockGivesAValidTime) {
    engine::SystemClock clock;
    DateTime now = clock.Now();
    EXPECT_TRUE(now.IsValid()) << now.ToString();
    // A clock stuck at 1970 would still give a valid date, so validity alone is not enough.
    EXPECT_GE(now.year, 2024);
}

}  // namespace
