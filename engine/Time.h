#pragma once
// Frame time, read once per frame from a clock that tests replace, and the local wall-clock date.
#include <cstdint>
#include <ctime>
#include <memory>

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
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// Where the local date comes from; tests set it.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    DateTime Now() const override;
};

class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(DateTime value) : now(value) {}
    DateTime Now() const override { return now; }
    void Set(DateTime value) { now = value; }
    void AdvanceSeconds(int64_t seconds) { now = DateTime::FromSerialSeconds(now.SerialSeconds() + seconds); }

private:
    DateTime now;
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
    static DateTime Now();
};

}  // namespace Engine
