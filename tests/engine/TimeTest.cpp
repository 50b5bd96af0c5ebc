// The wall clock: dates given on the command line, a set clock that moves with game time, and the reads of the
// time of day that go through it.
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Each text is parsed once and compared with an optional, so a rejected text has to give nullopt
// rather than a nearby valid date.
TEST(TimeTest, ADateIsReadOnlyWhenItNamesARealDayAndTime) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Leap days follow the century rule: 2000 divides by 400 and has a 29 February, 1900 divides
    // by 100 but not by 400 and has none. The later rows fix the layout: two-digit fields, a T
    // between date and time, no seconds.
    const Case cases[] = {
        {"2026-03-14", DateTime{2026, 3, 14, 0, 0, 0}},
        {"2026-03-14T09:05", DateTime{2026, 3, 14, 9, 5, 0}},
        {"2024-02-29T23:59", DateTime{2024, 2, 29, 23, 59, 0}},
        {"2000-02-29", DateTime{2000, 2, 29, 0, 0, 0}},
        {"2026-02-29", std::nullopt},  // not a leap year
        {"1900-02-29", std::nullopt},
        {"2026-04-31", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"2026-03-00", std::nullopt},
        {"2026-03-14T24:00", std::nullopt},
        {"2026-03-14T09:60", std::nullopt},
        {"2026-3-14", std::nullopt},
        {"2026-03-14T09:00:00", std::nullopt},
        {"2026-03-14 09:00", std::nullopt},
        {"2026-03-14T9:00", std::nullopt},
        {"+026-03-14", std::nullopt},
        {"2026-03-14T09:0x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DateTime::Parse(c.text), c.expected);
    }
}

// The start lies one minute before the new year, so 60 seconds of steps carry the change through
// minute, hour, day, month and year at once.
TEST(TimeTest, ASetClockMovesOnWithUnscaledGameTimeAcrossMidnightAndTheYear) {
    RuntimeOptions options;
    options.clock = std::make_shared<ManualClock>();
    options.wallClock = std::make_shared<GameTimeWallClock>(DateTime{2026, 12, 31, 23, 59, 0});
    Runtime runtime(options);
    EXPECT_EQ(FormatTimestamp(runtime.GetWallClock().SerialMilliseconds()), "2026-12-31T23:59:00.000");
    Time::SetTimeScale(0.0f);  // a paused game still sees the day go by
    // 60.25 s in steps of 0.25 s is 241 steps, ending a quarter second past midnight.
    runtime.StepFor(60.25, 0.25);
    // DateTime holds whole seconds, so the extra 0.25 s shows up only in the millisecond reading
    // below.
    EXPECT_EQ(Time::Now(), (DateTime{2027, 1, 1, 0, 0, 0}));
    EXPECT_EQ(FormatTimestamp(runtime.GetWallClock().SerialMilliseconds()), "2027-01-01T00:00:00.250");
}

TEST(TimeTest, RandomNumbersSeededFromTheWallClockRepeatAtTheSameSetDate) {
    // Each call builds its own Runtime, so the second list of draws cannot simply carry on from
    // the first.
    auto drawsAt = [](DateTime start) {
        RuntimeOptions options;
        options.clock = std::make_shared<ManualClock>();
        options.wallClock = std::make_shared<GameTimeWallClock>(start);
        // With a seed of 0 the draws follow the wall clock, as the two expectations below show.
        options.randomSeed = 0;
        Runtime runtime(options);
        std::vector<int> draws;
        for (int i = 0; i < 16; ++i) draws.push_back(Random::Range(0, 1 << 30));
        return draws;
    };
    EXPECT_EQ(drawsAt({2026, 3, 14, 9, 0, 0}), drawsAt({2026, 3, 14, 9, 0, 0}));
    // One minute's difference in the start is enough to change the draws.
    EXPECT_NE(drawsAt({2026, 3, 14, 9, 0, 0}), drawsAt({2026, 3, 14, 9, 1, 0}));
}

}  // namespace
