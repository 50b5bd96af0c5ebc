/*
 * Plays tween sequences frame by frame and compares three animated numbers and a log of callbacks
 * with values worked out by hand. The fixture's tweens read and write one shared vector, one axis
 * each, and its callbacks append names to one shared list, so a test can check both where the
 * values are and in which order things ran. Most tests build a sequence, then step time to chosen
 * moments; others kill it, complete it early or destroy a target partway.
 */
#include "engine/GameObject.h"
#include "engine/Runtime.h"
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

// The tweens and callbacks made here capture the fixture itself, so they act on the members below
// and not on copies.
class TweenSequenceTest : public EngineTest {
protected:
    Vector3 value{0.0f, 0.0f, 0.0f};
    // Names in the order their callbacks ran; a name appears once per run, so repeats can be
    // counted.
    std::vector<std::string> calls;

    /// A linear tween of one axis of `value`.
    Tween Axis(int axis, float to, float duration) {
        // The start value comes from the getter and is not fixed at creation: a second X step
        // appended after X(1) starts from 1, although value.x was 0 when both were made.
        return Tweens::To([this, axis] { return value[axis]; },
                          [this, axis](float v) { value[axis] = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    Tween X(float to, float duration) { return Axis(0, to, duration); }
    Tween Y(float to, float duration) { return Axis(1, to, duration); }
    Tween Z(float to, float duration) { return Axis(2, to, duration); }
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    // Adding 0.5 before the cast rounds to the nearest frame count. The default frame of 0.25 has
    // an exact binary form, so times in quarter seconds build up no rounding error.
    void Seconds(double seconds, double frame = 0.25) { Frames(static_cast<int>(seconds / frame + 0.5), frame); }

    struct Check {
        // Seconds since the sequence began, not since the previous check.
        double at;
        Vector3 expected;
        int callsSoFar;
    };
    // Steps from each check to the next, so the checks must be in rising order of time. Going from
    // 0.25 to 1.0, for example, plays 0.75 s, which is three frames.
    void ExpectTimeline(const std::vector<Check>& checks) {
        double now = 0.0;
        for (const Check& check : checks) {
            Seconds(check.at - now);
            now = check.at;
            SCOPED_TRACE(testing::Message() << "at " << check.at);
            EXPECT_NEAR(value.x, check.expected.x, 1e-4f);
            EXPECT_NEAR(value.y, check.expected.y, 1e-4f);
            EXPECT_NEAR(value.z, check.expected.z, 1e-4f);
            EXPECT_EQ(static_cast<int>(calls.size()), check.callsSoFar);
        }
    }
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalsAndCallbacksReachTheirValuesAtTheirTimes) {
    // After the prepended half second: x 0->1 over [0.5, 1.5] with y 0->1 over [0.5, 1.0]; z 0->1 over
    // [0.75, 1.25]; x on to 3 over [1.5, 2.5]; a pause; the callback at 3.0.
    Sequence s = Tweens::CreateSequence();
    // The insert time counts from the start as it stands at that call; the later PrependInterval
    // moves everything by 0.5, so z begins at 0.75. The appended parts give 1 + 1 + 0.5 s, and the
    // prepended half second makes 3.0.
    s.Append(X(1.0f, 1.0f))
        .Join(Y(1.0f, 0.5f))
        .Insert(0.25f, Z(1.0f, 0.5f))
        .Append(X(3.0f, 1.0f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .PrependInterval(0.5f);
    s.OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    ExpectTimeline({
        {0.25, {0, 0, 0}, 0},
        {1.0, {0.5f, 1, 0.5f}, 0},
        {1.5, {1, 1, 1}, 0},
        {2.0, {2, 1, 1}, 0},
        {2.75, {3, 1, 1}, 0},
        {3.0, {3, 1, 1}, 2},
    });
    // Both fall in the same frame at 3.0; a callback at the very end still runs before the
    // completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

// One pass lasts 2 s. At 2.5 the second pass is 0.5 s in, so x is 0.5 again instead of moving on
// from 3, and the callback at the end of each pass has run once.
TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheStartValues) {
    Sequence s = Tweens::CreateSequence();
    s.Append(X(1.0f, 1.0f)).Append(X(3.0f, 1.0f)).AppendCallback(Note("pass"));
    s.SetLoops(2, LoopType::Restart);
    ExpectTimeline({
        {1.5, {2, 0, 0}, 0},
        {2.5, {0.5f, 0, 0}, 1},  // the second pass starts from the first start value
        {3.5, {2, 0, 0}, 1},
        {4.0, {3, 0, 0}, 2},
    });
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwardsAndCallbacksOnlyForwards) {
    Sequence s = Tweens::CreateSequence();
    s.Append(X(1.0f, 1.0f)).AppendCallback(Note("middle")).Append(X(2.0f, 1.0f));
    s.SetLoops(3, LoopType::Yoyo);
    ExpectTimeline({
        {1.5, {1.5f, 0, 0}, 1},
        {2.5, {1.5f, 0, 0}, 1},  // on the way back
        {3.5, {0.5f, 0, 0}, 1},
        {4.0, {0, 0, 0}, 1},
        {5.5, {1.5f, 0, 0}, 2},  // forwards again: the callback runs again
        {6.0, {2, 0, 0}, 2},
    });
    EXPECT_FALSE(s.IsActive());
}

// Each pass adds its whole change, 1 for x and 2 for y. Halfway through the second pass that gives
// x = 1 + 0.5 and y = 2 + 1.
TEST_F(TweenSequenceTest, IncrementalLoopsGoOnFromTheLastEnd) {
    Sequence s = Tweens::CreateSequence();
    s.Append(X(1.0f, 1.0f)).Join(Y(2.0f, 1.0f));
    s.SetLoops(3, LoopType::Incremental);
    ExpectTimeline({
        {1.5, {1.5f, 3, 0}, 0},
        {3.0, {3, 6, 0}, 0},
    });
}

TEST_F(TweenSequenceTest, StepsHandTheirUnusedFrameTimeToTheNextStep) {
    // Frames of 0.07 s never fall on the 0.1 s step boundaries; the steps still keep to the clock.
    Sequence s = Tweens::CreateSequence();
    // After 0.14 s x has used 0.1 and y gets the remaining 0.04, hence 0.4. After 0.28 s z is 0.08
    // in, hence 0.8. Were the leftover dropped at each boundary, y and z would lag behind these
    // values.
    s.Append(X(1.0f, 0.1f)).Append(Y(1.0f, 0.1f)).Append(Z(1.0f, 0.1f)).OnComplete(Note("complete"));
    Frames(2, 0.07);  // 0.14 s
    EXPECT_FLOAT_EQ(value.x, 1.0f);
    EXPECT_NEAR(value.y, 0.4f, 1e-4f);
    Frames(2, 0.07);  // 0.28 s
    EXPECT_FLOAT_EQ(value.y, 1.0f);
    EXPECT_NEAR(value.z, 0.8f, 1e-4f);
    EXPECT_TRUE(calls.empty());
    Frames(1, 0.07);  // 0.35 s
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TweenSequenceTest, EndlessLoopsDoNotDriftOverManyFrames) {
    Sequence s = Tweens::CreateSequence();
    // A pass takes 0.3 s, so 23 passes end at 6.9 s. One more frame after 7.0 s puts the way back
    // at 0.07 of 0.2 s, and x at 1 - 0.35 = 0.65.
    s.Append(X(1.0f, 0.1f)).Append(X(0.0f, 0.2f));
    s.SetLoops(-1);
    Frames(100, 0.07);  // 7.0 s = 23 passes and 0.1 s: the end of the first step
    EXPECT_NEAR(value.x, 1.0f, 1e-3f);
    Frames(1, 0.07);  // 0.17 s into the pass: 0.07 into the way back
    EXPECT_NEAR(value.x, 0.65f, 1e-3f);
    EXPECT_EQ(s.CompletedLoops(), 23);
}

// The single 0.3 s frame is longer than the whole 0.2 s sequence. The second tween must not start
// until the first has completed and the callback between them has run, even though no frame
// separates them.
TEST_F(TweenSequenceTest, OneLongFrameFinishesEveryStepInOrder) {
    Sequence s = Tweens::CreateSequence();
    s.Append(X(1.0f, 0.1f).OnComplete(Note("x")))
        .AppendCallback(Note("between"))
        .Append(Y(1.0f, 0.1f).OnStart(Note("y starts")).OnComplete(Note("y")));
    s.OnComplete(Note("done"));
    Frames(1, 0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "between", "y starts", "y", "done"}));
    EXPECT_EQ(value, Vector3(1, 1, 0));
}

TEST_F(TweenSequenceTest, NestedTweensKeepTheirOwnDelayLoopsAndEase) {
    Sequence s = Tweens::CreateSequence();
    // The first tween takes 0.5 s of delay plus two loops of 0.5 s, so y starts at 1.5. At 2.0 y
    // is halfway, and InQuad gives 0.5 squared, 0.25; the SetEase here replaces the linear ease
    // set by Axis.
    s.Append(X(1.0f, 0.5f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo)).Append(Y(1.0f, 1.0f).SetEase(Ease::InQuad));
    ExpectTimeline({
        {0.25, {0, 0, 0}, 0},
        {0.75, {0.5f, 0, 0}, 0},
        {1.25, {0.5f, 0, 0}, 0},
        {2.0, {0, 0.25f, 0}, 0},
    });
}

TEST_F(TweenSequenceTest, SequenceInsideASequencePlaysInItsPlace) {
    Sequence inner = Tweens::CreateSequence();
    inner.Append(X(1.0f, 0.5f)).Append(Y(1.0f, 0.5f)).AppendCallback(Note("inner"));
    Sequence outer = Tweens::CreateSequence();
    // The inner sequence fills 0.5 to 1.5 of a 2 s pass. At 1.25 it is 0.75 s in: x is done and y
    // halfway. At 2.75 the way back reaches that same position, and the inner callback, crossed in
    // reverse, is not run again.
    outer.AppendInterval(0.5f).Append(inner).Append(Z(1.0f, 0.5f));
    outer.SetLoops(2, LoopType::Yoyo);
    ExpectTimeline({
        {1.25, {1, 0.5f, 0}, 0},
        {2.0, {1, 1, 1}, 1},
        {2.75, {1, 0.5f, 0}, 1},  // back through the inner sequence
        {4.0, {0, 0, 0}, 1},
    });
}

TEST_F(TweenSequenceTest, ATweenWhoseTargetDiesStopsWritingWhileTheSequenceGoesOn) {
    Transform* doomed = GameObject::Create("Doomed")->GetTransform();
    Sequence s = Tweens::CreateSequence();
    // The move and x share the first second, so the target dies while its step is still running; y
    // can only reach 1 if that step still ends and hands over.
    s.Append(Tweens::LocalMove(doomed, {1, 0, 0}, 1.0f)).Join(X(1.0f, 1.0f)).Append(Y(1.0f, 1.0f));
    s.OnComplete(Note("complete"));
    Seconds(0.5);
    Destroy(doomed->GetGameObject());
    Seconds(2.0);
    EXPECT_EQ(value, Vector3(1, 1, 0));
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TweenSequenceTest, KillingASequenceStopsEveryTweenInIt) {
    Sequence s = Tweens::CreateSequence();
    // Keeping a handle to the nested tween lets the test see that it is active while the sequence
    // plays and ends with it.
    Tween x = X(1.0f, 1.0f);
    s.Append(x).AppendCallback(Note("never"));
    Seconds(0.5);
    EXPECT_TRUE(x.IsActive());
    s.Kill();
    EXPECT_FALSE(x.IsActive());
    // A marker value: a single further write by the killed tween would replace it.
    value.x = -1.0f;
    Seconds(1.0);
    EXPECT_EQ(value.x, -1.0f);
    EXPECT_TRUE(calls.empty());
}

// The kill comes before any frame has played, so neither tween has written anything, which the
// last check on the shared vector confirms.
TEST_F(TweenSequenceTest, SequenceKilledInTheFrameItWasMadeFreesItsTweensOnce) {
    Sequence s = Tweens::CreateSequence();
    s.Append(X(1.0f, 1.0f)).Append(Y(1.0f, 1.0f));
    s.Kill();
    Frames(1);
    // The freed records are reused: each new tween must get a record of its own and play once per frame.
    std::vector<float> values(4, 0.0f);
    std::vector<Tween> tweens;
    // The lambdas hold references into the vector, so it is created at its full size and must not
    // grow while the tweens play.
    for (float& v : values)
        tweens.push_back(Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear));
    Seconds(0.5);
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_TRUE(tweens[i].IsActive()) << i;
        // Half of a linear one-second tween is 0.5; a tween advanced twice per frame would already
        // be at 1.
        EXPECT_NEAR(values[i], 0.5f, 1e-5f) << i;
    }
    EXPECT_EQ(value, Vector3(0, 0, 0));
}

TEST_F(TweenSequenceTest, CompletingASequenceRunsWhatIsLeftInOrder) {
    Sequence s = Tweens::CreateSequence();
    s.Append(X(1.0f, 1.0f)).AppendCallback(Note("a")).Append(Y(1.0f, 1.0f)).AppendCallback(Note("b"));
    s.OnComplete(Note("complete"));
    Seconds(1.25);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    // The rest runs inside this call, with no frame in between: y jumps from 0.25 to its end, and
    // "a", which has already run, is not repeated.
    s.Complete();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "complete"}));
    EXPECT_EQ(value, Vector3(1, 1, 0));
}

TEST_F(TweenSequenceTest, EmptyOrZeroLengthSequencesEndInTheirFirstStep) {
    Sequence s = Tweens::CreateSequence();
    // Everything sits at time 0, so the order of the appends alone decides the order of the
    // callbacks, and a tween of zero duration goes straight to its end value.
    s.AppendCallback(Note("a")).Append(X(2.0f, 0.0f)).AppendCallback(Note("b"));
    s.OnComplete(Note("complete"));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "complete"}));
    EXPECT_EQ(value.x, 2.0f);
}

TEST_F(TweenSequenceTest, IntroLikeSequenceOfScalesAndPunches) {
    // A picture pops in while a button punches, then the picture rocks, pauses, rocks, and shrinks away.
    Transform* picture = GameObject::Create("Picture")->GetTransform();
    Transform* button = GameObject::Create("Button")->GetTransform();
    picture->SetLocalScale({0, 0, 0});
    Sequence s = Tweens::CreateSequence();
    // The appended steps last 0.3 + 0.3 + 1.0 + 0.3 + 0.3 = 2.2 s. The last insert, at 1.9, begins
    // together with the shrinking and ends with it, so it does not lengthen the sequence.
    s.Append(Tweens::Scale(picture, Vector3(-1, 1, 1), 0.3f))
        .Insert(0.0f, Tweens::PunchScale(button, Vector3(0.1f), 0.3f, 10, 1.0f))
        .Append(Tweens::PunchRotation(picture, {0, 0, 20}, 0.3f, 10, 1.0f))
        .AppendInterval(1.0f)
        .Append(Tweens::PunchRotation(picture, {0, 0, 20}, 0.3f, 10, 1.0f))
        .Append(Tweens::Scale(picture, 0.0f, 0.3f))
        .Insert(1.9f, Tweens::PunchScale(button, Vector3(0.1f), 0.3f, 10, 1.0f));
    s.OnComplete(Note("complete"));
    EXPECT_NEAR(s.Duration(), 2.2f, 1e-6f);
    // 132 frames of 1/60 s end right at 2.2 s, so the completion must arrive on the last frame
    // despite rounding in the summed frame times.
    Frames(132, 1.0 / 60.0);  // 2.2 s
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(picture->LocalScale(), Vector3(0, 0, 0));
    // A punch swings around the starting value and has to come back to it: scale 1 for the button,
    // no rotation for the picture.
    EXPECT_NEAR(button->LocalScale().x, 1.0f, 1e-5f);
    EXPECT_NEAR(Rotations::Angle(picture->LocalRotation(), Rotations::Identity()), 0.0f, 0.01f);
}

}  // namespace
