/*
 * Makes tweens, steps the runtime by fixed frame lengths and checks what was written, which
 * callbacks ran and whether the handle still counts as active. Value tweens read and write locals
 * through lambdas that hold them by reference, while transform tweens are checked through the
 * Transform they act on. Tests that need something to happen inside a frame put it in a Driver,
 * whose Update runs before that frame's tween phase. Most expected numbers are plain fractions of
 * a one-second tween, so the tests set a linear ease where a midpoint is compared.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;

namespace {

/// Runs one piece of work in its first Update, so the test can act in the middle of a frame.
class Driver : public Component {
public:
    std::function<void()> once;
    void Update() override {
        // An empty function means there is nothing to do, which is the state in frames before and
        // after the work.
        if (!once) return;
        // The work is moved out and the member cleared before the call, so work that sets `once`
        // again is kept for the next Update. The explicit clearing is needed because a moved-from
        // std::function may still hold something.
        auto work = std::move(once);
        once = nullptr;
        work();
    }
};

/// A value with an object behind it, for value tweens.
class Gauge : public Component {
public:
    float Level() const { return level; }
    void SetLevel(float value) {
        level = value;
        ++writes;
    }
    float level = 0.0f;
    // Counts calls of SetLevel only; tests that assign `level` directly leave it unchanged.
    int writes = 0;
};

// Compares component by component, so a failure names the axis. A tolerance of 0 demands the exact
// value, which tests use for end values.
void ExpectVector(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public EngineTest {
protected:
    // A null parent is passed on as null, so the same helper makes objects with and without a
    // parent.
    Transform* MakeTransform(const char* name = "Tweened", Transform* parent = nullptr) {
        return GameObject::Create(name, parent ? parent->GetGameObject() : nullptr)->GetTransform();
    }
    /// Steps in quarter seconds, which add up exactly in floating point.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / 0.25 + 0.5), 0.25); }
};

// ---- transforms --------------------------------------------------------------------------------------------

struct TransformCase {
    const char* name;
    // May be empty; otherwise it runs before the tween is made, so the tween starts from the
    // prepared pose.
    std::function<void(Transform*)> prepare;
    // Returns the handle so that the loop can set the ease for the row.
    std::function<Tween(Transform*)> make;
    std::function<Vector3(const Transform*)> read;
    // Seconds after the tween was made, in whole quarters because Seconds steps by them.
    double at;
    Vector3 expected;
};

// The first row shows the change of space: the parent stands at x 10, so the child starts at world
// 10, is at world 15 half way to 20, and that is local 5. The single-axis rows also check that the
// other two components keep their prepared values. A relative target is added to the start: 5 + 1
// ends at 6, and 5 - 2 at 3.
TEST_F(TweenTest, TransformTweensWriteTheirOwnValueInTheirOwnSpace) {
    auto local = [](const Transform* t) { return t->LocalPosition(); };
    auto scale = [](const Transform* t) { return t->LocalScale(); };
    const std::vector<TransformCase> cases = {
        {"world move under a moved parent", [](Transform* t) { t->Parent()->SetPosition({10, 0, 0}); },
         [](Transform* t) { return Tweens::Move(t, {20, 0, 0}, 1.0f); }, local, 0.5, {5, 0, 0}},
        {"local move", nullptr, [](Transform* t) { return Tweens::LocalMove(t, {2, 4, 6}, 1.0f); }, local, 0.5,
         {1, 2, 3}},
        {"one world axis leaves the others", [](Transform* t) { t->SetLocalPosition({1, 2, 3}); },
         [](Transform* t) { return Tweens::MoveY(t, 4.0f, 1.0f); }, local, 0.5, {1, 3, 3}},
        {"one local axis", [](Transform* t) { t->SetLocalPosition({1, 2, 3}); },
         [](Transform* t) { return Tweens::LocalMoveZ(t, 5.0f, 1.0f); }, local, 1.0, {1, 2, 5}},
        {"uniform scale", nullptr, [](Transform* t) { return Tweens::Scale(t, 3.0f, 1.0f); }, scale, 0.5, {2, 2, 2}},
        {"relative move", [](Transform* t) { t->SetLocalPosition({5, 0, 0}); },
         [](Transform* t) { return Tweens::LocalMove(t, {1, 0, 0}, 1.0f).SetRelative(); }, local, 1.0, {6, 0, 0}},
        {"relative axis move", [](Transform* t) { t->SetLocalPosition({5, 1, 0}); },
         [](Transform* t) { return Tweens::LocalMoveX(t, -2.0f, 1.0f).SetRelative(); }, local, 1.0, {3, 1, 0}},
    };
    for (const TransformCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = MakeTransform("Parent");
        Transform* t = MakeTransform("Child", parent);
        if (c.prepare) c.prepare(t);
        // The ease is set on the returned handle before a frame has run, so it holds for the whole
        // tween.
        c.make(t).SetEase(Ease::Linear);
        Seconds(c.at);
        ExpectVector(c.read(t), c.expected);
        // Rows that read at 0.5 leave a tween half done here. Destroying the parent and running
        // one more frame clears the objects away before the next row.
        Destroy(parent->GetGameObject());
        Frames(1);
    }
}

TEST_F(TweenTest, DefaultEaseSlowsDownTowardsTheEnd) {
    Transform* t = MakeTransform();
    Tweens::LocalMoveX(t, 1.0f, 1.0f);
    Seconds(0.5);
    // 1 - (1 - 0.5)² = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(t->LocalPosition().x, 0.75f, 1e-4f);  // out-quad
}

struct RotationCase {
    const char* name;
    Vector3 startEuler;
    Vector3 to;
    RotateMode mode;
    double at;  // of a one-second tween
    Vector3 expectedEuler;
};

// Fast from 350 to 10 turns +20, so half way is 360, the same as 0. FastBeyond360 takes the
// numbers as they are: from 350 to 10 is -340, half way is 350 - 170 = 180, and a quarter of 720
// is 180 as well. The axis-add modes treat the vector as a turn on top of the start: 30 + 45 = 75,
// and a zero turn stays at 30.
TEST_F(TweenTest, RotationModesTakeTheirOwnWay) {
    const std::vector<RotationCase> cases = {
        {"fast takes the short way through zero", {0, 350, 0}, {0, 10, 0}, RotateMode::Fast, 0.5, {0, 0, 0}},
        {"fast from 20 to -20 passes zero", {0, 0, 20}, {0, 0, -20}, RotateMode::Fast, 0.5, {0, 0, 0}},
        {"beyond 360 turns as far as asked", {0, 0, 0}, {0, 720, 0}, RotateMode::FastBeyond360, 0.25, {0, 180, 0}},
        {"beyond 360 goes the long way", {0, 350, 0}, {0, 10, 0}, RotateMode::FastBeyond360, 0.5, {0, 180, 0}},
        {"local axis add adds to the start", {0, 30, 0}, {0, 90, 0}, RotateMode::LocalAxisAdd, 0.5, {0, 75, 0}},
        {"world axis add adds to the start", {0, 30, 0}, {0, 0, 0}, RotateMode::WorldAxisAdd, 1.0, {0, 30, 0}},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = MakeTransform();
        t->SetLocalEulerAngles(c.startEuler);
        Tweens::Rotate(t, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
        Seconds(c.at);
        // Compares the angle between the two rotations and not their Euler angles, because one
        // rotation can be written as several Euler triples, such as 0 and 360.
        EXPECT_NEAR(Rotations::Angle(t->Rotation(), Rotations::Euler(c.expectedEuler)), 0.0f, 0.05f);
        Destroy(t->GetGameObject());
        Frames(1);
    }
}

TEST_F(TweenTest, WorldRotationUnderATurnedParentWritesTheMatchingLocalRotation) {
    Transform* parent = MakeTransform("Parent");
    parent->SetEulerAngles({0, 45, 0});
    Transform* t = MakeTransform("Child", parent);
    // World 90 under a parent turned by 45 leaves 45 for the child's local rotation.
    Tweens::Rotate(t, {0, 90, 0}, 1.0f);
    Seconds(1.0);
    EXPECT_NEAR(Rotations::Angle(t->LocalRotation(), Rotations::Euler(0, 45, 0)), 0.0f, 0.05f);
    // Made only after the first tween has run its full second, so the two never write the same
    // rotation. Local zero then means the child faces as its parent does, at world 45.
    Tweens::LocalRotate(t, {0, 0, 0}, 1.0f);
    Seconds(1.0);
    EXPECT_NEAR(Rotations::Angle(t->Rotation(), Rotations::Euler(0, 45, 0)), 0.0f, 0.05f);
}

// The expected values fit a swing that shrinks with the time left: a quarter in, the scale is 1 +
// 1 × 0.75 = 1.75, and at three quarters it is 1 - 1 × 0.25 = 0.75.
TEST_F(TweenTest, PunchesSwingOutBackBeyondTheStartAndEndWhereTheyStarted) {
    Transform* t = MakeTransform();
    t->SetLocalScale({1, 1, 1});
    // Two swings over one second: out at a quarter, beyond the start at three quarters, home at the end.
    Tween punch = Tweens::PunchScale(t, {1, 1, 1}, 1.0f, 2, 1.0f);
    Seconds(0.25);
    ExpectVector(t->LocalScale(), {1.75f, 1.75f, 1.75f});
    Seconds(0.5);
    ExpectVector(t->LocalScale(), {0.75f, 0.75f, 0.75f});
    Seconds(0.25);
    // Zero tolerance: the punch must put back the exact start value, or repeated punches would let
    // the object drift.
    ExpectVector(t->LocalScale(), {1, 1, 1}, 0.0f);
    EXPECT_FALSE(punch.IsActive());

    // Without elasticity the swing back stops at the start.
    Tweens::PunchPosition(t, {0, 2, 0}, 1.0f, 2, 0.0f);
    Seconds(0.75);
    // With full elasticity this moment would show the swing to the other side, as the scale did
    // above.
    ExpectVector(t->LocalPosition(), {0, 0, 0});

    // Lets the position punch finish its last quarter before the rotation is prepared.
    Seconds(0.25);
    t->SetLocalEulerAngles({0, 0, 10});
    Tweens::PunchRotation(t, {0, 0, 20}, 1.0f, 2, 1.0f);
    Seconds(0.25);
    // The start of 10 plus 20 × 0.75 gives 25, the same shape as for the scale.
    EXPECT_NEAR(Rotations::Angle(t->LocalRotation(), Rotations::Euler(0, 0, 25)), 0.0f, 0.05f);
    Seconds(0.75);
    EXPECT_NEAR(Rotations::Angle(t->LocalRotation(), Rotations::Euler(0, 0, 10)), 0.0f, 0.01f);
}

// ---- values, loops, delays, time ------------------------------------------------------------------------

TEST_F(TweenTest, ValueTweensOfEveryKindReachTheirEnd) {
    float f = 1.0f;
    Vector2 v2{0, 0};
    Vector3 v3{0, 0, 0};
    Color c = Color::Black();
    Tweens::To([&] { return f; }, [&](float v) { f = v; }, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(2, 4, 6), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(f, 2.0f, 1e-5f);
    EXPECT_NEAR(v2.y, 2.0f, 1e-5f);
    ExpectVector(v3, {1, 2, 3});
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    // Alpha runs downwards, from 1 in black to 0, so half way is again 0.5.
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    Seconds(0.5);
    // Compared exactly: at the end the target value itself is written, without rounding left over
    // from the steps.
    EXPECT_EQ(f, 3.0f);
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0));
}

TEST_F(TweenTest, PropertyTweenUsesTheObjectsGetterAndSetter) {
    auto* gauge = GameObject::Create("Gauge")->AddComponent<Gauge>();
    // Set on the field, not through the setter. The tween has to pick this up through Level, so
    // half way from 2 to 4 is 3.
    gauge->level = 2.0f;
    Tweens::To(gauge, &Gauge::Level, &Gauge::SetLevel, 4.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(gauge->level, 3.0f, 1e-5f);
}

struct LoopCase {
    const char* name;
    // -1 repeats without end.
    int loops;
    LoopType type;
    // Times must ascend, since the loop steps from one to the next, and must be multiples of 0.25.
    std::vector<std::pair<double, float>> valueAt;  // seconds since the start, value of a 0 -> 1 linear one-second tween
    double endsAt;                                  // < 0: still running at the last time
};

// A backward yoyo pass counts down from 1: at 1.25 the second pass is a quarter in, which gives
// 0.75. Two passes therefore end at 0 and three at 1. Incremental starts each pass where the last
// one ended, so 1.5 s gives 1 + 0.5. For the endless rows only the current pass matters: 11.25 s
// is a quarter into the twelfth pass, which runs backwards, so 0.75.
TEST_F(TweenTest, LoopsRestartReverseOrAddUp) {
    const std::vector<LoopCase> cases = {
        {"restart twice", 2, LoopType::Restart, {{0.5, 0.5f}, {1.5, 0.5f}, {2.0, 1.0f}}, 2.0},
        {"yoyo twice ends at the start", 2, LoopType::Yoyo, {{0.5, 0.5f}, {1.25, 0.75f}, {2.0, 0.0f}}, 2.0},
        {"yoyo three times ends at the end", 3, LoopType::Yoyo, {{1.75, 0.25f}, {2.5, 0.5f}, {3.0, 1.0f}}, 3.0},
        {"incremental adds each pass", 3, LoopType::Incremental, {{1.5, 1.5f}, {2.5, 2.5f}, {3.0, 3.0f}}, 3.0},
        {"endless restart", -1, LoopType::Restart, {{10.25, 0.25f}}, -1.0},
        {"endless yoyo", -1, LoopType::Yoyo, {{11.25, 0.75f}}, -1.0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int completions = 0;
        Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completions; });
        double now = 0.0;
        for (auto [at, expected] : c.valueAt) {
            // The runtime keeps its state between samples, so only the difference to the previous
            // time is stepped.
            Seconds(at - now);
            now = at;
            EXPECT_NEAR(value, expected, 1e-5f) << "at " << at;
        }
        // Rows with an end have reached it at their last sample, so the handle is already inactive
        // there.
        EXPECT_EQ(tween.IsActive(), c.endsAt < 0.0);
        // OnComplete belongs to the whole tween: three passes still give one call, and an endless
        // tween gives none.
        EXPECT_EQ(completions, c.endsAt < 0.0 ? 0 : 1);
        // Stops the endless rows before `value` and `completions` go out of scope, because the
        // lambdas refer to them.
        tween.Kill();
    }
}

TEST_F(TweenTest, DelayUsesTheRestOfItsFrameAndStartValuesAreReadWhenItEnds) {
    float value = 0.0f;
    std::vector<std::string> calls;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.3f)
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // 0.25 s of the 0.3 s delay has passed, so neither a callback nor a write may have happened
    // yet.
    Frames(1, 0.25);
    value = 0.5f;  // changed during the delay: the tween starts from here
    EXPECT_TRUE(calls.empty());
    Frames(1, 0.25);  // 0.2 s past the delay
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // The second frame reaches 0.5 s and spends the 0.2 s beyond the delay on the tween. From 0.5
    // to 1 that gives 0.5 + 0.5 × 0.2 = 0.6. Starting only in the next frame would leave 0.5, and
    // a start value read at creation would give 0.2.
    EXPECT_NEAR(value, 0.5f + 0.5f * 0.2f, 1e-5f);
    Frames(3, 0.25);  // 0.95 s past the delay
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // Now 1.2 s past the delay, beyond the one-second duration: the tween completes and stops at
    // exactly 1.
    Frames(1, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, GameTimeTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    float game = 0.0f;
    float real = 0.0f;
    bool called = false;
    bool calledUnscaled = false;
    Tweens::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts a tween on unscaled time.
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::DelayedCall(0.4f, [&] { called = true; });
    Tweens::DelayedCall(0.4f, [&] { calledUnscaled = true; }).SetUpdate(true);
    Time::SetTimeScale(0.5f);
    // Half a real second at scale 0.5 is 0.25 s of game time. The unscaled call at 0.4 s is due by
    // then, the scaled one is not.
    Seconds(0.5);
    EXPECT_NEAR(game, 0.25f, 1e-5f);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(calledUnscaled);
    Time::SetTimeScale(0.0f);
    // At scale 0 game time stands still, while the unscaled tween runs on to its end.
    Seconds(0.5);
    EXPECT_NEAR(game, 0.25f, 1e-5f);
    EXPECT_EQ(real, 1.0f);
    Time::SetTimeScale(1.0f);
    // Game time goes from 0.25 to 0.5 s and passes the 0.4 s of the scaled call.
    Seconds(0.25);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndInTheFrameItWasMade) {
    Transform* t = MakeTransform();
    auto* driver = t->GetGameObject()->AddComponent<Driver>();
    int completions = 0;
    // Making the tween inside Update puts it ahead of the tween phase of that same frame, which
    // must then already finish it.
    driver->once = [&] { Tweens::Scale(t, 2.0f, 0.0f).OnComplete([&] { ++completions; }); };
    Frames(1);
    ExpectVector(t->LocalScale(), {2, 2, 2}, 0.0f);
    EXPECT_EQ(completions, 1);
    // Further frames must not complete it a second time.
    Frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksComeInOrderAndOnceEach) {
    std::vector<std::string> calls;
    float value = 0.0f;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); });
    Seconds(1.0);
    // The half second takes two frames, so there are two updates, and the last one comes before
    // the completion. The two frames after that add nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete"}));
}

TEST_F(TweenTest, ErrorRaisedInACallbackIsLoggedAndTheOthersCarryOn) {
    // Must exist before the frames run, so that it sees the message.
    LogCapture log;
    float a = 0.0f;
    float b = 0.0f;
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.25f).OnComplete([] {
        throw std::runtime_error("boom");
    });
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f);
    // The first frame completes `a` and raises the error; the second can finish `b` only if the
    // error did not leave the tween phase.
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("Tween callback: boom"));
    // The end value is there although the callback threw.
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenTest, PausedTweensHoldUntilPlayed) {
    float value = 0.0f;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.25);
    tween.Pause();
    // A paused tween is still active: it has not ended and can be resumed, it just isn't playing.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    Seconds(1.0);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    tween.Play();
    Seconds(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    // Elapsed counts played time only: 0.25 + 0.5, without the second spent paused.
    EXPECT_NEAR(tween.Elapsed(), 0.75f, 1e-5f);
}

// ---- ending -----------------------------------------------------------------------------------------------

TEST_F(TweenTest, KillStopsWritingAndCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> end;
        // A negative value marks the row whose tween must not write again after its end.
        float expected;
        int completions;
    };
    const std::vector<Case> cases = {
        {"kill", [](Tween& t) { t.Kill(); }, -1.0f, 0},
        {"kill completing", [](Tween& t) { t.Kill(true); }, 1.0f, 1},
        {"complete", [](Tween& t) { t.Complete(); }, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int completions = 0;
        Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                          .OnComplete([&] { ++completions; });
        Seconds(0.5);
        c.end(tween);
        // Ending takes effect in the call itself, with no frame in between.
        EXPECT_FALSE(tween.IsActive());
        // -1 lies outside the tween's range of 0 to 1, so a later write would show.
        if (c.expected < 0.0f) value = -1.0f;  // a killed tween must not overwrite this
        Seconds(1.0);
        EXPECT_EQ(value, c.expected < 0.0f ? -1.0f : c.expected);
        EXPECT_EQ(completions, c.completions);
        tween.Complete();  // on an ended tween: nothing
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentPass) {
    float value = 0.0f;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Yoyo);
    Seconds(1.5);
    tween.Complete();
    // At 1.5 s the second yoyo pass is running back towards 0, so its end is 0 and not the target
    // 1.
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillFromItsOwnCallbackStopsAtOnce) {
    float value = 0.0f;
    int updates = 0;
    // Declared before the tween is made because the callback refers to the handle. It is assigned
    // long before the first update, as no frame runs in between.
    Tween tween;
    tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 2) tween.Kill();
    });
    Seconds(1.0);
    EXPECT_EQ(updates, 2);
    // Killed at the second update, half way through, so the end value is never written.
    EXPECT_LT(value, 1.0f);
}

TEST_F(TweenTest, TweenOfADestroyedTargetNeverWritesOrCallsAgain) {
    Transform* t = MakeTransform();
    auto* driver = t->GetGameObject()->AddComponent<Driver>();
    int calls = 0;
    Tween tween = Tweens::LocalMove(t, {1, 0, 0}, 1.0f)
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; });
    Seconds(0.25);
    // Taken after the first frame, when updates have been counted, to compare with later counts.
    int callsBefore = calls;
    // Destroyed in the middle of a frame: the tween phase of that same frame must not touch it. Under the
    // address sanitizer a write after the end-of-frame free would also fail loudly.
    driver->once = [&] { Destroy(t->GetGameObject()); };
    // The object is gone after this frame, so `t` and `driver` must not be used from here on.
    Frames(1);
    EXPECT_EQ(calls, callsBefore);
    EXPECT_FALSE(tween.IsActive());
    Seconds(1.0);
    EXPECT_EQ(calls, callsBefore);
    // The ended tween must also leave the list of active ones, not just go silent.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTweenOfADestroyedObjectNeverRunsItsGetterOrSetter) {
    auto* gauge = GameObject::Create("Gauge")->AddComponent<Gauge>();
    Tween tween = Tweens::To(gauge, &Gauge::Level, &Gauge::SetLevel, 1.0f, 1.0f);
    Seconds(0.25);
    // Shows that the setter did run while the object lived.
    EXPECT_GT(gauge->writes, 0);
    Destroy(gauge->GetGameObject());
    // Already inactive after Destroy, before another frame has run.
    EXPECT_FALSE(tween.IsActive());
    Seconds(1.0);  // the gauge is freed: any call would be a use after free
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LinkedTweenDiesWithItsLink) {
    auto* owner = GameObject::Create("Owner")->AddComponent<Gauge>();
    bool called = false;
    // A delayed call has no target of its own; the link is what ties its life to the owner. It
    // would be due at 0.5 s, and the test runs on to 0.75 s.
    Tween call = Tweens::DelayedCall(0.5f, [&] { called = true; }).SetLink(owner);
    Seconds(0.25);
    Destroy(owner->GetGameObject());
    Seconds(0.5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(call.IsActive());
}

// No frame runs in this test, so the checks also hold for tweens that have not started yet.
TEST_F(TweenTest, KillByObjectEndsTheTweensOfItsComponentsAndLinks) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    Tween onA = Tweens::Scale(a, 2.0f, 1.0f);
    Tween linkedToA = Tweens::DelayedCall(1.0f, [] {}).SetLink(a->GetGameObject());
    Tween onB = Tweens::Scale(b, 2.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(a->GetGameObject()));
    // Two are ended: the scale tween, found through the transform of A, and the call linked to A
    // itself.
    EXPECT_EQ(Tweens::Kill(a->GetGameObject()), 2);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_FALSE(linkedToA.IsActive());
    EXPECT_TRUE(onB.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a->GetGameObject()));
    // Given the transform this time, and completing, so the scale jumps from its start to exactly
    // 2.
    Tweens::Kill(b, true);
    ExpectVector(b->LocalScale(), {2, 2, 2}, 0.0f);
}

TEST_F(TweenTest, MissingTargetGivesAnInactiveHandleAndAWarning) {
    LogCapture log;
    // Setters chained on the inactive handle must do nothing, so callers need no check after each
    // step.
    Tween tween = Tweens::Move(nullptr, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains("Tweens: Move has no target"));
    Sequence sequence = Tweens::CreateSequence();
    // An ended or never started tween adds nothing to the sequence.
    sequence.Append(tween);
    Seconds(0.5);
    EXPECT_FALSE(sequence.IsActive());  // empty, so it ended at once
}

// ---- waiting ----------------------------------------------------------------------------------------------

class Waiter : public Component {
public:
    Tween tween;
    // Negative until the routine has resumed.
    double resumedAt = -1.0;
    // Reads `tween` when it runs, so the handle has to be set before the coroutine is started.
    Routine WaitForIt() {
        co_await tween.WaitForCompletion();
        resumedAt = Time::TimeSinceStart();
    }
};

TEST_F(TweenTest, SequencesOfTheGameCanWaitForATween) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    float value = 0.0f;
    waiter->tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    waiter->StartCoroutine(waiter->WaitForIt());
    Seconds(0.5);
    EXPECT_LT(waiter->resumedAt, 0.0);  // the tween ends in this frame's tween phase, after sequences ran
    Seconds(0.25);
    // Resumed one frame after the tween ended: 0.5 + 0.25.
    EXPECT_DOUBLE_EQ(waiter->resumedAt, 0.75);

    // A killed tween releases its waiters too.
    waiter->tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 0.0f, 5.0f);
    // Cleared so that the time of the first wait can't be taken for the second. The new tween
    // lasts 5 s, so within this test only the kill can release the waiter.
    waiter->resumedAt = -1.0;
    waiter->StartCoroutine(waiter->WaitForIt());
    Seconds(0.25);
    waiter->tween.Kill();
    Seconds(0.25);
    // The kill comes between frames at 1.0 s, and the next frame resumes the routine.
    EXPECT_DOUBLE_EQ(waiter->resumedAt, 1.25);
}

}  // namespace
