// Civil-date arithmetic and the fixed text forms of date-times.
#include "framework/core/QVDateTime.h"

#include <charconv>

#include "appfw/utility/TextFormat.h"

namespace QV {
namespace {

// Converts between calendar fields and a single count of 100 ns ticks, and between that count and
// text. On the way in, both parsers collect digit fields and hand them to FromParts, which checks
// their ranges, turns the date into a day count with DaysFromCivil and adds the time of day. On
// the way out, the accessors and ToText split the ticks into whole days, which CivilFromDays turns
// back into a date, and a remainder for the time. The two day functions must stay exact inverses,
// with day 0 as 0001-01-01.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 0001-01-01 to the date.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Entry month - 1 holds the days ahead of that month in a common year, so March is 59; the
    // leap day is added separately.
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t y = year - 1;
    // Only completed years contribute leap days, hence year - 1. For 2000-03-01 this gives 729635
    // + 499 - 19 + 4 + 59 + 1 - 1 = 730178, and the next line makes it 730179.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kBefore[month - 1] + day - 1;
    if (month > 2 && IsLeap(year)) ++days;
    return days;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t days) {
    // 400-year cycles hold 146097 days; walk down through centuries, 4-year groups and years.
    std::int64_t n = days;
    const std::int64_t q400 = n / 146097;
    n %= 146097;
    std::int64_t q100 = n / 36524;
    // The last day of a 400-year cycle lies past four centuries of 36524 days: n = 146096 gives 4.
    // Capped at 3, it ends as December 31 of year 400 instead of spilling into year 401.
    if (q100 == 4) q100 = 3;
    n -= q100 * 36524;
    const std::int64_t q4 = n / 1461;
    n %= 1461;
    std::int64_t q1 = n / 365;
    // The same cap for the last day of a 4-year group: n = 1460 gives 4, and with 3 the remainder
    // is 365, the 366th day of the leap year.
    if (q1 == 4) q1 = 3;
    n -= q1 * 365;
    const int year = static_cast<int>(q400 * 400 + q100 * 100 + q4 * 4 + q1 + 1);
    int month = 1;
    // Here n is the zero-based day of the year, so 31 must move on to February 1. It is below the
    // year's length, which ends the loop by December; past that DaysInMonth returns 0 and the loop
    // would not stop.
    while (n >= QVDateTime::DaysInMonth(year, month)) {
        n -= QVDateTime::DaysInMonth(year, month);
        ++month;
    }
    return {year, month, static_cast<int>(n) + 1};
}

// Takes at most maxDigits digits and leaves the rest for the caller to reject: "12345" read as
// four digits gives 1234 with pos on the 5. On failure pos and out keep their values.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& out) {
    std::size_t end = pos;
    while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9') ++end;
    if (end - pos < minDigits) return false;
    std::from_chars(text.data() + pos, text.data() + end, out);
    pos = end;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<QVDateTime> QVDateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                                int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return std::nullopt;
    }
    // The 64-bit day count widens the whole sum; year 9999 needs over 300 billion seconds, too
    // many for a 32-bit int.
    const std::int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return QVDateTime{seconds * TicksPerSecond + millisecond * TicksPerMillisecond};
}

int QVDateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

int QVDateTime::Year() const { return CivilFromDays(ticks / TicksPerDay).year; }
int QVDateTime::Month() const { return CivilFromDays(ticks / TicksPerDay).month; }
int QVDateTime::Day() const { return CivilFromDays(ticks / TicksPerDay).day; }
// The remainder by the next larger unit drops everything above the field, which works because
// days, hours and minutes are whole multiples of the smaller units.
int QVDateTime::Hour() const { return static_cast<int>(ticks % TicksPerDay / (3600 * TicksPerSecond)); }
int QVDateTime::Minute() const { return static_cast<int>(ticks % (3600 * TicksPerSecond) / (60 * TicksPerSecond)); }
int QVDateTime::Second() const { return static_cast<int>(ticks % (60 * TicksPerSecond) / TicksPerSecond); }
int QVDateTime::Millisecond() const { return static_cast<int>(ticks % TicksPerSecond / TicksPerMillisecond); }
// 0001-01-01 was a Monday.
int QVDateTime::DayOfWeek() const { return static_cast<int>((ticks / TicksPerDay + 1) % 7); }

std::string QVDateTime::ToText(bool showMillis) const {
    const Civil c = CivilFromDays(ticks / TicksPerDay);
    std::string text = appfw::TextFormat::Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", c.year, c.month, c.day,
                                                 Hour(), Minute(), Second());
    if (showMillis) text += appfw::TextFormat::Format(" {0:D3}", Millisecond());
    return text;
}

std::optional<QVDateTime> QVDateTime::ParseExactWithMillis(std::string_view text) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    // The chain stops at the first mismatch, and the final position check refuses trailing text.
    if (!ReadNumber(text, pos, 4, 4, y) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, 2, mo) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, 2, d) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 2, 2, h) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, mi) ||
        !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, s) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 3, 3, ms) || pos != text.size()) {
        return std::nullopt;
    }
    return FromParts(y, mo, d, h, mi, s, ms);
}

std::optional<QVDateTime> QVDateTime::ParseLenient(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, pos, 4, 4, y) || pos >= text.size()) return std::nullopt;
    // The first separator fixes the second: "2024/3/5" passes, "2024/3-5" does not.
    const char separator = text[pos];
    if (separator != '-' && separator != '/') return std::nullopt;
    ++pos;
    if (!ReadNumber(text, pos, 1, 2, mo) || !Expect(text, pos, separator) || !ReadNumber(text, pos, 1, 2, d)) {
        return std::nullopt;
    }
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T') return std::nullopt;
        ++pos;
        if (!ReadNumber(text, pos, 1, 2, h) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, mi)) {
            return std::nullopt;
        }
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, 2, 2, s)) return std::nullopt;
            // A space is accepted like a dot, so text from ToText(true) can be read here too,
            // without its milliseconds.
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ' ')) {
                ++pos;
                int fraction = 0;
                if (!ReadNumber(text, pos, 1, 7, fraction)) return std::nullopt;  // dropped: whole seconds only
            }
        }
        if (pos != text.size()) return std::nullopt;
    }
    return FromParts(y, mo, d, h, mi, s);
}

}  // namespace QV
