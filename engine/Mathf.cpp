/*
 * Clamps, interpolates, wraps angles and smooths values for scalars, Vector2 and Vector3. Nothing
 * is stored between calls: a SmoothDamp caller owns the velocity and passes the same variable back
 * in each time. Scalar and vector smoothing share one template, with floats wrapped as
 * one-component vectors, while the angle functions reduce to DeltaAngle, which itself rests on
 * Repeat. Conversions to int round first and then pass through one saturating cast.
 */
#include "engine/Mathf.h"

#include "engine/Time.h"

#include <glm/ext/vector_float1.hpp>

#include <climits>
#include <cmath>

namespace Engine {

namespace {

// Converting a float outside int's range is undefined; the game gets the nearest int instead.
int SaturatingInt(float whole) {
    // NaN has to go first: it fails both range comparisons below and would reach the undefined
    // cast.
    if (std::isnan(whole)) return 0;
    // INT_MAX has no exact float, so the test uses 2^31 itself with >=. The lower test is strict
    // because -2^31 is a valid int.
    if (whole >= 2147483648.0f) return INT_MAX;
    if (whole < -2147483648.0f) return INT_MIN;
    return static_cast<int>(whole);
}

// Whether the step went past the target: for a float, the engine's own rule (arriving exactly while moving
// down counts); for vectors, ending up beyond the target along the approach.
bool Overshot(glm::vec1 current, glm::vec1 target, glm::vec1 output) {
    // Moving up, this asks whether output > target; otherwise it asks whether output <= target.
    // From 5 to 0 with output 0, both sides are false, so exact arrival counts and stops the
    // motion.
    return (target.x - current.x > 0.0f) == (output.x > target.x);
}
// For glm::vec1 the plain overload above is preferred to this template. Here landing exactly on
// the target gives a dot product of 0, which is no overshoot.
template <class V>
bool Overshot(const V& current, const V& target, const V& output) {
    return glm::dot(target - current, output - target) > 0.0f;
}

/// The critically damped spring shared by the scalar and vector SmoothDamp (a vector of any size).
template <class V>
V SmoothDampOf(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative; omega is at most 20000.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    const V originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLengthSquared = glm::dot(change, change);
    // A far target is pulled in to bound the speed: with maxSpeed 10 and smoothTime 0.5, a gap of
    // 20 is treated as 5. An infinite maxSpeed makes the comparison false, so no infinity enters
    // the arithmetic.
    if (changeLengthSquared > maxChange * maxChange) change = change / std::sqrt(changeLengthSquared) * maxChange;
    target = current - change;
    // With deltaTime 0, temp is 0 and decay is 1, so output comes back as the current value.
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;
    // Never overshoot: arriving stops the motion. The velocity is set to 0 rather than computed as
    // (output - target) / deltaTime, which is 0 anyway but NaN when deltaTime is 0 (a paused game).
    if (Overshot(current, originalTarget, output)) {
        // The caller's target is restored here, since target may have been replaced by the nearer
        // one.
        output = originalTarget;
        velocity = V(0.0f);
    }
    return output;
}

}  // namespace

float Mathf::Clamp(float value, float min, float max) {
    // NaN fails both tests and is returned unchanged.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero. Reversed ends work: InverseLerp(10, 0, 2.5) is -7.5 / -10 =
    // 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta fails this test and moves away from the target: from 3 towards 10 with
    // -2 gives 1.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the caller's own target is returned, not an equivalent angle: 350 to 10 with
    // maxDelta 30 gives 10, not 370. With maxDelta 5 the step below runs from 350 towards 370 and
    // gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Flooring makes negative input wrap from the top: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches results that rounding pushes outside the range.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
    // One period is there and back: PingPong(7, 5) wraps 7 into 10, then gives 5 - |7 - 5| = 3.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    glm::vec1 v(velocity);
    glm::vec1 result = SmoothDampOf(glm::vec1(current), glm::vec1(target), v, smoothTime, maxSpeed, deltaTime);
    velocity = v.x;
    return result.x;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    // The delta time is read on each call, so calling twice in one frame advances the motion
    // twice.
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is relative, about 0.001 for values near 1000. Since the comparison is strict,
    // the kEpsilon floor is what makes two zeros compare as approximately equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

int Mathf::RoundToInt(float value) { return SaturatingInt(Round(value)); }

float Mathf::Round(float value) { return std::nearbyint(value); }  // the default mode rounds halves to even

int Mathf::FloorToInt(float value) { return SaturatingInt(std::floor(value)); }

int Mathf::CeilToInt(float value) { return SaturatingInt(std::ceil(value)); }

float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

namespace {
template <class V>
V MoveTowardsOf(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float distanceSquared = glm::dot(toTarget, toTarget);
    // Squaring drops the sign, so a negative step is excluded explicitly and moves away from the
    // target. The zero-distance case also avoids dividing by zero below.
    if (distanceSquared == 0.0f || (maxDistanceDelta >= 0.0f && distanceSquared <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(distanceSquared) * maxDistanceDelta;
}
}  // namespace

Vector3 Mathf::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector2 Mathf::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

Vector3 Mathf::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector2 Mathf::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 Mathf::LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector2 Mathf::LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

Vector3 Mathf::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Mathf::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                          float maxSpeed) {
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

Vector2 Mathf::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                          float maxSpeed, float deltaTime) {
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Mathf::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                          float maxSpeed) {
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

}  // namespace Engine
