// A calendar date and time without time zone, in 100 ns ticks from 0001-01-01 (proleptic Gregorian).
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QV {

struct QVDateTime {
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerDay = 864000000000;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;
    // 9999-12-31 23:59:59.9999999, the last value with a four-digit year.
    static constexpr std::int64_t MaxTicks = 3155378975999999999;

    std::int64_t ticks = 0;

    // Nothing for fields out of range.
    static std::optional<QVDateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                               int second = 0, int millisecond = 0);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // Sunday 0 to Saturday 6.
    int DayOfWeek() const;
    // Midnight of the same day.
    QVDateTime Date() const { return {ticks - ticks % TicksPerDay}; }
    QVDateTime AddTicks(std::int64_t delta) const { return {ticks + delta}; }

    // "yyyy-MM-dd HH:mm:ss", with " fff" when showMillis.
    std::string ToText(bool showMillis = false) const;
    // Exactly "yyyy-MM-dd HH:mm:ss fff", or nothing.
    static std::optional<QVDateTime> ParseExactWithMillis(std::string_view text);
    // "yyyy-MM-dd[ HH:mm[:ss[.fraction]]]" with "-" or "/" between date fields and " " or "T" before the time.
    static std::optional<QVDateTime> ParseLenient(std::string_view text);

    auto operator<=>(const QVDateTime&) const = default;
};

}  // namespace QV
