#pragma once
// Frame time, read once per frame from a clock that tests replace, and the local wall-clock date.
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Seconds since some fixed point; real-time or driven by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    double Now() override;

private:
    int64_t startNanoseconds = 0;
};

/// A clock that moves only when told to: tests and the fixed-step mode.
class ManualClock final : public Clock {
public:
    double Now() override { return now; }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0.0;
};

/// The local calendar date and time of day.
struct DateTime {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// Days since 1970-01-01 of the date part.
    int64_t DayNumber() const;
    /// Seconds since 1970-01-01 00:00 treating the fields as UTC (for differences only).
    int64_t SerialSeconds() const;
    static DateTime FromSerialSeconds(int64_t seconds);
    /// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" (a real calendar day, hours 0..23, minutes 0..59); empty otherwise.
    static std::optional<DateTime> Parse(std::string_view text);
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

inline constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

/// "2026-03-14T09:00:00.250": a local moment given as milliseconds on the serial scale of SerialSeconds.
std::string FormatTimestamp(int64_t serialMilliseconds);

/// Where the local date and time of day come from. Every read of them goes through the runtime's wall clock, so a
/// run can be replayed at a chosen date.
class WallClock {
public:
    virtual ~WallClock() = default;
    /// The local moment now, in nanoseconds on the serial scale of DateTime::SerialSeconds.
    virtual int64_t SerialNanoseconds() const = 0;
    /// The same in milliseconds.
    int64_t SerialMilliseconds() const;
    /// The local date and time of day now (to the second).
    DateTime Now() const;
};

/// The system's clock in the local time zone.
class SystemWallClock final : public WallClock {
public:
    int64_t SerialNanoseconds() const override;
};

/// A moment that moves only when told to (tests).
class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(DateTime value) : now(value) {}
    int64_t SerialNanoseconds() const override { return now.SerialSeconds() * kNanosecondsPerSecond; }
    void Set(DateTime value) { now = value; }
    void AdvanceSeconds(int64_t seconds) { now = DateTime::FromSerialSeconds(now.SerialSeconds() + seconds); }

private:
    DateTime now;
};

/// Set to a chosen moment, then advancing with the current runtime's unscaled game time: a run at a fixed step
/// sees the same dates and times of day every time.
class GameTimeWallClock final : public WallClock {
public:
    explicit GameTimeWallClock(DateTime startMoment) : start(startMoment) {}
    int64_t SerialNanoseconds() const override;

private:
    DateTime start;
};

/// The engine's time values for the current frame. Static accessors read the current runtime.
class Time {
public:
    /// Game time of the last frame (scaled); inside FixedUpdate the physics step length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Game time since start (scaled).
    static float TimeSinceStart();
    static float UnscaledTime();
    /// Real seconds since the runtime started, read now.
    static float RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    /// 0 pauses game time.
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    /// The local date and time of day, from the runtime's wall clock.
    static DateTime Now();
};

}  // namespace Engine
