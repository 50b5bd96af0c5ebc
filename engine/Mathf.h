#pragma once
// The scalar and small-vector helpers game code uses, with the engine's conventions: angles in degrees,
// Lerp clamps its t while LerpUnclamped does not, RoundToInt rounds halves to the even neighbour, and the
// smoothing functions take the frame's delta time unless given one.
#include "engine/Math.h"

#include <limits>

namespace Engine {

class Mathf {
public:
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kDeg2Rad = kPi / 180.0f;
    static constexpr float kRad2Deg = 180.0f / kPi;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// The smallest positive float (a subnormal), the floor of Approximately's tolerance.
    static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

    /// `value` limited to [min, max].
    static float Clamp(float value, float min, float max);
    /// `value` limited to [min, max].
    static int Clamp(int value, int min, int max);
    /// `value` limited to [0, 1].
    static float Clamp01(float value);
    /// From `a` to `b` by `t` limited to [0, 1].
    static float Lerp(float a, float b, float t);
    /// From `a` to `b` by `t`, extrapolating outside [0, 1].
    static float LerpUnclamped(float a, float b, float t);
    /// Where `value` lies between `a` and `b`, limited to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    /// `current` moved towards `target` by at most `maxDelta`, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
    /// Like MoveTowards for angles in degrees, taking the short way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// `t` bouncing between 0 and `length`.
    static float PingPong(float t, float length);
    /// `t` wrapped into [0, length) (negative `t` wraps from the top).
    static float Repeat(float t, float length);
    /// The shortest signed angle in degrees from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// Lerp of angles in degrees, taking the short way round; `t` limited to [0, 1].
    static float LerpAngle(float a, float b, float t);
    /// Critically damped approach of `target`: about `smoothTime` seconds to get there, at most `maxSpeed`
    /// per second; `velocity` carries the motion between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// SmoothDamp over this frame's delta time.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed = kInfinity);
    /// Hermite ease from `from` to `to` by `t` limited to [0, 1].
    static float SmoothStep(float from, float to, float t);
    /// True when `a` and `b` differ only by float rounding.
    static bool Approximately(float a, float b);
    /// Nearest integer, halves to the even neighbour (0.5 → 0, 1.5 → 2); out of range saturates, NaN is 0.
    static int RoundToInt(float value);
    /// Nearest whole number as a float, halves to the even neighbour.
    static float Round(float value);
    /// The largest integer not above `value`; out of range saturates, NaN is 0.
    static int FloorToInt(float value);
    /// The smallest integer not below `value`; out of range saturates, NaN is 0.
    static int CeilToInt(float value);
    /// 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value);

    // The vector helpers mean the same per vector, with distances and speeds as lengths.

    /// `current` moved in a straight line towards `target` by at most `maxDistanceDelta`, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// From `a` to `b` by `t` limited to [0, 1].
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    /// From `a` to `b` by `t`, extrapolating outside [0, 1].
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    /// Critically damped approach in a straight line; the frame's delta time unless given.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float maxSpeed = kInfinity);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float maxSpeed = kInfinity);
};

}  // namespace Engine
