// The game clock: one device or server reading advanced by real time, viewed at UTC+8.
#include "framework/core/QVTimeUtils.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "appfw/utility/TextFormat.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"

namespace QV {
namespace {

// Keeps one clock from two possible readings, the device's and the server's, each stored with the
// real time at which it was taken. Asking for the time picks the active reading and adds the real
// seconds since then, so with the default sources a changed device clock has no effect until the
// next device reading. Conversions and calendar tests work on a view shifted to UTC+8. The stamp
// tests compare a stored date text with now and, on request, write a fresh one. The readings, the
// sources and the stamp store live in one ClockState, reached through State().
constexpr std::int64_t kTicksPerHour = 3600 * QVDateTime::TicksPerSecond;

std::int64_t SystemUtcTicks() {
    using namespace std::chrono;
    // One tick is 100 ns, hence the ratio of 1 to 10,000,000; a full second counts 10,000,000.
    return duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(system_clock::now().time_since_epoch())
        .count();
}

// Seconds count from the first call, so only the difference between two readings has a meaning.
double MonotonicSeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct ClockState {
    std::function<std::int64_t()> deviceUtcTicks = SystemUtcTicks;
    std::function<double()> realtime = MonotonicSeconds;
    QVTimeUtils::StampStore store;
    std::int64_t startTime = 0;    // device UTC ticks since the Unix epoch at the reading
    double startCheck = 0.0;       // real time of the device reading
    std::int64_t netTime = 0;      // server ticks since the Unix epoch
    double netCheck = 0.0;         // real time of the server reading
    bool isNetTime = false;
    bool initialised = false;
};

ClockState& State() {
    static ClockState state;
    if (!state.initialised) {
        // The flag is set before the first reading because CheckNowTime calls State() itself; set
        // afterwards, the two would call each other without end.
        state.initialised = true;
        QVTimeUtils::CheckNowTime();
    }
    return state;
}

// The active base and the real seconds elapsed since its reading.
std::pair<std::int64_t, double> Base() {
    ClockState& s = State();
    const double now = s.realtime();
    // The base and its check time must come from the same reading, or the elapsed seconds would be
    // added to the wrong start.
    return s.isNetTime ? std::make_pair(s.netTime, now - s.netCheck) : std::make_pair(s.startTime, now - s.startCheck);
}

std::string ReadStamp(const std::string& key) {
    const ClockState& s = State();
    // Calling an empty std::function throws, so a missing getter is answered with an empty stamp,
    // which the IsNew tests take as new.
    return s.store.get ? s.store.get(key) : std::string();
}

void WriteStamp(const std::string& key) {
    const ClockState& s = State();
    if (!s.store.set) {
        engine::Log::Warning("QVTimeUtils: no stamp store is set; the stamp '" + key + "' is not kept");
        return;
    }
    s.store.set(key, QVTimeUtils::CurrentNetTime().ToText());
}

// Gives 0 for unreadable text, which the date conversions turn into the epoch view; a real "0"
// gives the same date without the log entry.
std::int64_t ParseInt64OrLog(std::string_view text, const char* operation) {
    std::int64_t value = 0;
    if (!engine::TryParseInt64(text, value)) {
        engine::Log::Error(std::string("QVTimeUtils.") + operation + ": the text is not a decimal integer");
        return 0;
    }
    return value;
}

// Unix seconds or milliseconds as ticks after the epoch view, without overflow: negatives are refused,
// counts past the last representable day clamped.
std::optional<std::int64_t> OffsetTicks(std::int64_t count, std::int64_t ticksPer, const char* operation) {
    if (count < 0) {
        engine::Log::Error(std::string("QVTimeUtils.") + operation +
                           ": a negative time is refused: " + std::to_string(count));
        return std::nullopt;
    }
    // The count is compared before it is multiplied, so a huge one cannot overflow. The division
    // rounds down, so max * ticksPer added to the epoch stays within MaxTicks.
    const std::int64_t max = (QVDateTime::MaxTicks - QVTimeUtils::BeiJingEpoch.ticks) / ticksPer;
    if (count > max) {
        engine::Log::Warning(std::string("QVTimeUtils.") + operation + ": the time " + std::to_string(count) +
                             " is past year 9999 and is clamped");
        return max * ticksPer;
    }
    return count * ticksPer;
}

}  // namespace

void QVTimeUtils::SetStampStore(StampStore store) { State().store = std::move(store); }

void QVTimeUtils::SetSources(std::function<std::int64_t()> deviceUtcTicks, std::function<double()> realtimeSeconds) {
    ClockState& s = State();
    s.deviceUtcTicks = deviceUtcTicks ? std::move(deviceUtcTicks) : SystemUtcTicks;
    s.realtime = realtimeSeconds ? std::move(realtimeSeconds) : MonotonicSeconds;
    // The old server reading was timed by the previous real-time source, so it is cleared.
    // CheckNowTime must run after both sources are replaced, so that startTime and startCheck come
    // from the new pair.
    s.netTime = 0;
    CheckNowTime();
}

void QVTimeUtils::CheckNowTime() {
    ClockState& s = State();
    // Only the switch is cleared; netTime and netCheck stay, and SetIsNetTime(true) can take them
    // up again.
    s.isNetTime = false;
    s.startTime = s.deviceUtcTicks();
    s.startCheck = s.realtime();
}

std::int64_t QVTimeUtils::CurrentTimeMillis() {
    const auto [base, elapsed] = Base();
    // The base is in ticks and the elapsed time in seconds: a base of 20,000 ticks and 1.5 s
    // elapsed give 2 + 1500 = 1502.
    return base / QVDateTime::TicksPerMillisecond + static_cast<std::int64_t>(elapsed * 1000.0);
}

QVDateTime QVTimeUtils::CurrentNetTime() {
    const auto [base, elapsed] = Base();
    // The base counts from the Unix epoch in UTC, and BeiJingEpoch already holds the 8 hours, so
    // one addition gives the UTC+8 view.
    return BeiJingEpoch.AddTicks(base + static_cast<std::int64_t>(elapsed * 1e7));
}

namespace {

void SetNetTicks(std::optional<std::int64_t> ticks) {
    // A refused time leaves the running clock as it was, whichever reading is active.
    if (!ticks) return;
    ClockState& s = State();
    s.netTime = *ticks;
    s.netCheck = s.realtime();
    s.isNetTime = true;
}

}  // namespace

void QVTimeUtils::SetNetTime(std::int64_t seconds) {
    SetNetTicks(OffsetTicks(seconds, QVDateTime::TicksPerSecond, "SetNetTime"));
}

void QVTimeUtils::SetNetTimeMillis(std::int64_t millis) {
    SetNetTicks(OffsetTicks(millis, QVDateTime::TicksPerMillisecond, "SetNetTimeMillis"));
}

bool QVTimeUtils::IsNetTime() { return State().isNetTime; }
// Selects the reading without taking a new one. Server time switched off and on again has not
// stood still, because its elapsed seconds still count from netCheck.
void QVTimeUtils::SetIsNetTime(bool value) { State().isNetTime = value; }

QVDateTime QVTimeUtils::GetDateTime(std::int64_t seconds) {
    return BeiJingEpoch.AddTicks(OffsetTicks(seconds, QVDateTime::TicksPerSecond, "GetDateTime").value_or(0));
}
QVDateTime QVTimeUtils::GetDateTime(std::string_view seconds) {
    return GetDateTime(ParseInt64OrLog(seconds, "GetDateTime"));
}
QVDateTime QVTimeUtils::GetDateTimeM(std::int64_t millis) {
    return BeiJingEpoch.AddTicks(
        OffsetTicks(millis, QVDateTime::TicksPerMillisecond, "GetDateTimeM").value_or(0));
}
QVDateTime QVTimeUtils::GetDateTimeM(std::string_view millis) {
    return GetDateTimeM(ParseInt64OrLog(millis, "GetDateTimeM"));
}

// The inverse of GetDateTimeM for times in its range: 1970-01-01 08:00:01 gives 1000. Earlier
// times give negative values.
std::int64_t QVTimeUtils::DateTimeToMillis(QVDateTime time) {
    return (time.ticks - BeiJingEpoch.ticks) / QVDateTime::TicksPerMillisecond;
}

QVDateTime QVTimeUtils::GetConvertIntDateTime(std::string_view text) {
    const auto parsed = QVDateTime::ParseLenient(text);
    if (!parsed) return BeiJingEpoch;
    // A parsed date is in range, also before 1970, so it is not refused as a negative Unix time.
    const std::int64_t seconds = (parsed->ticks - BeiJingEpoch.ticks) / QVDateTime::TicksPerSecond;
    // Dividing and multiplying back drops the fraction toward the epoch, so a date before 1970
    // moves forward to the full second.
    return BeiJingEpoch.AddTicks(seconds * QVDateTime::TicksPerSecond);
}

bool QVTimeUtils::IsSameDay(QVDateTime a, QVDateTime b) { return a.Date() == b.Date(); }
bool QVTimeUtils::IsToday(QVDateTime t) { return IsSameDay(t, CurrentNetTime()); }

bool QVTimeUtils::IsConsecutiveDay(QVDateTime a, QVDateTime b) {
    // Integer division cuts toward zero: 47 hours apart gives 1 and passes, 48 hours gives 2 and
    // fails. Two times on the same day pass too.
    const std::int64_t days = (a.ticks - b.ticks) / QVDateTime::TicksPerDay;
    return days >= -1 && days <= 1;
}

bool QVTimeUtils::IsSameMonth(QVDateTime a, QVDateTime b) { return a.Year() == b.Year() && a.Month() == b.Month(); }

bool QVTimeUtils::IsSameWeek(QVDateTime a, QVDateTime b, int resetDay, int resetHour) {
    // The pair is ordered first, so that the arguments can come in either order and only the reset
    // after the earlier time matters.
    const QVDateTime earlier = a > b ? b : a;
    const QVDateTime later = a > b ? a : b;
    // Places the reset in the Sunday-to-Saturday week of the earlier time. With a reset on Monday
    // at 5 and a Wednesday, (1 - 3) * 24 + 5 = -43 hours from midnight, which is Monday 05:00.
    QVDateTime boundary =
        earlier.Date().AddTicks((static_cast<std::int64_t>(resetDay - earlier.DayOfWeek()) * 24 + resetHour) * kTicksPerHour);
    // That reset has already passed for the earlier time, so the one that ends its week is 7 days
    // on.
    if (earlier > boundary) boundary = boundary.AddTicks(7 * QVDateTime::TicksPerDay);
    return boundary > later;
}

int QVTimeUtils::GetWeekIndexByYear(QVDateTime time) {
    const QVDateTime jan1 = *QVDateTime::FromParts(time.Year(), 1, 1);
    const double totalDays = static_cast<double>(time.ticks - jan1.ticks) / static_cast<double>(QVDateTime::TicksPerDay);
    // From noon on this counts one day too many. The sum below is a multiple of 7 for the true day
    // count, so the extra 1 is lost in the division.
    const int days = static_cast<int>(std::round(totalDays));  // halves away from zero
    const int f = jan1.DayOfWeek();
    // Sunday counts as 7 to close a week that begins on Monday; g shifts 1 January in the same
    // way, to -6 for a Monday and 0 for a Sunday.
    const int w = time.DayOfWeek() == 0 ? 7 : time.DayOfWeek();
    const int g = f == 0 ? 0 : f - 7;
    // Monday 8 January 2024 has days 7, g -6 and w 1, so 14 / 7 = 2; the Sunday before gives (6 -
    // 6 - 7 + 14) / 7 = 1.
    return (days + g - w + 14) / 7;
}

bool QVTimeUtils::IsNewDay(bool setDayTime) { return IsNewDay("DayTime", setDayTime); }
void QVTimeUtils::SetDayTime() { SetDayTime("DayTime"); }
// Shares the "DayTime" key with the unnamed IsNewDay and SetDayTime, so ask this before either of
// them writes the stamp.
bool QVTimeUtils::IsFirstDay() { return ReadStamp("DayTime").empty(); }

bool QVTimeUtils::IsNewDay(const std::string& name, bool setDayTime) {
    const std::string stamp = ReadStamp(name);
    // A stamp that is not a date reads as the epoch view, so it counts as a new day and is
    // replaced when setDayTime is true.
    const bool isNew = stamp.empty() || !IsToday(GetConvertIntDateTime(stamp));
    if (isNew && setDayTime) SetDayTime(name);
    return isNew;
}
void QVTimeUtils::SetDayTime(const std::string& name) { WriteStamp(name); }

bool QVTimeUtils::IsNewWeek(const std::string& name, bool setWeekTime) {
    const std::string stamp = ReadStamp(name);
    const QVDateTime now = CurrentNetTime();
    bool isNew = true;
    if (!stamp.empty()) {
        const QVDateTime then = GetConvertIntDateTime(stamp);
        // With the year compared as well, 1 January starts a new week even in the middle of one.
        isNew = then.Year() != now.Year() || GetWeekIndexByYear(then) != GetWeekIndexByYear(now);
    }
    if (isNew && setWeekTime) SetWeekTime(name);
    return isNew;
}
void QVTimeUtils::SetWeekTime(const std::string& name) { WriteStamp(name); }

bool QVTimeUtils::IsNewMonth(const std::string& name, bool setMonthTime) {
    const std::string stamp = ReadStamp(name);
    // The year is part of the month test, so a stamp from March last year is new in March this
    // year.
    const bool isNew = stamp.empty() || !IsSameMonth(GetConvertIntDateTime(stamp), CurrentNetTime());
    if (isNew && setMonthTime) SetMonthTime(name);
    return isNew;
}
void QVTimeUtils::SetMonthTime(const std::string& name) { WriteStamp(name); }

bool QVTimeUtils::IsNewYear(const std::string& name, bool setYearTime) {
    const std::string stamp = ReadStamp(name);
    const bool isNew = stamp.empty() || GetConvertIntDateTime(stamp).Year() != CurrentNetTime().Year();
    if (isNew && setYearTime) SetYearTime(name);
    return isNew;
}
void QVTimeUtils::SetYearTime(const std::string& name) { WriteStamp(name); }

std::string QVTimeUtils::CurrentTime(bool showMillis) { return CurrentNetTime().ToText(showMillis); }
std::string QVTimeUtils::CurrentTime(std::int64_t millis, bool showMillis) {
    return GetDateTimeM(millis).ToText(showMillis);
}

std::string QVTimeUtils::GetShowTime(std::int64_t seconds, int type) {
    if (type != 1) return {};
    const QVDateTime t = GetDateTime(seconds);
    return appfw::TextFormat::Format("{0}.{1}.{2}", t.Year(), t.Month(), t.Day());
}
std::string QVTimeUtils::GetShowTime(std::string_view seconds, int type) {
    // Tested before parsing, so unreadable text with another type logs no error.
    if (type != 1) return {};
    return GetShowTime(ParseInt64OrLog(seconds, "GetShowTime"), type);
}

std::string QVTimeUtils::GetDataTimeSpan(std::string_view text) {
    const auto then = QVDateTime::ParseExactWithMillis(text);
    if (!then) {
        engine::Log::Error("QVTimeUtils.GetDataTimeSpan: the text is not \"yyyy-MM-dd HH:mm:ss fff\"");
        return {};
    }
    std::int64_t span = CurrentNetTime().ticks - then->ticks;
    std::string out;
    if (span < 0) {
        out = "-";
        // The sign is written first and removed here, because % keeps the sign of its left side
        // and would make each part below negative.
        span = -span;
    }
    const std::int64_t days = span / QVDateTime::TicksPerDay;
    const std::int64_t fraction = span % QVDateTime::TicksPerSecond;
    if (days > 0) out += std::to_string(days) + ".";
    // Each part is the remainder of the next larger unit divided by its own. A span of 1 day, 2
    // hours, 3 minutes and 4.5 seconds reads "1.02:03:04.5000000", with the days added above and
    // the fraction below.
    out += appfw::TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", span % QVDateTime::TicksPerDay / kTicksPerHour,
                                     span % kTicksPerHour / (60 * QVDateTime::TicksPerSecond),
                                     span % (60 * QVDateTime::TicksPerSecond) / QVDateTime::TicksPerSecond);
    if (fraction != 0) out += appfw::TextFormat::Format(".{0:D7}", fraction);
    return out;
}

double QVTimeUtils::GetTimeSpan(std::string_view text) {
    const auto then = QVDateTime::ParseExactWithMillis(text);
    if (!then) {
        engine::Log::Error("QVTimeUtils.GetTimeSpan: the text is not \"yyyy-MM-dd HH:mm:ss fff\"");
        return 0.0;
    }
    // Dividing as double keeps parts of a millisecond; the result is negative when the text lies
    // in the future.
    return static_cast<double>(CurrentNetTime().ticks - then->ticks) / QVDateTime::TicksPerMillisecond;
}

// Here millis is a Unix time in milliseconds, not a length of time, and is set against the same
// active clock.
double QVTimeUtils::GetTimeSpan(double millis) { return static_cast<double>(CurrentTimeMillis()) - millis; }

}  // namespace QV
