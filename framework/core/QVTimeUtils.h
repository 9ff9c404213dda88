// The system's one clock: Unix milliseconds and a UTC+8 wall-clock view that advance with real time from one
// device (or server) reading; conversions, day/week/month tests, stored stamps and date texts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/QVDateTime.h"

namespace QV {

class QVTimeUtils {
public:
    // Where the "first time today / this week" stamps live; the key-value store plugs itself in here. Until
    // a store is set, every stamp reads as empty and writes are dropped with a warning.
    struct StampStore {
        std::function<std::string(const std::string& key)> get;
        std::function<void(const std::string& key, const std::string& value)> set;
    };
    static void SetStampStore(StampStore store);

    // Clock sources: device UTC time in 100 ns ticks since the Unix epoch, and real seconds since start-up
    // (double precision, so hours of play keep millisecond resolution). Empty functions restore the system
    // clock and a monotonic clock. Tests script both.
    static void SetSources(std::function<std::int64_t()> deviceUtcTicks, std::function<double()> realtimeSeconds);

    // 1970-01-01 08:00:00: every UTC+8 value is this plus a tick count.
    static constexpr QVDateTime BeiJingEpoch{QVDateTime::UnixEpochTicks + 8 * 3600 * QVDateTime::TicksPerSecond};

    // Takes a new device reading and switches the server time off.
    static void CheckNowTime();
    static std::int64_t CurrentTimeMillis();
    // Now in the UTC+8 view: the calendar day changes at 16:00 UTC on every device.
    static QVDateTime CurrentNetTime();
    // Negative times are refused with a logged error (the clock keeps its base); times past year 9999 are
    // clamped to it, as in the conversions below.
    static void SetNetTime(std::int64_t seconds);
    static void SetNetTimeMillis(std::int64_t millis);
    static bool IsNetTime();
    static void SetIsNetTime(bool value);

    // Unix seconds (milliseconds) in the UTC+8 view. A negative count is refused with a logged error and
    // gives the epoch view; one past 9999-12-31 is clamped to that day with a warning.
    static QVDateTime GetDateTime(std::int64_t seconds);
    // Text that is not a decimal integer gives the epoch view and a logged error.
    static QVDateTime GetDateTime(std::string_view seconds);
    static QVDateTime GetDateTimeM(std::int64_t millis);
    static QVDateTime GetDateTimeM(std::string_view millis);
    static QVDateTime MillisToDateTime(std::int64_t millis) { return GetDateTimeM(millis); }
    static std::int64_t DateTimeToMillis(QVDateTime time);
    static std::int64_t DateTime2SJC(QVDateTime time) { return DateTimeToMillis(time); }
    // A stored date text with its fraction dropped; the epoch view when empty or not a date.
    static QVDateTime GetConvertIntDateTime(std::string_view text);

    static bool IsSameDay(QVDateTime a, QVDateTime b);
    static bool IsToday(QVDateTime t);
    // Less than 48 hours apart, in either order.
    static bool IsConsecutiveDay(QVDateTime a, QVDateTime b);
    static bool IsSameMonth(QVDateTime a, QVDateTime b);
    // Both before the same weekly reset (resetDay Sunday 0 to Saturday 6, resetHour whole hours).
    static bool IsSameWeek(QVDateTime a, QVDateTime b, int resetDay, int resetHour);
    // Weeks begin on Monday; the week holding 1 January is week 1.
    static int GetWeekIndexByYear(QVDateTime time);

    // Stamps are CurrentNetTime as "yyyy-MM-dd HH:mm:ss" under a key of the stamp store ("DayTime" by default).
    static bool IsNewDay(bool setDayTime);
    static void SetDayTime();
    static bool IsFirstDay();
    static bool IsNewDay(const std::string& name, bool setDayTime);
    static void SetDayTime(const std::string& name);
    // The week, month and year tests compare the year too: week 3 of last year is not this year's week 3.
    static bool IsNewWeek(const std::string& name, bool setWeekTime);
    static void SetWeekTime(const std::string& name);
    static bool IsNewMonth(const std::string& name, bool setMonthTime);
    static void SetMonthTime(const std::string& name);
    static bool IsNewYear(const std::string& name, bool setYearTime);
    static void SetYearTime(const std::string& name);

    // "yyyy-MM-dd HH:mm:ss[ fff]".
    static std::string CurrentTime(bool showMillis);
    static std::string CurrentTime(std::int64_t millis, bool showMillis);
    // Type 1: "2024.3.7" of the seconds; any other type: empty.
    static std::string GetShowTime(std::int64_t seconds, int type);
    static std::string GetShowTime(std::string_view seconds, int type);
    // Now minus a "yyyy-MM-dd HH:mm:ss fff" text as "[-][d.]hh:mm:ss[.fffffff]"; empty and a logged error when
    // the text is not in that form.
    static std::string GetDataTimeSpan(std::string_view text);
    // Now minus the text in milliseconds; 0 and a logged error when the text is not in that form.
    static double GetTimeSpan(std::string_view text);
    static double GetTimeSpan(double millis);
};

}  // namespace QV
