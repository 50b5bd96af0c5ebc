/*
 * Converts between calendar dates and a serial scale that counts from 1970-01-01 00:00, and builds
 * the clocks and frame-time accessors on top of it. A wall clock supplies only SerialNanoseconds;
 * the millisecond and DateTime readings are that value divided down and, for the latter, turned
 * back into calendar fields. Divisions round towards the past, so moments before 1970 keep a valid
 * time of day. The Time accessors hold no state of their own: they read and write the current
 * runtime's fields.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>

namespace Engine {

RealClock::RealClock()
    : startNanoseconds(std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count()) {}

double RealClock::Now() {
    int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // Subtracting as integers before converting keeps full precision however large the steady
    // clock's own count is; the result starts near 0 at construction.
    return static_cast<double>(now - startNanoseconds) * 1e-9;
}

namespace {
// Days from civil date (proleptic Gregorian), after the well-known algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the other months' offsets fixed. For 1970-01-01: y = 1969, era = 4, yoe = 369, doy =
    // 306, doe = 135080, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The -3 wraps in unsigned arithmetic, and adding m wraps it back to m - 3, so March gives 0
    // and February 11.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Integer division truncates towards zero, so negative values are shifted first to get the
    // floor; doe then stays within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t year = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March-based year: January and February belong to the next calendar year.
    y = static_cast<int>(year + (m <= 2));
}
}  // namespace

int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

int64_t DateTime::SerialSeconds() const { return DayNumber() * 86400 + hour * 3600 + minute * 60 + second; }

DateTime DateTime::FromSerialSeconds(int64_t seconds) {
    // Rounds down so that rest is never negative: -1 gives day -1 and rest 86399, which is
    // 1969-12-31 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    int64_t rest = seconds - days * 86400;
    DateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>((rest % 3600) / 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

namespace {
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table; Parse tests the month's range before
    // calling this.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `digits` decimal digits at `at`.
bool ReadNumber(std::string_view text, size_t at, size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    // Checked first because from_chars alone would accept a minus sign, or stop early at a stray
    // character and still report success.
    for (size_t i = at; i < at + digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + at, text.data() + at + digits, value).ec == std::errc();
}

int64_t FloorDiv(int64_t value, int64_t divisor) {
    // The divisor must be positive. FloorDiv(-1, 1000) is -(1000 / 1000) = -1, where plain
    // division would give 0.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}
}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Fixing the length first keeps every indexed read below in range. A date alone leaves hour
    // and minute at 0.
    if (text.size() != 10 && text.size() != 16) return std::nullopt;
    DateTime result;
    if (!ReadNumber(text, 0, 4, result.year) || text[4] != '-' || !ReadNumber(text, 5, 2, result.month) ||
        text[7] != '-' || !ReadNumber(text, 8, 2, result.day))
        return std::nullopt;
    if (text.size() == 16 && (text[10] != 'T' || !ReadNumber(text, 11, 2, result.hour) || text[13] != ':' ||
                              !ReadNumber(text, 14, 2, result.minute)))
        return std::nullopt;
    if (result.month < 1 || result.month > 12 || result.day < 1 ||
        result.day > DaysInMonth(result.year, result.month) || result.hour > 23 || result.minute > 59)
        return std::nullopt;
    return result;
}

std::string FormatTimestamp(int64_t serialMilliseconds) {
    const int64_t seconds = FloorDiv(serialMilliseconds, 1000);
    const DateTime moment = DateTime::FromSerialSeconds(seconds);
    // The floored seconds keep the fraction within 0 to 999: for -1 ms, seconds is -1 and the
    // fraction is -1 + 1000 = 999.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", moment.year, moment.month, moment.day,
                       moment.hour, moment.minute, moment.second, serialMilliseconds - seconds * 1000);
}

int64_t WallClock::SerialMilliseconds() const { return FloorDiv(SerialNanoseconds(), 1'000'000); }

DateTime WallClock::Now() const {
    return DateTime::FromSerialSeconds(FloorDiv(SerialNanoseconds(), kNanosecondsPerSecond));
}

int64_t SystemWallClock::SerialNanoseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count();
    const int64_t wholeSeconds = FloorDiv(nanoseconds, kNanosecondsPerSecond);
    const auto seconds = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
    // The local fields are then put on the serial scale as if they were UTC, so the result differs
    // from the system count by the zone's offset: 7200 seconds more at UTC+2. The part below a
    // second is split off before and added back after, since std::tm has no room for it.
    localtime_r(&seconds, &local);
    const DateTime moment{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec};
    return moment.SerialSeconds() * kNanosecondsPerSecond + (nanoseconds - wholeSeconds * kNanosecondsPerSecond);
}

int64_t GameTimeWallClock::SerialNanoseconds() const {
    // Read from the frame's time, not a clock read now: every read within a frame agrees.
    const Runtime* runtime = Runtime::TryCurrent();
    const double elapsed = runtime ? runtime->unscaledTime : 0.0;
    // Only the elapsed part passes through double. Rounding keeps a sum just below a whole second
    // from showing the second before: 2.9999999999 becomes 3000000000 ns.
    return start.SerialSeconds() * kNanosecondsPerSecond +
           static_cast<int64_t>(std::llround(elapsed * static_cast<double>(kNanosecondsPerSecond)));
}

float Time::DeltaTime() { return Runtime::Current().deltaTime; }
float Time::UnscaledDeltaTime() { return Runtime::Current().unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(Runtime::Current().time); }
float Time::UnscaledTime() { return static_cast<float>(Runtime::Current().unscaledTime); }
float Time::RealtimeSinceStartup() {
    Runtime& runtime = Runtime::Current();
    return static_cast<float>(runtime.GetClock().Now() - runtime.startClock);
}
float Time::FixedDeltaTime() { return Runtime::Current().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps are ignored, and the old step stays.
    if (seconds > 0.0f) Runtime::Current().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return Runtime::Current().timeScale; }
void Time::SetTimeScale(float scale) { Runtime::Current().timeScale = scale < 0.0f ? 0.0f : scale; }
int64_t Time::FrameCount() { return Runtime::Current().frameCount; }
DateTime Time::Now() { return Runtime::Current().GetWallClock().Now(); }

}  // namespace Engine
