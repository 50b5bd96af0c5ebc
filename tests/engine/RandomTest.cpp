/*
 * Tests the static Random calls: a seed must fix the sequence, ranges must keep their bounds, and
 * values must spread evenly. Draws mixes four kinds of call into one list, so comparing two lists
 * also shows whether each call uses up the generator's state in a repeatable way. DrawsFromRuntime
 * makes the same list inside a temporary Runtime, which ties the runtime's seed option to
 * InitState. The range and shape tests check limits on single values and then loose statistics
 * over thousands of them.
 */
#include "engine/Random.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

// Gives four floats per round, so a count of 50 yields 200. The integers stay below 1000 and
// convert to float exactly, which lets callers compare whole lists with plain equality.
std::vector<float> Draws(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::Value());
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
        values.push_back(Random::Range(-5.0f, 5.0f));
        values.push_back(Random::InsideUnitSphere().x);
    }
    return values;
}

std::vector<float> DrawsFromRuntime(uint64_t seed) {
    RuntimeOptions options;
    options.randomSeed = seed;
    options.clock = std::make_shared<ManualClock>();
    Runtime runtime(options);
    return Draws(20);
}

using RandomTest = EngineTest;

TEST_F(RandomTest, ASeedAlwaysGivesTheSameSequence) {
    Random::InitState(42);
    std::vector<float> first = Draws(50);
    Random::InitState(42);
    EXPECT_EQ(Draws(50), first);
    Random::InitState(43);
    EXPECT_NE(Draws(50), first);

    EXPECT_EQ(DrawsFromRuntime(7), DrawsFromRuntime(7)) << "the runtime's seed option";
    EXPECT_NE(DrawsFromRuntime(7), DrawsFromRuntime(8));
    Random::InitState(7);
    std::vector<float> reseeded = Draws(20);
    EXPECT_EQ(DrawsFromRuntime(7), reseeded) << "InitState and the seed option start the same sequence";
    EXPECT_NE(DrawsFromRuntime(0), DrawsFromRuntime(0)) << "seed 0 comes from the clock";
}

TEST_F(RandomTest, IntegerRangesExcludeTheirMaximum) {
    struct Case {
        int min;
        int max;
        std::set<int> expected;  // every value the range can give (empty: only check bounds)
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 6, {5}},
        {4, 4, {4}},
        {9, 2, {9}},
        {INT_MIN, INT_MAX, {}},
        {INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = Random::Range(c.min, c.max);
            // The half-open check makes sense only for min < max. For 4..4 and 9..2 the expected
            // set alone demands that min comes back.
            if (c.min < c.max) {
                ASSERT_GE(value, c.min);
                ASSERT_LT(value, c.max);
            }
            seen.insert(value);
        }
        if (!c.expected.empty()) {
            EXPECT_EQ(seen, c.expected);
        } else {
            // The width of INT_MIN..INT_MAX does not fit an int, so this case catches overflow in
            // the range arithmetic. Among about four billion values, 2000 draws hardly ever
            // repeat.
            EXPECT_GT(seen.size(), 1900u);
            EXPECT_LT(*seen.begin(), -1000000000);
            EXPECT_GT(*seen.rbegin(), 1000000000);
        }
    }
}

TEST_F(RandomTest, IntegerRangesAreEven) {
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[Random::Range(0, 6)];
    // 60000 draws over six values average 10000 each with a standard deviation near 91, so 500
    // leaves room for chance but not for a real bias.
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
}

TEST_F(RandomTest, FloatRangesIncludeBothEndsAndSwapReversedBounds) {
    struct Case {
        float a;
        float b;
        float low;
        float high;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, 1.0f},
        {-2.5f, 2.5f, -2.5f, 2.5f},
        {5.0f, 2.0f, 2.0f, 5.0f},
        {3.0f, 3.0f, 3.0f, 3.0f},
        {-3.4e38f, 3.4e38f, -3.4e38f, 3.4e38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        // Starting each extreme at the opposite bound makes the first draw replace it.
        float seenLow = c.high;
        float seenHigh = c.low;
        for (int i = 0; i < 20000; ++i) {
            float value = Random::Range(c.a, c.b);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            seenLow = std::min(seenLow, value);
            seenHigh = std::max(seenHigh, value);
        }
        // For 0..1 the tolerance is 0.001, and about 20 of the 20000 draws should fall that close
        // to each end.
        const float tolerance = (c.high - c.low) * 0.001f;
        EXPECT_LE(seenLow, c.low + tolerance);
        EXPECT_GE(seenHigh, c.high - tolerance);
    }
}

TEST_F(RandomTest, PointsInAndOnTheUnitShapes) {
    Vector3 sum(0.0f);
    float longest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        Vector2 inCircle = Random::InsideUnitCircle();
        Vector3 inSphere = Random::InsideUnitSphere();
        Vector3 onSphere = Random::OnUnitSphere();
        ASSERT_LE(glm::length(inCircle), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(inSphere), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
        longest = std::max(longest, glm::length(inSphere));
        sum += onSphere + inSphere + Vector3(inCircle, 0.0f);
    }
    EXPECT_LT(glm::length(sum / 20000.0f), 0.05f) << "no direction is favoured";
    // Only about 3% of a sphere's volume lies beyond radius 0.99 (1 - 0.99 cubed), still some 600
    // of 20000 even draws.
    EXPECT_GT(longest, 0.99f) << "the whole sphere is used, not only its core";
}

}  // namespace
