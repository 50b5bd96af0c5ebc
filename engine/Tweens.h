#pragma once
// The tween vocabulary of game code: moves, scales, rotations and punches of transforms, tweens of any value
// through a getter and a setter, delayed calls and sequences. Every function answers a handle to configure
// (see Tween.h); a missing target gives an inactive handle and a warning.
//
//   Tweens::LocalMoveX(transform, 0.2f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
//   Tweens::PunchScale(button, Vector3(0.1f), 0.3f, 10, 1.0f);
//   Tweens::To(this, [this] { return fill; }, [this](float v) { fill = v; }, 1.0f, 2.0f);
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

class Transform;

/// How a rotation tween reaches its end.
enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // through the Euler angles as given, so 720 turns twice
    WorldAxisAdd,   // adds the rotation about the axes of the space written (world, or the parent's for LocalRotate)
    LocalAxisAdd,   // adds the rotation about the object's own axes
};

class Tweens {
public:
    // Transforms. Move* write the world position, LocalMove* the local one; the single-axis forms leave the
    // other axes to whatever else moves them.
    static Tween Move(Transform* target, const Vector3& to, float duration);
    static Tween MoveX(Transform* target, float to, float duration);
    static Tween MoveY(Transform* target, float to, float duration);
    static Tween MoveZ(Transform* target, float to, float duration);
    static Tween LocalMove(Transform* target, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform* target, float to, float duration);
    static Tween LocalMoveY(Transform* target, float to, float duration);
    static Tween LocalMoveZ(Transform* target, float to, float duration);
    /// The local scale.
    static Tween Scale(Transform* target, const Vector3& to, float duration);
    static Tween Scale(Transform* target, float uniform, float duration);
    /// The world rotation to Euler angles `to` (degrees), or by them for the additive modes.
    static Tween Rotate(Transform* target, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
    /// The local rotation, like Rotate.
    static Tween LocalRotate(Transform* target, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);

    // Punches swing out by `punch` and back to the start, `vibrato` swings per second, each swing back reaching
    // `elasticity` (0..1) of the way beyond the start; they always end where they started. Linear by default.
    static Tween PunchPosition(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    /// `punch` in Euler degrees about the local axes.
    static Tween PunchRotation(Transform* target, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);

    // Plain values, with no object behind them: link the tween to the component that owns the value.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& end,
                    float duration);

    // Values of an object: the getter and setter run only while `target` lives; the tween dies with it.
    static Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                    const Vector2& end, float duration);
    static Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    const Vector3& end, float duration);
    static Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                    const Color& end, float duration);
    /// A property of `target` by its getter and setter: Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.3f).
    template <class T, class Getter, class Setter, class V>
        requires std::is_member_function_pointer_v<Getter> && std::is_member_function_pointer_v<Setter>
    static Tween To(T* target, Getter getter, Setter setter, const V& end, float duration);

    /// Calls `callback` after `seconds` of game time (SetUpdate(true) for unscaled time).
    static Tween DelayedCall(float seconds, std::function<void()> callback);
    /// An empty sequence to fill with Append, Join and Insert.
    static Sequence CreateSequence();

    /// Ends every tween whose target, the target's object or link is `object`; answers how many.
    static int Kill(const Object* object, bool complete = false);
    static int KillAll(bool complete = false);
    /// Some active tween writes to `object` or is linked to it.
    static bool IsTweening(const Object* object);
    /// Active tweens playing on their own.
    static int ActiveCount();

private:
    static Tween MissingTarget(const char* what);
};

template <class T, class Getter, class Setter, class V>
    requires std::is_member_function_pointer_v<Getter> && std::is_member_function_pointer_v<Setter>
Tween Tweens::To(T* target, Getter getter, Setter setter, const V& end, float duration) {
    if (!target) return MissingTarget("To");
    using Value = std::decay_t<std::invoke_result_t<Getter, T*>>;
    Ref<T> ref(target);
    return To(static_cast<const Object*>(target),
              std::function<Value()>([ref, getter] { return std::invoke(getter, ref.Get()); }),
              std::function<void(Value)>([ref, setter](Value value) { std::invoke(setter, ref.Get(), value); }),
              static_cast<Value>(end), duration);
}

}  // namespace Engine
