/*
 * Builds tweens and hands them to the current TweenManager, which answers the handle. Each tween
 * has a body that knows how to read and write one kind of value. Capture reads the start value and
 * settles the end, and Apply then writes the value for a given progress, so Capture must run
 * before Apply. The factories wrap a target and an end value in the matching body, and a null
 * target or an empty getter or setter is turned away with a warning before a body exists.
 */
#include "engine/Tweens.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TweenBody.h"
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace Engine {

namespace {

// Which vector of a Transform a VectorBody reads and writes, so that one class serves world moves,
// local moves and scales.
enum class Channel { Position, LocalPosition, LocalScale };

Vector3 ReadChannel(const Transform& t, Channel channel) {
    switch (channel) {
        case Channel::Position: return t.Position();
        case Channel::LocalPosition: return t.LocalPosition();
        case Channel::LocalScale: return t.LocalScale();
    }
    // Reached only by a value outside the enumerators; it keeps every path returning.
    return {};
}

void WriteChannel(Transform& t, Channel channel, const Vector3& value) {
    switch (channel) {
        case Channel::Position: t.SetPosition(value); break;
        case Channel::LocalPosition: t.SetLocalPosition(value); break;
        case Channel::LocalScale: t.SetLocalScale(value); break;
    }
}

/// A position or scale, whole or one axis.
class VectorBody final : public TweenBody {
public:
    VectorBody(Transform* target, Channel written, int onlyAxis, const Vector3& to)
        : TweenBody(target), transform(target), channel(written), axis(onlyAxis), end(to) {}

    // Needs a live target, as the reference is dereferenced directly.
    void Capture(bool relative) override {
        start = ReadChannel(*transform.Get(), channel);
        // A relative end arrives as an offset and becomes absolute in place, so a second relative
        // Capture would add the start again.
        if (relative) end += start;
        change = end - start;
    }

    // Progress is not clamped, so an ease may overshoot either end. Whole changes are added on
    // top: from 2 to 5 the change is 3, and progress 0.5 with 2 whole changes writes 2 + 3 * 2.5 =
    // 9.5.
    void Apply(float progress, int wholeChanges) override {
        Transform& t = *transform.Get();
        Vector3 value = start + change * (progress + static_cast<float>(wholeChanges));
        if (axis >= 0) {
            // The vector is read afresh on each call and only one axis replaced; using the
            // captured start instead would undo what others wrote to the other two axes since
            // then.
            Vector3 current = ReadChannel(t, channel);
            current[axis] = value[axis];
            value = current;
        }
        WriteChannel(t, channel, value);
    }

private:
    Ref<Transform> transform;
    Channel channel;
    int axis;  // -1: all three
    Vector3 end;
    Vector3 start{0.0f, 0.0f, 0.0f};
    Vector3 change{0.0f, 0.0f, 0.0f};
};

// Applies `q` `times` over by scaling its angle about the same axis: a quarter turn with 3 becomes
// three quarters of a turn, and a negative count turns backwards.
Quaternion Power(const Quaternion& q, int times) {
    return glm::angleAxis(glm::angle(q) * static_cast<float>(times), glm::axis(q));
}

// Keeps the start both as a quaternion and as Euler angles, because Fast and the additive modes
// compose quaternions while FastBeyond360 has to count whole turns, which a quaternion cannot
// hold.
class RotationBody final : public TweenBody {
public:
    RotationBody(Transform* target, bool localSpace, RotateMode rotateMode, const Vector3& to)
        : TweenBody(target), transform(target), local(localSpace), mode(rotateMode), endEuler(to) {}

    void Capture(bool relative) override {
        const Transform& t = *transform.Get();
        startRotation = local ? t.LocalRotation() : t.Rotation();
        startEuler = Rotations::ToEuler(startRotation);
        // Only the two modes with an absolute end add the start. In the additive modes `endEuler`
        // is already an amount to turn by, so `relative` changes nothing there.
        if (relative && (mode == RotateMode::Fast || mode == RotateMode::FastBeyond360)) endEuler += startEuler;
        endRotation = Rotations::Euler(endEuler);
        // The additive modes take the vector as one turn: its direction is the axis, its length
        // the angle. (30, 40, 0) turns by 50 about (0.6, 0.8, 0).
        angle = glm::length(endEuler);
        // A zero vector has no direction, and dividing by its length would give NaN; with an angle
        // of 0 the substitute axis has no effect.
        axis = angle > 0.0f ? endEuler / angle : Vectors::Up;
    }

    void Apply(float progress, int wholeChanges) override {
        const float amount = progress + static_cast<float>(wholeChanges);
        Quaternion q = startRotation;
        switch (mode) {
            case RotateMode::Fast:
                // The slerp covers only the current pass, and unclamped it lets an ease overshoot
                // the end.
                q = Rotations::SlerpUnclamped(startRotation, endRotation, progress);
                // Whole changes are the start-to-end turn repeated, put in front of the slerp.
                // From 0 to 90 degrees about one axis, progress 0.5 with 2 whole changes gives 180
                // + 45 = 225 degrees.
                if (wholeChanges != 0) q = Power(endRotation * glm::inverse(startRotation), wholeChanges) * q;
                break;
            // Interpolates the angles themselves, so full turns survive: from 0 to 720 on one
            // axis, halfway is 360.
            case RotateMode::FastBeyond360: q = Rotations::Euler(startEuler + (endEuler - startEuler) * amount); break;
            // The order of the product picks the axes: a turn on the left is about the axes of the
            // space written, a turn on the right, as in LocalAxisAdd, about the object's own.
            case RotateMode::WorldAxisAdd: q = Rotations::AngleAxis(angle * amount, axis) * startRotation; break;
            case RotateMode::LocalAxisAdd: q = startRotation * Rotations::AngleAxis(angle * amount, axis); break;
        }
        Transform& t = *transform.Get();
        if (local) {
            t.SetLocalRotation(q);
        } else {
            t.SetRotation(q);
        }
    }

private:
    Ref<Transform> transform;
    bool local;
    RotateMode mode;
    Vector3 endEuler;
    Quaternion startRotation = Rotations::Identity();
    Quaternion endRotation = Rotations::Identity();
    Vector3 startEuler{0.0f, 0.0f, 0.0f};
    Vector3 axis{0.0f, 1.0f, 0.0f};
    float angle = 0.0f;
};

enum class PunchKind { Position, Scale, Rotation };

/// Swings of decaying size: out by +1, back to -elasticity, ...; 0 at both ends.
float PunchCurve(float progress, int swings, float elasticity) {
    // Returns exactly 0 at and beyond the ends, so the last Apply restores the captured start
    // without a rounding residue from the sine.
    if (progress <= 0.0f || progress >= 1.0f) return 0.0f;
    // Each swing is half a sine wave, 0 at both its edges, so the change of sign between swings
    // makes no jump. With 4 swings, elasticity 0.5 and progress 0.375, the phase is 1.5: swing 1
    // at its peak, an odd one, giving 0.625 * 1 * -0.5 = -0.3125.
    float phase = progress * static_cast<float>(swings);
    int swing = static_cast<int>(phase);
    float shape = std::sin(std::numbers::pi_v<float> * (phase - static_cast<float>(swing)));
    float size = swing % 2 == 0 ? 1.0f : -elasticity;
    return (1.0f - progress) * shape * size;
}

// Adds a decaying offset to the captured pose. Each Apply starts from that pose, not the current
// one, so offsets never pile up, but changes others make to the same property meanwhile are
// overwritten.
class PunchBody final : public TweenBody {
public:
    PunchBody(Transform* target, PunchKind punchKind, const Vector3& amount, int swingCount, float bounce)
        : TweenBody(target), transform(target), kind(punchKind), punch(amount), swings(swingCount),
          elasticity(bounce) {}

    // Ignores `relative`, as a punch is an offset from the start in any case.
    void Capture(bool) override {
        const Transform& t = *transform.Get();
        startRotation = t.LocalRotation();
        // For a rotation punch this holds the local position, which Apply does not read.
        start = kind == PunchKind::Scale ? t.LocalScale() : t.LocalPosition();
    }

    // Ignores the whole changes: a punch ends where it began, so repeated passes have nothing to
    // accumulate.
    void Apply(float progress, int) override {
        Transform& t = *transform.Get();
        Vector3 offset = punch * PunchCurve(progress, swings, elasticity);
        switch (kind) {
            case PunchKind::Position: t.SetLocalPosition(start + offset); break;
            case PunchKind::Scale: t.SetLocalScale(start + offset); break;
            // Multiplied on the right, so the offset turns about the object's own axes.
            case PunchKind::Rotation: t.SetLocalRotation(startRotation * Rotations::Euler(offset)); break;
        }
    }

private:
    Ref<Transform> transform;
    PunchKind kind;
    Vector3 punch;
    int swings;
    float elasticity;
    Vector3 start{0.0f, 0.0f, 0.0f};
    Quaternion startRotation = Rotations::Identity();
};

// Tweens a value it reaches only through two functions. `T` must be default-constructible and
// support +, - and multiplication by a float.
template <class T>
class ValueBody final : public TweenBody {
public:
    // `target` may be null for a value with no object behind it; it goes only to the base class,
    // and the functions do the reading and writing.
    ValueBody(const Object* target, std::function<T()> read, std::function<void(T)> write, const T& to)
        : TweenBody(target), getter(std::move(read)), setter(std::move(write)), end(to) {}

    void Capture(bool relative) override {
        // The getter runs only here, so changes made to the value elsewhere after the capture are
        // overwritten by the next Apply.
        start = getter();
        if (relative) end = start + end;
        change = end - start;
    }

    void Apply(float progress, int wholeChanges) override {
        setter(start + change * (progress + static_cast<float>(wholeChanges)));
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T end;
    T start{};
    T change{};
};

// Passes ownership of the body to the manager; callers keep only the handle.
Tween Make(std::unique_ptr<TweenBody> body, float duration) {
    return TweenManager::Current().Create(std::move(body), duration);
}

// Checks both functions up front, because calling an empty std::function throws, and that would
// happen only later, when the body captures or applies.
template <class T>
Tween MakeValue(const Object* target, std::function<T()> getter, std::function<void(T)> setter, const T& end,
                float duration) {
    if (!getter || !setter) {
        Log::Warning("Tweens: To needs a getter and a setter");
        return {};
    }
    return Make(std::make_unique<ValueBody<T>>(target, std::move(getter), std::move(setter), end), duration);
}

// Turns swings per second into a whole count for the duration: 10 over 0.3 s gives 3, and 10 over
// 0.25 s rounds 2.5 up to 3. The minimum of 1 matters because PunchCurve with 0 swings would stay
// flat.
int SwingsFor(int vibrato, float duration) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

// One axis of a vector channel; the other axes are left to whatever else moves them.
Tween AxisTween(Transform* target, Channel channel, int axis, float to, float duration) {
    // The zeros on the other axes are never written: Apply copies only the chosen axis.
    Vector3 end(0.0f, 0.0f, 0.0f);
    end[axis] = to;
    return Make(std::make_unique<VectorBody>(target, channel, axis, end), duration);
}

}  // namespace

// Shared by the factories for a null target: logs which one was called and answers a default
// handle, so a chained call still has a Tween to work on.
Tween Tweens::MissingTarget(const char* what) {
    Log::Warning(fmt::format("Tweens: {} has no target", what));
    return {};
}

Tween Tweens::Move(Transform* target, const Vector3& to, float duration) {
    if (!target) return MissingTarget("Move");
    // Axis -1 writes all three components; the single-axis forms pass 0, 1 or 2 for X, Y or Z.
    return Make(std::make_unique<VectorBody>(target, Channel::Position, -1, to), duration);
}

Tween Tweens::MoveX(Transform* target, float to, float duration) {
    if (!target) return MissingTarget("MoveX");
    return AxisTween(target, Channel::Position, 0, to, duration);
}

Tween Tweens::MoveY(Transform* target, float to, float duration) {
    if (!target) return MissingTarget("MoveY");
    return AxisTween(target, Channel::Position, 1, to, duration);
}

Tween Tweens::MoveZ(Transform* target, float to, float duration) {
    if (!target) return MissingTarget("MoveZ");
    return AxisTween(target, Channel::Position, 2, to, duration);
}

Tween Tweens::LocalMove(Transform* target, const Vector3& to, float duration) {
    if (!target) return MissingTarget("LocalMove");
    return Make(std::make_unique<VectorBody>(target, Channel::LocalPosition, -1, to), duration);
}

Tween Tweens::LocalMoveX(Transform* target, float to, float duration) {
    if (!target) return MissingTarget("LocalMoveX");
    return AxisTween(target, Channel::LocalPosition, 0, to, duration);
}

Tween Tweens::LocalMoveY(Transform* target, float to, float duration) {
    if (!target) return MissingTarget("LocalMoveY");
    return AxisTween(target, Channel::LocalPosition, 1, to, duration);
}

Tween Tweens::LocalMoveZ(Transform* target, float to, float duration) {
    if (!target) return MissingTarget("LocalMoveZ");
    return AxisTween(target, Channel::LocalPosition, 2, to, duration);
}

Tween Tweens::Scale(Transform* target, const Vector3& to, float duration) {
    if (!target) return MissingTarget("Scale");
    return Make(std::make_unique<VectorBody>(target, Channel::LocalScale, -1, to), duration);
}

Tween Tweens::Scale(Transform* target, float uniform, float duration) {
    // The null check is left to the vector overload.
    return Scale(target, Vector3(uniform, uniform, uniform), duration);
}

// The mode decides what `to` means: an end rotation for Fast and FastBeyond360, an amount to turn
// by for the two additive modes.
Tween Tweens::Rotate(Transform* target, const Vector3& to, float duration, RotateMode mode) {
    if (!target) return MissingTarget("Rotate");
    return Make(std::make_unique<RotationBody>(target, false, mode, to), duration);
}

Tween Tweens::LocalRotate(Transform* target, const Vector3& to, float duration, RotateMode mode) {
    if (!target) return MissingTarget("LocalRotate");
    return Make(std::make_unique<RotationBody>(target, true, mode, to), duration);
}

// The swing count is fixed here from the duration. Elasticity is clamped to 0..1: at 1 the back
// swings are as large as the outward ones apart from the decay, at 0 they stay flat at the start.
Tween Tweens::PunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!target) return MissingTarget("PunchPosition");
    auto body = std::make_unique<PunchBody>(target, PunchKind::Position, punch, SwingsFor(vibrato, duration),
                                            std::clamp(elasticity, 0.0f, 1.0f));
    // PunchCurve already shapes the motion, and a linear ease keeps its swings evenly spaced in
    // time. A later SetEase on the handle can replace it.
    return Make(std::move(body), duration).SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(Transform* target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!target) return MissingTarget("PunchScale");
    auto body = std::make_unique<PunchBody>(target, PunchKind::Scale, punch, SwingsFor(vibrato, duration),
                                            std::clamp(elasticity, 0.0f, 1.0f));
    return Make(std::move(body), duration).SetEase(Ease::Linear);
}

Tween Tweens::PunchRotation(Transform* target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!target) return MissingTarget("PunchRotation");
    auto body = std::make_unique<PunchBody>(target, PunchKind::Rotation, punch, SwingsFor(vibrato, duration),
                                            std::clamp(elasticity, 0.0f, 1.0f));
    return Make(std::move(body), duration).SetEase(Ease::Linear);
}

// With a null target nothing ties the tween to the life of what the functions capture; the caller
// has to link it.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValue<float>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
                 float duration) {
    return MakeValue<Vector2>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                 float duration) {
    return MakeValue<Vector3>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end, float duration) {
    return MakeValue<Color>(nullptr, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    // Null is refused here rather than passed on, since MakeValue would take it as a value without
    // an object.
    if (!target) return MissingTarget("To");
    return MakeValue<float>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                 const Vector2& end, float duration) {
    if (!target) return MissingTarget("To");
    return MakeValue<Vector2>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                 const Vector3& end, float duration) {
    if (!target) return MissingTarget("To");
    return MakeValue<Vector3>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                 const Color& end, float duration) {
    if (!target) return MissingTarget("To");
    return MakeValue<Color>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    return TweenManager::Current().CreateDelayedCall(seconds, std::move(callback));
}

Sequence Tweens::CreateSequence() { return TweenManager::Current().CreateSequence(); }

int Tweens::Kill(const Object* object, bool complete) { return TweenManager::Current().Kill(object, complete); }

int Tweens::KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }

bool Tweens::IsTweening(const Object* object) { return TweenManager::Current().IsTweening(object); }

int Tweens::ActiveCount() { return TweenManager::Current().ActiveCount(); }

}  // namespace Engine
