// The game clock on scripted device and real-time sources: UTC+8 days, server time, stamps and texts.
#include "framework/core/QVTimeUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "framework/core/StringUtils.h"
#include "tests/framework/core/LogCapture.h"

namespace {

using QV::QVDateTime;
using QV::QVTimeUtils;

// The parts must form a real date, because the result of FromParts is dereferenced directly.
QVDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return *QVDateTime::FromParts(y, mo, d, h, mi, s, ms);
}

// Puts the static clock on two scripted sources and an in-memory stamp store. Tests move time by
// changing realtime, in seconds; a change to deviceTicks counts only once CheckNowTime takes a new
// reading.
class QVTimeUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QVTimeUtils::SetSources([this] { return deviceTicks; }, [this] { return realtime; });
        // The count test lets a missing key read as empty text without inserting it into the map.
        QVTimeUtils::SetStampStore({[this](const std::string& key) { return store.count(key) ? store[key] : ""; },
                                    [this](const std::string& key, const std::string& value) { store[key] = value; }});
    }
    void TearDown() override {
        // The clock's state is static and outlives the fixture, while the lambdas capture this.
        // They must be removed before the fixture is destroyed.
        QVTimeUtils::SetStampStore({});
        QVTimeUtils::SetSources(nullptr, nullptr);
    }
    // Takes a device reading at this UTC moment, real time restarting from now.
    void DeviceAtUtc(QVDateTime utc) {
        // Device readings count from the Unix epoch and QVDateTime ticks from an earlier origin,
        // hence the subtraction.
        deviceTicks = utc.ticks - QVDateTime::UnixEpochTicks;
        QVTimeUtils::CheckNowTime();
    }

    std::int64_t deviceTicks = 0;
    // Starting away from zero makes the results depend on time elapsed since the reading, not on
    // the absolute value.
    double realtime = 100.0;
    std::map<std::string, std::string> store;
};

TEST_F(QVTimeUtilsTest, DaySwitchesAtSixteenUtc) {
    // Eight hours on, this is 23:59:59.999 on 7 March, one millisecond before the local day
    // changes.
    DeviceAtUtc(At(2024, 3, 7, 15, 59, 59, 999));
    EXPECT_EQ(QVTimeUtils::CurrentTime(true), "2024-03-07 23:59:59 999");
    const QVDateTime stamp = QVTimeUtils::CurrentNetTime();
    EXPECT_TRUE(QVTimeUtils::IsToday(stamp));
    // Passing true also saves the current time as the stamp, so asking again on the same day gives
    // false.
    EXPECT_TRUE(QVTimeUtils::IsNewDay(true));
    EXPECT_FALSE(QVTimeUtils::IsNewDay(true));

    // One millisecond crosses local midnight, although the UTC date is still 7 March.
    realtime += 0.001;
    EXPECT_EQ(QVTimeUtils::CurrentTime(true), "2024-03-08 00:00:00 000");
    EXPECT_FALSE(QVTimeUtils::IsToday(stamp));
    // The stamp saved before midnight now belongs to an earlier day. Because a stamp exists,
    // IsFirstDay is false.
    EXPECT_TRUE(QVTimeUtils::IsNewDay(false));
    EXPECT_FALSE(QVTimeUtils::IsFirstDay());
}

TEST_F(QVTimeUtilsTest, MillisFollowTheReadingAndRealTime) {
    DeviceAtUtc(At(2024, 1, 1));
    // One millisecond is 10,000 ticks.
    const std::int64_t unixMillis = (At(2024, 1, 1).ticks - QVDateTime::UnixEpochTicks) / 10000;
    EXPECT_EQ(QVTimeUtils::CurrentTimeMillis(), unixMillis);
    deviceTicks += 999 * QVDateTime::TicksPerSecond;  // later device clock changes do not move the clock
    realtime += 2.5;
    EXPECT_EQ(QVTimeUtils::CurrentTimeMillis(), unixMillis + 2500);
    // Ten hours in, milliseconds still count (a 32-bit float of the elapsed time would be off by more).
    realtime += 36000.123;
    // 2.5 s and 36000.123 s add up to 36,002,623 ms; the tolerance of 1 covers rounding in the sum
    // of doubles.
    EXPECT_NEAR(static_cast<double>(QVTimeUtils::CurrentTimeMillis() - unixMillis), 36002623.0, 1.0);
}

TEST_F(QVTimeUtilsTest, ServerTimeRunsOnAndDeviceReadingStaysValid) {
    DeviceAtUtc(At(2024, 1, 1));
    const std::int64_t deviceMillis = QVTimeUtils::CurrentTimeMillis();
    // Ten seconds pass first, so the device reading and the server time start from different
    // real-time values.
    realtime += 10.0;
    QVTimeUtils::SetNetTime(1700000000);
    EXPECT_TRUE(QVTimeUtils::IsNetTime());
    EXPECT_EQ(QVTimeUtils::CurrentTimeMillis(), 1700000000000LL);
    realtime += 1.5;
    EXPECT_EQ(QVTimeUtils::CurrentTimeMillis(), 1700000001500LL);
    QVTimeUtils::SetIsNetTime(false);
    // Setting the server time must not disturb the device reading: 10 s before it and 1.5 s after
    // it make 11,500 ms since that reading.
    EXPECT_EQ(QVTimeUtils::CurrentTimeMillis(), deviceMillis + 11500);
    QVTimeUtils::SetNetTimeMillis(5000);
    // 5000 ms is 00:00:05 in UTC, which the clock shows as 08:00:05.
    EXPECT_EQ(QVTimeUtils::CurrentNetTime(), At(1970, 1, 1, 8, 0, 5));
    // A fresh device reading also switches server time off.
    QVTimeUtils::CheckNowTime();
    EXPECT_FALSE(QVTimeUtils::IsNetTime());
}

TEST_F(QVTimeUtilsTest, Conversions) {
    // Zero seconds is 08:00 and not midnight, because results are in UTC+8.
    EXPECT_EQ(QVTimeUtils::GetDateTime(0), At(1970, 1, 1, 8));
    EXPECT_EQ(QVTimeUtils::GetDateTime(std::string_view("86400")), At(1970, 1, 2, 8));
    // The last value is the final second of year 9999 less eight hours in milliseconds, so the
    // shift to UTC+8 still lands inside the supported range.
    for (std::int64_t x : {0LL, 1LL, 1709800000123LL, 253402300799000LL - 28800000LL}) {
        EXPECT_EQ(QVTimeUtils::DateTimeToMillis(QVTimeUtils::GetDateTimeM(x)), x) << x;
    }
    EXPECT_EQ(QVTimeUtils::GetDateTimeM(std::string_view("1000")), At(1970, 1, 1, 8, 0, 1));
    qvtest::LogCapture log;
    // Text that is not wholly a number gives the epoch and logs an error; the leading 12 is not
    // used.
    EXPECT_EQ(QVTimeUtils::GetDateTime(std::string_view("12a")), QVTimeUtils::BeiJingEpoch);
    EXPECT_TRUE(log.HasError("GetDateTime"));
}

TEST_F(QVTimeUtilsTest, OutOfRangeTimesAreClampedAndNegativesRefused) {
    const QVDateTime last{QVDateTime::MaxTicks};
    // The smallest value is the first second after year 9999 in UTC. All three are clamped to the
    // last day with one warning each; the capture is created inside the loop so every count starts
    // at zero.
    for (const std::int64_t seconds :
         std::initializer_list<std::int64_t>{INT64_MAX, 253402300800LL * 1000, 253402300800LL}) {
        qvtest::LogCapture log;
        const QVDateTime t = QVTimeUtils::GetDateTime(seconds);
        EXPECT_EQ(t.Date(), last.Date()) << seconds;
        EXPECT_EQ(t.ToText().substr(0, 10), "9999-12-31") << seconds;
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << seconds;
    }
    // The second value is the smallest millisecond count whose conversion to ticks, times 10,000,
    // no longer fits in 64 bits.
    for (const std::int64_t millis : std::initializer_list<std::int64_t>{INT64_MAX, INT64_MAX / 10000 + 1}) {
        EXPECT_EQ(QVTimeUtils::GetDateTimeM(millis).Year(), 9999) << millis;
        EXPECT_EQ(QVTimeUtils::CurrentTime(millis, false).substr(0, 10), "9999-12-31") << millis;
    }
    // Negative times are refused, not clamped: each of the three calls returns the epoch, or its
    // text, and logs one error, which makes 3 per value.
    for (const std::int64_t negative : std::initializer_list<std::int64_t>{-1, -28800000, INT64_MIN}) {
        qvtest::LogCapture log;
        EXPECT_EQ(QVTimeUtils::GetDateTime(negative), QVTimeUtils::BeiJingEpoch) << negative;
        EXPECT_EQ(QVTimeUtils::GetDateTimeM(negative), QVTimeUtils::BeiJingEpoch) << negative;
        EXPECT_EQ(QVTimeUtils::GetShowTime(negative, 1), "1970.1.1") << negative;
        EXPECT_EQ(log.Count(engine::LogType::Error), 3u) << negative;
    }
}

TEST_F(QVTimeUtilsTest, ServerTimeRefusesNegativesAndClampsLargeValues) {
    QVTimeUtils::SetNetTime(1700000000);
    qvtest::LogCapture log;
    QVTimeUtils::SetNetTime(-5);
    QVTimeUtils::SetNetTimeMillis(-5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(QVTimeUtils::CurrentTimeMillis(), 1700000000000LL);  // the earlier server time stays
    // Values that are too large are accepted and clamped, unlike the negative ones above, which
    // change nothing.
    QVTimeUtils::SetNetTime(INT64_MAX);
    EXPECT_EQ(QVTimeUtils::CurrentNetTime().Year(), 9999);
    QVTimeUtils::SetNetTimeMillis(INT64_MAX);
    EXPECT_EQ(QVTimeUtils::CurrentNetTime().Year(), 9999);
    // A positive count shows that the clamped time did not wrap round when converted back to
    // milliseconds.
    EXPECT_GT(QVTimeUtils::CurrentTimeMillis(), 0);
}

TEST_F(QVTimeUtilsTest, ConvertIntDateTime) {
    // Unparsable text and an impossible month give the epoch. Fractions of a second are dropped,
    // the time of day may be missing, and both slashes and a T separator are accepted.
    const std::pair<const char*, QVDateTime> cases[] = {
        {"", QVTimeUtils::BeiJingEpoch},
        {"abc", QVTimeUtils::BeiJingEpoch},
        {"2024-13-01 00:00:00", QVTimeUtils::BeiJingEpoch},
        {"2024-03-07 12:34:56", At(2024, 3, 7, 12, 34, 56)},
        {"2024-03-07 12:34:56.789", At(2024, 3, 7, 12, 34, 56)},
        {"2024/3/7", At(2024, 3, 7)},
        {"2024-03-07T01:02", At(2024, 3, 7, 1, 2)},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(QVTimeUtils::GetConvertIntDateTime(text), expected) << text;
}

TEST_F(QVTimeUtilsTest, DayMonthAndConsecutiveTests) {
    const QVDateTime base = At(2024, 3, 7, 10);
    // 47 h 59 min after 10:00 on the 7th is 09:59 on the 9th, two calendar days on, yet it counts.
    // The test is elapsed time under 48 hours, not neighbouring dates.
    EXPECT_TRUE(QVTimeUtils::IsConsecutiveDay(base, base.AddTicks((47 * 60 + 59) * 60 * QVDateTime::TicksPerSecond)));
    EXPECT_FALSE(QVTimeUtils::IsConsecutiveDay(base, base.AddTicks(48 * 3600 * QVDateTime::TicksPerSecond)));
    // Argument order matters: the earlier time goes first.
    EXPECT_FALSE(QVTimeUtils::IsConsecutiveDay(base.AddTicks(48 * 3600 * QVDateTime::TicksPerSecond), base));
    EXPECT_FALSE(QVTimeUtils::IsSameMonth(At(2024, 1, 31), At(2024, 2, 1)));
    EXPECT_TRUE(QVTimeUtils::IsSameMonth(At(2024, 3, 1), At(2024, 3, 31)));
    // The year is compared too, so the same month of two years differs.
    EXPECT_FALSE(QVTimeUtils::IsSameMonth(At(2023, 3, 1), At(2024, 3, 1)));
    EXPECT_TRUE(QVTimeUtils::IsSameDay(At(2024, 3, 7, 0), At(2024, 3, 7, 23, 59, 59)));
    EXPECT_FALSE(QVTimeUtils::IsSameDay(At(2023, 3, 7), At(2024, 3, 7)));
}

TEST_F(QVTimeUtilsTest, WeekIndexAndWeeklyReset) {
    // Week 1 is the one holding 1 January, whatever its weekday, and a new week starts each
    // Monday. Week 1 can therefore be a single day, as in 2023.
    for (int year : {2021, 2022, 2023, 2024, 2025, 2026}) EXPECT_EQ(QVTimeUtils::GetWeekIndexByYear(At(year, 1, 1)), 1);
    EXPECT_EQ(QVTimeUtils::GetWeekIndexByYear(At(2023, 1, 2)), 2);  // 1 January 2023 was a Sunday
    EXPECT_EQ(QVTimeUtils::GetWeekIndexByYear(At(2025, 1, 6)), 2);  // 1 January 2025 was a Wednesday
    EXPECT_EQ(QVTimeUtils::GetWeekIndexByYear(At(2024, 1, 8)), 2);  // 1 January 2024 was a Monday
    EXPECT_EQ(QVTimeUtils::GetWeekIndexByYear(At(2024, 1, 7)), 1);

    // Reset on Monday 00:00: Tuesday and the next Sunday share a week; the next Monday does not.
    EXPECT_TRUE(QVTimeUtils::IsSameWeek(At(2024, 3, 5), At(2024, 3, 10, 23), 1, 0));
    // The last two arguments are the weekday and hour of the reset. 11 March is a Monday, so at
    // 00:00 the new week has already begun.
    EXPECT_FALSE(QVTimeUtils::IsSameWeek(At(2024, 3, 11), At(2024, 3, 5), 1, 0));
    // With the reset at 04:00, Monday 05:00 is past it and shares a week with Tuesday.
    EXPECT_TRUE(QVTimeUtils::IsSameWeek(At(2024, 3, 11, 5), At(2024, 3, 12), 1, 4));
}

TEST_F(QVTimeUtilsTest, WeekMonthAndYearStampsIncludeTheYear) {
    DeviceAtUtc(At(2024, 1, 16, 4));  // 2024-01-16 12:00 at UTC+8, week 3
    store["week"] = "2023-01-10 12:00:00";  // week 3 of the year before
    store["month"] = "2023-01-20 12:00:00";
    // Both dates are in week 3 of their years, so comparing the week index alone would miss the
    // change; the year has to count as well.
    EXPECT_EQ(QVTimeUtils::GetWeekIndexByYear(QVTimeUtils::GetConvertIntDateTime(store["week"])), 3);
    EXPECT_TRUE(QVTimeUtils::IsNewWeek("week", true));
    EXPECT_EQ(store["week"], "2024-01-16 12:00:00");
    EXPECT_FALSE(QVTimeUtils::IsNewWeek("week", true));
    // Passing false only asks, so the stored month stamp stays as it was.
    EXPECT_TRUE(QVTimeUtils::IsNewMonth("month", false));
    EXPECT_EQ(store["month"], "2023-01-20 12:00:00");
    // No year stamp exists yet, and an empty one counts as a new year. The call saves one, so the
    // next gives false.
    EXPECT_TRUE(QVTimeUtils::IsNewYear("year", true));
    EXPECT_FALSE(QVTimeUtils::IsNewYear("year", true));
    // A damaged stamp reads as the epoch view: a new week unless this is week 1 of 1970.
    store["bad"] = "garbage";
    EXPECT_TRUE(QVTimeUtils::IsNewWeek("bad", false));
    EXPECT_TRUE(QVTimeUtils::IsNewDay("bad", false));
}

TEST_F(QVTimeUtilsTest, StampsWithoutAStoreReadEmpty) {
    // With no store functions set, nothing can be saved, so IsNewDay(true) answers true both times
    // and a warning is logged.
    QVTimeUtils::SetStampStore({});
    qvtest::LogCapture log;
    EXPECT_TRUE(QVTimeUtils::IsFirstDay());
    EXPECT_TRUE(QVTimeUtils::IsNewDay(true));
    EXPECT_TRUE(QVTimeUtils::IsNewDay(true));
    EXPECT_TRUE(log.HasWarning("no stamp store"));
}

TEST_F(QVTimeUtilsTest, Texts) {
    // Local time is now 12:05:06.007, and the spans below are measured from it.
    DeviceAtUtc(At(2024, 3, 7, 4, 5, 6, 7));
    EXPECT_EQ(QVTimeUtils::CurrentTime(false), "2024-03-07 12:05:06");
    EXPECT_EQ(QVTimeUtils::CurrentTime(0, true), "1970-01-01 08:00:00 000");
    const std::int64_t seconds = (At(2024, 3, 7).ticks - QVTimeUtils::BeiJingEpoch.ticks) / QVDateTime::TicksPerSecond;
    EXPECT_EQ(QVTimeUtils::GetShowTime(seconds, 1), "2024.3.7");
    // Type 2 has no text form here and gives an empty string.
    EXPECT_EQ(QVTimeUtils::GetShowTime(seconds, 2), "");
    EXPECT_EQ(QVTimeUtils::GetShowTime(std::to_string(seconds), 1), "2024.3.7");

    // The span is now minus the given time. Days stand before a dot, a fraction of seven digits
    // appears only when it is not zero, and a future time gives a minus sign.
    EXPECT_EQ(QVTimeUtils::GetDataTimeSpan("2024-03-07 12:05:06 007"), "00:00:00");
    EXPECT_EQ(QVTimeUtils::GetDataTimeSpan("2024-03-06 11:04:05 007"), "1.01:01:01");
    EXPECT_EQ(QVTimeUtils::GetDataTimeSpan("2024-03-07 12:05:06 000"), "00:00:00.0070000");
    EXPECT_EQ(QVTimeUtils::GetDataTimeSpan("2024-03-07 13:05:06 007"), "-01:00:00");
    // From 12:05:05.000 to 12:05:06.007 is 1007 ms. The numeric form takes Unix milliseconds.
    EXPECT_DOUBLE_EQ(QVTimeUtils::GetTimeSpan("2024-03-07 12:05:05 000"), 1007.0);
    EXPECT_DOUBLE_EQ(QVTimeUtils::GetTimeSpan(static_cast<double>(QVTimeUtils::CurrentTimeMillis() - 250)), 250.0);

    qvtest::LogCapture log;
    // This parser needs the milliseconds part; without it the text is refused with an error.
    EXPECT_EQ(QVTimeUtils::GetDataTimeSpan("2024-03-07 12:05:06"), "");
    EXPECT_DOUBLE_EQ(QVTimeUtils::GetTimeSpan("nope"), 0.0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(QVTimeUtilsTest, SurplusTimeTable) {
    struct Case {
        QVDateTime utc;
        // Type 1 counts to local midnight, 2 to the end of Sunday and 3 to the end of the month.
        // 04:30 UTC on Wednesday is 12:30 local, so 11:30 remains that day. Thursday to Sunday add
        // 4 days, and 7 to 31 March add 25.
        int type;
        // Without days they fold into the hours, 4 x 24 + 11 = 107. With days, a count of zero is
        // left out. At exactly midnight a full 24:00:00 remains.
        bool showDay;
        const char* expected;
    };
    // UTC+8 local times: 2024-03-06 is a Wednesday, 2024-03-10 a Sunday; March has 31 days.
    const Case cases[] = {
        {At(2024, 3, 6, 15, 59, 59), 1, false, "00:00:01"},
        {At(2024, 3, 6, 16, 0, 0), 1, false, "24:00:00"},
        {At(2024, 3, 6, 4, 30, 0), 1, true, "11:30:00"},
        {At(2024, 3, 6, 4, 30, 0), 2, true, "4天 11:30:00"},
        {At(2024, 3, 6, 4, 30, 0), 2, false, "107:30:00"},
        {At(2024, 3, 10, 4, 30, 0), 2, true, "11:30:00"},
        {At(2024, 3, 6, 4, 30, 0), 3, true, "25天 11:30:00"},
        {At(2024, 3, 31, 4, 30, 0), 3, true, "11:30:00"},
    };
    for (const auto& c : cases) {
        DeviceAtUtc(c.utc);
        EXPECT_EQ(QV::StringUtils::GetSurplusTime(c.type, c.showDay), c.expected) << c.utc.ToText() << " type " << c.type;
    }

    DeviceAtUtc(At(2024, 3, 6));
    const std::int64_t now = QVTimeUtils::CurrentTimeMillis();
    // This overload takes a target time in milliseconds; the explicit 64-bit type keeps the call
    // away from the one that takes a type number.
    EXPECT_EQ(QV::StringUtils::GetSurplusTime(now + std::int64_t{90061000}, true), "1天 01:01:01");
    EXPECT_EQ(QV::StringUtils::GetSurplusTime(now + std::int64_t{3661999}, false), "01:01:01");
    // Whole seconds are counted, so less than one second left gives empty text, as does a target
    // already past.
    EXPECT_EQ(QV::StringUtils::GetSurplusTime(now + std::int64_t{999}, false), "");
    EXPECT_EQ(QV::StringUtils::GetSurplusTime(now - std::int64_t{5000}, false), "");
}

}  // namespace
