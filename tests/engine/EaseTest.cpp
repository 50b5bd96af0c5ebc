/*
 * Holds EaseAt to numbers that do not come from it. One table gives each listed curve its value at
 * half way and serves the tests of the ends, the midpoint and the clamping. The in-out curves get
 * a second table, read inside each half, because their midpoints are all 0.5. A last test ties the
 * in and out curve of a family to each other instead of to fixed numbers.
 */
#include "engine/Ease.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Ease;
using Engine::EaseAt;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;  // worked out by hand from each curve's formula
};

// The in and out values of a family add up to 1, because out(t) = 1 - in(1 - t) and 1/2 is its own
// mirror. InBack shows the arithmetic: 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975, so OutBack
// is 1.0876975. A curve without a row here gets no check of its ends or of clamping.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},        {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},             {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},          {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},         {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},        {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},          {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.1339746f},        {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},       {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},  {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},     {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroPassesItsMidpointAndEndsAtOne) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared almost exactly, so a bare formula may not do: 2^(10 t - 10) gives
        // 1/1024 at 0, not 0.
        EXPECT_FLOAT_EQ(EaseAt(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseAt(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_FLOAT_EQ(EaseAt(c.ease, 1.0f), 1.0f);
    }
}

TEST(EaseTest, ProgressOutsideTheTweenIsClampedForEveryCurve) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Unclamped, t^2 would give 0.25 at -0.5 and 2.25 at 1.5.
        EXPECT_FLOAT_EQ(EaseAt(c.ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(EaseAt(c.ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, InOutCurvesFollowTheirFormulaInsideEachHalf) {
    // 0, 1/2 and 1 are the same for every symmetric curve; a quarter into each half tells them apart.
    struct Case {
        Ease ease;
        const char* name;
        float atQuarter;        // the first half's formula at 1/4
        float atThreeQuarters;  // the second half's formula at 3/4
    };
    const Case cases[] = {
        {Ease::InOutSine, "InOutSine", 0.1464466f, 0.8535534f},        // (1 - cos(pi t)) / 2
        {Ease::InOutQuad, "InOutQuad", 0.125f, 0.875f},                // 2 t^2
        {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.9375f},            // 4 t^3
        {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.96875f},          // 8 t^4
        {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.984375f},        // 16 t^5
        {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.984375f},          // 2^(20 t - 10) / 2
        {Ease::InOutCirc, "InOutCirc", 0.0669873f, 0.9330127f},        // (1 - sqrt(1 - 4 t^2)) / 2
        {Ease::InOutBack, "InOutBack", -0.0996818f, 1.0996818f},       // overshoot 1.70158 * 1.525
        {Ease::InOutElastic, "InOutElastic", 0.0119694f, 0.9880306f},  // period 2 pi / 4.5
        {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.8828125f},    // (1 - bounce(1 - 2 t)) / 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rows traced: InOutBack is 0.5^2 * (3.5949095 * 0.5 - 2.5949095) / 2 = -0.0996818,
        // and InOutBounce takes OutBounce's 0.765625 at 1/2, so (1 - 0.765625) / 2 = 0.1171875.
        EXPECT_NEAR(EaseAt(c.ease, 0.25f), c.atQuarter, 1e-5f);
        EXPECT_NEAR(EaseAt(c.ease, 0.75f), c.atThreeQuarters, 1e-5f);
    }
}

TEST(EaseTest, InAndOutCurvesMirrorEachOther) {
    // out(t) = 1 - in(1 - t) for every family: a wrong sign in one half shows here.
    const std::vector<std::pair<Ease, Ease>> pairs = {
        {Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},       {Ease::InCubic, Ease::OutCubic},
        {Ease::InQuart, Ease::OutQuart}, {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},       {Ease::InElastic, Ease::OutElastic},
        {Ease::InBounce, Ease::OutBounce},
    };
    for (auto [in, out] : pairs) {
        // The samples mirror one another, so each curve is read at all four. OutQuad at 0.3 is 1 -
        // 0.7^2 = 0.51, and InQuad at 0.7 is 0.49. The tolerance leaves room for the rounding in 1
        // - t.
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) EXPECT_NEAR(EaseAt(out, t), 1.0f - EaseAt(in, 1.0f - t), 1e-4f);
    }
}

}  // namespace
