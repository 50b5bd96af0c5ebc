/*
 * Checks a keyframe curve in three respects: the value it gives for a time, the order it keeps its
 * keys in, and its JSON form. Evaluation relies on the keys being sorted with one key per time, so
 * the second test covers the ways keys get in, one by one or as a whole list. The JSON test reads
 * curves back and evaluates them, which shows that the same ordering holds for keys that come from
 * text.
 */
#include "engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Engine;

namespace {

TEST(AnimationCurveTest, EvaluatesAtKeysBetweenThemAndOutside) {
    const float inf = std::numeric_limits<float>::infinity();
    // The slope of 2 is per second and the segment lasts 2 seconds, so halfway it adds 0.125 x 2 x
    // 2 = 0.5. Without the length of the segment it would be 0.25.
    const AnimationCurve hermite({Keyframe{0.0f, 0.0f, 0.0f, 2.0f}, Keyframe{2.0f, 0.0f, 0.0f, 0.0f}});
    const AnimationCurve threeKeys({Keyframe{0.0f, 1.0f, 0.0f, 0.0f}, Keyframe{1.0f, 3.0f, 0.0f, 0.0f},
                                    Keyframe{3.0f, -1.0f, 0.0f, 0.0f}});
    // An infinite tangent turns the segment into a step: the value stays 1 up to the next key and
    // is 5 exactly on it.
    const AnimationCurve stepped({Keyframe{0.0f, 1.0f, 0.0f, inf}, Keyframe{1.0f, 5.0f, 0.0f, 0.0f}});
    // The curve is held by reference, so each one needs a name and has to outlive the table.
    struct Case {
        const char* what;
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 2.0f, 0.7f);
    const AnimationCurve empty;
    const AnimationCurve single({Keyframe{4.0f, 9.0f, 1.0f, 1.0f}});
    // Flat tangents ease by 3u² - 2u³. At 1.5 the third curve is a quarter into its second
    // segment, so u = 0.25 gives 0.15625 and the value is 3 - 4 x 0.15625 = 2.375.
    const Case cases[] = {
        {"linear at start", linear, 1.0f, 10.0f},
        {"linear midpoint", linear, 2.0f, 15.0f},
        {"linear quarter", linear, 1.5f, 12.5f},
        {"linear at end", linear, 3.0f, 20.0f},
        {"linear before", linear, -5.0f, 10.0f},
        {"linear after", linear, 9.0f, 20.0f},
        {"ease midpoint", ease, 0.5f, 0.5f},
        {"ease quarter", ease, 0.25f, 0.15625f},
        {"ease three quarters", ease, 0.75f, 0.84375f},
        {"constant", constant, 1.3f, 0.7f},
        {"tangents are per second", hermite, 1.0f, 0.5f},
        {"three keys at middle key", threeKeys, 1.0f, 3.0f},
        {"three keys first segment", threeKeys, 0.5f, 2.0f},
        {"three keys second segment", threeKeys, 2.0f, 1.0f},
        {"three keys second quarter", threeKeys, 1.5f, 2.375f},
        {"step holds", stepped, 0.99f, 1.0f},
        {"step lands", stepped, 1.0f, 5.0f},
        {"no keys", empty, 1.0f, 0.0f},
        {"one key", single, -1.0f, 9.0f},
        {"one key after", single, 10.0f, 9.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.expected) << c.what;
    EXPECT_FLOAT_EQ(linear.Evaluate(std::nanf("")), 10.0f) << "NaN time reads the first key, never NaN";
}

// AddKey returns the position the key lands on, or -1 when it is refused. Time 0 goes in front of
// time 2 and so also returns 0.
TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 3);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1) << "one key per time";
    EXPECT_EQ(curve.AddKey(std::nanf(""), 1.0f), -1);
    ASSERT_EQ(curve.Length(), 4);
    for (int i = 0; i < curve.Length(); ++i) EXPECT_FLOAT_EQ(curve.Keys()[static_cast<size_t>(i)].value, i * 10.0f);
    curve.RemoveKey(1);
    // Position 7 doesn't exist, and removing it must change nothing.
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f) << "eased between 0 and 20, flat tangents";

    // The constructor sorts the keys and drops repeated times, so four keys become three.
    AnimationCurve unsorted({Keyframe{2.0f, 2.0f}, Keyframe{0.0f, 0.0f}, Keyframe{1.0f, 1.0f}, Keyframe{1.0f, 7.0f}});
    ASSERT_EQ(unsorted.Length(), 3);
    EXPECT_FLOAT_EQ(unsorted.Keys()[1].value, 1.0f) << "of equal times the first is kept";
}

TEST(AnimationCurveTest, ReadsAndWritesJson) {
    const AnimationCurve curve({Keyframe{0.0f, 1.0f, 0.0f, 0.5f}, Keyframe{2.0f, 3.0f, 0.5f, 0.0f}});
    EXPECT_EQ(ToJson(curve), R"({"keys":[{"time":0.0,"value":1.0,"inTangent":0.0,"outTangent":0.5},)"
                             R"({"time":2.0,"value":3.0,"inTangent":0.5,"outTangent":0.0}]})");
    auto read = FromJson<AnimationCurve>(ToJson(curve));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Length(), 2);
    EXPECT_FLOAT_EQ(read->Evaluate(1.0f), curve.Evaluate(1.0f));

    // The keys are out of order, one has an unknown field and neither has tangents. Halfway
    // between 2 and 4 the flat curve gives 3.
    auto authored = FromJson<AnimationCurve>(R"({"keys":[{"time":1,"value":4},{"time":0,"value":2,"extra":1}]})");
    ASSERT_TRUE(authored.has_value());
    EXPECT_FLOAT_EQ(authored->Evaluate(0.0f), 2.0f) << "sorted on reading, missing tangents are 0";
    EXPECT_FLOAT_EQ(authored->Evaluate(0.5f), 3.0f);
    // An object without keys reads as an empty curve and not as a failure.
    EXPECT_EQ(FromJson<AnimationCurve>("{}")->Length(), 0);

    JsonError error;
    // One value of the wrong type fails the whole read, and the reason is put in the error.
    EXPECT_FALSE(FromJson<AnimationCurve>(R"({"keys":[{"time":"soon"}]})", &error).has_value());
    EXPECT_FALSE(error.message.empty());
    EXPECT_FALSE(FromJson<AnimationCurve>(R"([1])").has_value());
}

}  // namespace
