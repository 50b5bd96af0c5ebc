/*
 * Flies a coin along circular arcs in the z = 0 plane and checks its path, its end and its hiding.
 * The fixture owns one coin with a 0.3 second flight, and the tests start it directly or through
 * its test trigger. The table test samples each frame with the recording helper and reuses the
 * same coin, so each new flight also has to show it again.
 */
#include "core/MoveInArc.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

using namespace Engine;
using Glimmora::MoveInArc;
using Glimmora::Testing::EngineTest;

namespace {

class MoveInArcTest : public EngineTest {
protected:
    MoveInArcTest() {
        coin = GameObject::Create("Coin")->AddComponent<MoveInArc>();
        coin->duration = 0.3f;
    }
    Transform* CoinTransform() const { return coin->GetTransform(); }

    /// Every position of one flight, frame by frame, until the coin is hidden.
    std::vector<Vector3> Fly(Vector3 from, Vector3 to) {
        std::vector<Vector3> path;
        coin->DoArcMovement(from, to);
        // Recorded before any step, so the first sample shows that the call itself places the coin
        // at the start.
        path.push_back(CoinTransform()->Position());
        // The limit of 120 frames, two seconds, ends the loop even if the coin is never hidden.
        for (int frame = 0; frame < 120 && coin->GetGameObject()->ActiveSelf(); ++frame) {
            runtime->Step(1.0 / 60.0);
            path.push_back(CoinTransform()->Position());
        }
        return path;
    }

    MoveInArc* coin = nullptr;
};

TEST_F(MoveInArcTest, TheFlightKeepsToItsCircleOnTheSideTheRadiusChooses) {
    struct Case {
        const char* name;
        Vector3 end;
        float radius;
        Vector2 centre;
        float circle;  // radius of the circle flown
        float side;    // +1: bulges to +y, -1: to -y
    };
    // For a chord of 12, half of it (6) exceeds the radius 5, so the circle grows to radius 6
    // about the midpoint. For a chord of 6, the centre lies sqrt(25 - 9) = 4 from the chord, and
    // the arc rises 5 - 4 = 1 above it.
    const std::vector<Case> cases = {
        {"a chord longer than the diameter flies a half circle about the midpoint", {12.0f, 0.0f, 0.0f}, 5.0f, {6.0f, 0.0f}, 6.0f, 1.0f},
        {"the negative radius takes the other half", {12.0f, 0.0f, 0.0f}, -5.0f, {6.0f, 0.0f}, 6.0f, -1.0f},
        {"a short chord flies the short arc", {6.0f, 0.0f, 0.0f}, 5.0f, {3.0f, -4.0f}, 5.0f, 1.0f},
        {"bent the other way", {6.0f, 0.0f, 0.0f}, -5.0f, {3.0f, 4.0f}, 5.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        coin->radius = c.radius;
        std::vector<Vector3> path = Fly({0.0f, 0.0f, 7.0f}, c.end);
        // 0.3 seconds is about 18 steps, plus the sample taken at the start.
        ASSERT_GE(path.size(), 18u);
        EXPECT_LE(path.size(), 21u) << "about 0.3 seconds";
        float furthest = 0.0f;
        // The last sample is left out here because it is compared exactly with the end below.
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const Vector3& p = path[i];
            EXPECT_NEAR(glm::distance(Vector2(p), c.centre), c.circle, 1e-3f);
            EXPECT_EQ(p.z, 0.0f);
            EXPECT_GE(p.y * c.side, -1e-3f);
            furthest = std::max(furthest, p.y * c.side);
        }
        EXPECT_GT(furthest, 0.9f);
        EXPECT_EQ(path.back(), Vector3(c.end.x, c.end.y, 0.0f));
        EXPECT_FALSE(coin->GetGameObject()->ActiveSelf()) << "hidden at the end";
    }
}

TEST_F(MoveInArcTest, AFlightToWhereItStartsEndsAtOnce) {
    // The points differ only in z, which the flight ignores, so the distance is zero and the coin
    // is hidden without a single step.
    std::vector<Vector3> path = Fly({2.0f, 3.0f, 4.0f}, {2.0f, 3.0f, 1.0f});
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path.front(), Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
}

TEST_F(MoveInArcTest, TheTestTriggerFliesOnceFromTheStartPositionToTheTarget) {
    CoinTransform()->SetPosition({1.0f, 1.0f, 0.0f});
    // The start position is taken in this step, so the coin has to be placed before it.
    runtime->Step();  // start: remembers (1, 1)
    Transform* goal = GameObject::Create("Goal")->GetTransform();
    goal->SetPosition({9.0f, 1.0f, 0.0f});
    coin->target = goal;
    coin->testArc = true;
    Frames(1);
    EXPECT_FALSE(coin->testArc);
    EXPECT_TRUE(coin->GetGameObject()->ActiveSelf());
    Frames(30);
    EXPECT_EQ(CoinTransform()->Position(), Vector3(9.0f, 1.0f, 0.0f));
    EXPECT_FALSE(coin->GetGameObject()->ActiveSelf());
}

TEST_F(MoveInArcTest, ANewFlightReplacesOneUnderWay) {
    coin->DoArcMovement({0.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 0.0f});
    Frames(5);
    coin->DoArcMovement({0.0f, 0.0f, 0.0f}, {0.0f, 12.0f, 0.0f});
    // Both flights would be over within these 40 frames.
    Frames(40);
    EXPECT_EQ(CoinTransform()->Position(), Vector3(0.0f, 12.0f, 0.0f)) << "the first flight no longer pulls it";
}

}  // namespace
