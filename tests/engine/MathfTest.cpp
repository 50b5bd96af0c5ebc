/*
 * Checks scalar and vector maths helpers against hand-worked values, and the conversion of float
 * colours to bytes against lround. Single results sit in a table, while damping is run frame by
 * frame, because its velocity argument carries state from one call to the next. The damping tests
 * look at the path as well as the end: speed limit, no overshoot, and no NaN when time stands
 * still. One test steps the engine runtime first, since the short form of SmoothDamp takes its
 * time step from the current frame.
 */
#include "engine/ColorLanes.h"
#include "engine/Mathf.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

TEST(MathfTest, ScalarHelpers) {
    struct Case {
        const char* what;
        float got;
        float expected;
    };
    const float nan = std::nanf("");
    // Some rows worked out: PingPong(-3.5, 2) repeats over a cycle of 4, so -3.5 becomes 0.5 on
    // the rising half. MoveTowardsAngle from 350 to 10 is a turn of +20, so a step of 5 gives 355
    // and a step of 30 lands on 10. LerpAngle adds half of that turn to 350 and gives 360, not
    // wrapped to 0. SmoothStep at 0.25 is 0.0625 * (3 - 0.5) = 0.15625. A half turn counts as +180
    // in both directions. Halves round to the even neighbour, so 0.5 gives 0 and 1.5 gives 2.
    const Case cases[] = {
        {"Clamp below", Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0.0f},
        {"Clamp above", Mathf::Clamp(3.0f, 0.0f, 2.0f), 2.0f},
        {"Clamp inside", Mathf::Clamp(1.5f, 0.0f, 2.0f), 1.5f},
        {"Clamp int", static_cast<float>(Mathf::Clamp(7, 1, 5)), 5.0f},
        {"Clamp01", Mathf::Clamp01(1.2f), 1.0f},
        {"Clamp01 negative", Mathf::Clamp01(-0.2f), 0.0f},
        {"Lerp", Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f},
        {"Lerp clamps t", Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f},
        {"Lerp clamps negative t", Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f},
        {"LerpUnclamped", Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f},
        {"LerpUnclamped negative", Mathf::LerpUnclamped(2.0f, 4.0f, -0.5f), 1.0f},
        {"InverseLerp", Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
        {"InverseLerp reversed", Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f},
        {"InverseLerp clamps", Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f},
        {"InverseLerp empty range", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"MoveTowards step", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards down", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowards arrives", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"MoveTowardsAngle short way", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
        {"Repeat", Mathf::Repeat(7.0f, 3.0f), 1.0f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat negative whole", Mathf::Repeat(-3.0f, 3.0f), 0.0f},
        {"Repeat length", Mathf::Repeat(3.0f, 3.0f), 0.0f},
        {"PingPong rising", Mathf::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong falling", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong next cycle", Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {"PingPong negative", Mathf::PingPong(-1.0f, 2.0f), 1.0f},
        {"PingPong negative deep", Mathf::PingPong(-3.5f, 2.0f), 0.5f},
        {"DeltaAngle", Mathf::DeltaAngle(10.0f, 30.0f), 20.0f},
        {"DeltaAngle wraps", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle wraps up", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle many turns", Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f},
        {"DeltaAngle negative", Mathf::DeltaAngle(-170.0f, 170.0f), -20.0f},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle half turn back", Mathf::DeltaAngle(0.0f, -180.0f), 180.0f},
        {"LerpAngle", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle clamps", Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"SmoothStep mid", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep quarter", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothStep clamps", Mathf::SmoothStep(2.0f, 4.0f, 1.5f), 4.0f},
        {"RoundToInt 0.5", static_cast<float>(Mathf::RoundToInt(0.5f)), 0.0f},
        {"RoundToInt 1.5", static_cast<float>(Mathf::RoundToInt(1.5f)), 2.0f},
        {"RoundToInt 2.5", static_cast<float>(Mathf::RoundToInt(2.5f)), 2.0f},
        {"RoundToInt -0.5", static_cast<float>(Mathf::RoundToInt(-0.5f)), 0.0f},
        {"RoundToInt -1.5", static_cast<float>(Mathf::RoundToInt(-1.5f)), -2.0f},
        {"RoundToInt -2.5", static_cast<float>(Mathf::RoundToInt(-2.5f)), -2.0f},
        {"RoundToInt 2.51", static_cast<float>(Mathf::RoundToInt(2.51f)), 3.0f},
        {"RoundToInt -2.49", static_cast<float>(Mathf::RoundToInt(-2.49f)), -2.0f},
        {"RoundToInt NaN", static_cast<float>(Mathf::RoundToInt(nan)), 0.0f},
        {"Round 3.5", Mathf::Round(3.5f), 4.0f},
        {"FloorToInt negative", static_cast<float>(Mathf::FloorToInt(-0.5f)), -1.0f},
        {"CeilToInt", static_cast<float>(Mathf::CeilToInt(0.2f)), 1.0f},
        {"Sign positive", Mathf::Sign(3.0f), 1.0f},
        {"Sign zero", Mathf::Sign(0.0f), 1.0f},
        {"Sign negative", Mathf::Sign(-0.1f), -1.0f},
    };
    // The comparison allows a few units in the last place and treats -0 as equal to 0, so the sign
    // of a zero result is not checked.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.got, c.expected) << c.what;

    // INT_MAX is 2147483647, so 3.0e9 does not fit, and converting such a float to int directly is
    // undefined in C++.
    EXPECT_EQ(Mathf::RoundToInt(3.0e9f), INT_MAX) << "saturates instead of undefined behaviour";
    EXPECT_EQ(Mathf::RoundToInt(-3.0e9f), INT_MIN);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1.0e-7f));
    // The tolerance grows with the size of the operands: a gap of 0.5 at one million is about 5e-7
    // of the value and passes, while 0.0001 at 1 is about 1e-4 of it and fails.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Near zero the relative tolerance vanishes, so whatever absolute tolerance remains must be
    // smaller than 1e-30.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1.0e-30f));
}

TEST(MathfTest, SmoothDampArrivesCriticallyDampedWithinItsLimits) {
    struct Case {
        const char* what;
        float start;
        float target;
        float smoothTime;
        float maxSpeed;
    };
    const Case cases[] = {
        {"up", 0.0f, 10.0f, 0.3f, Mathf::kInfinity},
        {"down", 10.0f, -5.0f, 0.5f, Mathf::kInfinity},
        {"speed limited", 0.0f, 100.0f, 0.2f, 20.0f},
        {"tiny smoothing time", 0.0f, 1.0f, 0.0f, Mathf::kInfinity},
    };
    constexpr float kDelta = 1.0f / 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float value = c.start;
        // SmoothDamp takes the velocity by reference and updates it, so it has to start at rest
        // for each case and then be kept across the frames.
        float velocity = 0.0f;
        float previous = value;
        bool arrived = false;
        // 1800 frames are 30 seconds. The speed limited case needs at least 100 / 20 = 5 seconds,
        // or 300 frames, which leaves ample time to settle.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            value = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, kDelta);
            const float step = std::fabs(value - previous);
            // At speed 20 a frame may move about 0.333, with a little slack for rounding. Where
            // the speed limit is infinite the bound is infinite too, so this check has force in
            // the limited case alone.
            ASSERT_LE(step, c.maxSpeed * kDelta * 1.001f + 1e-4f) << "frame " << frame;
            // Critically damped: moves monotonically towards the target and never beyond it.
            ASSERT_LE(std::fabs(c.target - value), std::fabs(c.target - previous) + 1e-5f) << "frame " << frame;
            // The product stays non-negative while value is on the same side of the target as the
            // start, which makes one check serve both directions. Going down from 10 to -5, a
            // value of 0 gives -5 * -15 = 75, and a value of -6 would give -15.
            ASSERT_GE((c.target - value) * (c.target - c.start), 0.0f) << "overshot at frame " << frame;
            previous = value;
            if (std::fabs(value - c.target) < 1e-3f) arrived = true;
        }
        EXPECT_TRUE(arrived);
    }

    // After about smoothTime the remaining distance is small but not zero (an exponential approach).
    float value = 0.0f;
    float velocity = 0.0f;
    // 30 frames of 1/60 second add up to the smoothing time of 0.5. An ideal critically damped
    // curve with rate 2 / smoothTime is then at 1 - 3 / e^2, about 0.59, which lies inside the
    // bounds below.
    for (int frame = 0; frame < 30; ++frame) value = Mathf::SmoothDamp(value, 1.0f, velocity, 0.5f, Mathf::kInfinity, 1.0f / 60.0f);
    EXPECT_GT(value, 0.5f);
    EXPECT_LT(value, 0.8f);

    // A paused frame (delta time 0) leaves everything as it is, with no NaN.
    struct Paused {
        float current;
        float target;
        float velocity;
    };
    // At the target and at rest, on the way, and at the target while still moving. A velocity
    // worked out as distance over time would be 0 / 0 in such a frame, so the velocity is checked
    // for NaN as well as the result.
    for (Paused p : {Paused{1.0f, 1.0f, 0.0f}, Paused{0.0f, 1.0f, 2.0f}, Paused{3.0f, 3.0f, -1.0f}}) {
        float v = p.velocity;
        float out = Mathf::SmoothDamp(p.current, p.target, v, 0.3f, Mathf::kInfinity, 0.0f);
        EXPECT_FALSE(std::isnan(out));
        EXPECT_FALSE(std::isnan(v));
        EXPECT_FLOAT_EQ(out, p.current);
    }
}

TEST(MathfTest, VectorHelpers) {
    // The distance is 5, so a step of 2.5 covers half of it on every axis. In the next line the
    // step equals the distance and must land exactly on the target.
    EXPECT_EQ(Mathf::MoveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2.0f, 0.0f));
    EXPECT_EQ(Mathf::MoveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 5.0f), Vector3(3, 4, 0));
    // With no distance left there is no direction to normalise, so the result must not come from
    // dividing by a zero length.
    EXPECT_EQ(Mathf::MoveTowards(Vector3(1, 1, 1), Vector3(1, 1, 1), 1.0f), Vector3(1, 1, 1));
    EXPECT_EQ(Mathf::MoveTowards(Vector2(0, 0), Vector2(0, -4), 1.0f), Vector2(0, -1));
    EXPECT_EQ(Mathf::Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Mathf::Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 3.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Mathf::LerpUnclamped(Vector3(0, 0, 0), Vector3(2, 4, 6), 2.0f), Vector3(4, 8, 12));
    EXPECT_EQ(Mathf::Lerp(Vector2(0, 0), Vector2(2, 4), -1.0f), Vector2(0, 0));
    EXPECT_EQ(Mathf::LerpUnclamped(Vector2(0, 0), Vector2(2, 4), 0.5f), Vector2(1, 2));

    // Vector damping follows a straight line to the target, speed limited by length.
    Vector3 position(0.0f);
    Vector3 velocity(0.0f);
    const Vector3 target(30.0f, 40.0f, 0.0f);
    // The distance is 50 and the speed limit 10, so the trip takes at least 5 seconds, or 300
    // frames; the other 300 let it settle.
    for (int frame = 0; frame < 600; ++frame) {
        Vector3 before = position;
        position = Mathf::SmoothDamp(position, target, velocity, 0.3f, 10.0f, 1.0f / 60.0f);
        ASSERT_LE(glm::length(position - before), 10.0f / 60.0f * 1.001f);
        // On the line from the origin to (30, 40) x * 4 equals y * 3. Limiting the speed on each
        // axis separately would break this ratio.
        ASSERT_NEAR(position.x * 4.0f, position.y * 3.0f, 1e-3f);
    }
    EXPECT_NEAR(glm::length(position - target), 0.0f, 1e-3f);
    Vector2 flat(0.0f);
    Vector2 flatVelocity(0.0f);
    for (int frame = 0; frame < 600; ++frame)
        flat = Mathf::SmoothDamp(flat, Vector2(1.0f, -1.0f), flatVelocity, 0.2f, Mathf::kInfinity, 1.0f / 60.0f);
    EXPECT_NEAR(flat.x, 1.0f, 1e-4f);
    EXPECT_NEAR(flat.y, -1.0f, 1e-4f);
    Vector3 still(2.0f);
    Vector3 stillVelocity(0.0f);
    Vector3 out = Mathf::SmoothDamp(still, still, stillVelocity, 0.3f, Mathf::kInfinity, 0.0f);
    EXPECT_EQ(out, still);
    EXPECT_FALSE(std::isnan(stillVelocity.x));
}

using MathfFrameTest = EngineTest;

TEST_F(MathfFrameTest, SmoothDampWithoutADeltaUsesTheFrameTime) {
    // Sets the frame's delta time to 0.1, which the short call below must pick up to match the
    // explicit one.
    runtime->Step(0.1);
    float velocity = 0.0f;
    // Each call gets its own velocity. With a shared one the second call would start from the
    // speed left by the first and give another result.
    float velocityExplicit = 0.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f),
                    Mathf::SmoothDamp(0.0f, 1.0f, velocityExplicit, 0.3f, Mathf::kInfinity, 0.1f));
    EXPECT_FLOAT_EQ(velocity, velocityExplicit);
}

}  // namespace

TEST(MathfTest, ColoursRoundToBytesAsLroundDoes) {
    // Every byte's rounding edge and a few floats either side, the edges' neighbours below a half, and values
    // outside 0..1: the one-at-a-time and the four-lane conversions both agree with lround.
    std::vector<float> values = {-1.0f, -0.0f, 0.0f, 1.0f, 2.0f, std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), std::nextafter(0.5f, 0.0f) / 255.0f};
    for (int k = 0; k <= 255; ++k) {
        float v = (static_cast<float>(k) + 0.5f) / 255.0f;
        // Goes eight floats below the edge, so that the 17 values taken next are eight below, the
        // edge itself and eight above.
        for (int i = 0; i < 8; ++i) v = std::nextafter(v, 0.0f);
        for (int i = 0; i < 17; ++i, v = std::nextafter(v, 2.0f)) values.push_back(v);
    }
    // Just below a half, adding 0.5 and cutting off the fraction goes wrong: the float before 0.5
    // plus 0.5 rounds up to 1.0 and gives byte 1, where lround gives 0. These values are scaled so
    // that the conversion meets that range.
    for (float v = std::nextafter(0.5f, 0.0f); v > 0.4999f; v = std::nextafter(v, 0.0f)) values.push_back(v / 255.0f);
    int wrong = 0;
    for (const float v : values) {
        // Clamping first brings the infinities to 0 and 1, so lround stays in range and the cast
        // fits a byte. NaN would pass through the clamp, which is why it is kept out of the list
        // and tested by itself below.
        const auto expected = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        const Color32 one = Color32::From(Color(v, v, v, v));
        const Color32 lanes = ColorLanes::ToColor32(ColorLanes::Lanes{v, v, v, v});
        // Mismatches are counted, so a broken conversion gives one failure instead of thousands.
        if (one.r != expected || one.a != expected || lanes.g != expected || lanes.a != expected) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Color32::From(Color(std::nanf(""), 0.0f, 0.0f, 0.0f)).r, 0);
    EXPECT_EQ(ColorLanes::ToColor32(ColorLanes::Lanes{std::nanf(""), 0.0f, 0.0f, 0.0f}).r, 0);
}
