/*
 * Implements the colour, rotation and matrix helpers on top of glm, taking and returning angles in
 * degrees while glm works in radians. Rotations treat a quaternion and its negative as the same
 * turn, so comparisons use the absolute dot product and blends flip one end when the dot is
 * negative. Inputs without a direction, such as zero-length vectors, get a fixed fallback instead
 * of being normalized.
 */
#include "engine/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// fmod keeps the sign, so -90 becomes 270. Values within 0.0001 of a full turn become 0; a tiny
// negative angle would otherwise round to 360 when 360 is added.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
    return wrapped;
}
}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color32 Color32::From(const Color& c) {
    // Rounded half away from zero without a call per channel: adding a half and cutting agrees with lround
    // from a half up, and below a half (where the sum may round up to 1) lround gives 0, as NaN does.
    auto channel = [](float v) {
        // A channel of 0.5 scales to 127.5 and is stored as 128; values outside 0..1 are clamped
        // first, so the cast always fits a byte.
        const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
        return static_cast<uint8_t>(scaled >= 0.5f ? static_cast<int>(scaled + 0.5f) : 0);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

namespace Rotations {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = glm::length(axis) > 0.0f ? glm::normalize(axis) : Vectors::Up;
    return glm::angleAxis(degrees * kDegToRad, n);
}

Quaternion Euler(float x, float y, float z) {
    // Z first, then X, then Y: the rightmost factor applies first.
    return AngleAxis(y, Vectors::Up) * AngleAxis(x, Vectors::Right) * AngleAxis(z, Vectors::Forward);
}

// Reads the angles back from matrix entries of Ry * Rx * Rz. asin gives X between -90 and 90, and
// the wrap then turns -30 into 330, so the result may differ from the angles first given to Euler
// while describing the same rotation.
Vector3 ToEuler(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Rows of the rotation matrix R = Ry * Rx * Rz.
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    const float m12 = 2.0f * (y * z - w * x);  // -sin(X)
    float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    // m02 and m22 are the sine and cosine of Y, both times cos(X), and m10 and m11 are the same
    // for Z. atan2 cancels that factor, which works only while it isn't near zero.
    if (std::fabs(sinX) < 0.99999f) {
        const float m02 = 2.0f * (x * z + w * y);
        const float m22 = 1.0f - 2.0f * (x * x + y * y);
        const float m10 = 2.0f * (x * y + w * z);
        const float m11 = 1.0f - 2.0f * (x * x + z * z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put the whole turn into Y.
        const float m20 = 2.0f * (x * z - w * y);
        const float m00 = 1.0f - 2.0f * (y * y + z * z);
        // With X at 90 only the difference of Y and Z shows in the matrix: Euler(90, 30, 10) comes
        // back as about (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::length(forward) < 1e-6f) return Identity();
    Vector3 f = glm::normalize(forward);
    Vector3 r = glm::cross(up, f);  // left-handed: right = up x forward
    // `up` is zero or parallel to `forward`, so the cross product gives no right axis. World up
    // serves instead, unless `forward` is itself nearly vertical; then the X axis does.
    if (glm::length(r) < 1e-6f) {
        r = glm::cross(std::fabs(f.y) < 0.99f ? Vectors::Up : Vectors::Right, f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

// The dot product is the cosine of half the angle, hence the doubling. The cap at 1 keeps rounding
// from pushing acos out of its domain, and angles below roughly 0.16 degrees count as 0.
float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(Dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    if (Dot(a, b) < 0.0f) end = -b;
    return glm::normalize(glm::slerp(a, end, t));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion end = Dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(Quaternion(a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t,
                                     a.z + (end.z - a.z) * t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and a limit of 30, t is 1/3; the cap at 1 stops the turn at
    // `to`. The zero test above also prevents a division by zero.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    if (glm::length(from) < 1e-6f || glm::length(to) < 1e-6f) return Identity();
    return glm::rotation(glm::normalize(from), glm::normalize(to));
}

}  // namespace Rotations

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so scale
    // applies first; the position in the last column applies last.
    Matrix4x4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

std::string ToString(const Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
std::string ToString(const Color& c) {
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

}  // namespace Engine
