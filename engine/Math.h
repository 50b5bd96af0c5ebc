#pragma once
// Vectors, rotations, colours and matrices. glm does the arithmetic; the conventions are the engine's:
// Y up, left-handed (+Z forward, +X right), Euler angles in degrees applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <string>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // glm::quat(w, x, y, z)
using Matrix4x4 = glm::mat4;
using Vector2Int = glm::ivec2;

/// An RGBA colour with components normally in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static Color Lerp(const Color& from, const Color& to, float t);  // t clamped to 0..1
    static Color LerpUnclamped(const Color& from, const Color& to, float t);
    Vector4 ToVector() const { return {r, g, b, a}; }
    static Color FromVector(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
};

/// An 8-bit-per-channel colour as pixels store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
    friend bool operator==(const Color32&, const Color32&) = default;
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

namespace Vectors {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
}  // namespace Vectors

namespace Rotations {
/// The identity rotation.
inline Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
/// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// Euler angles in degrees (each in 0..360) that Euler() turns back into the rotation.
Vector3 ToEuler(const Quaternion& q);
/// Rotation of `degrees` about `axis`.
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::Up);
/// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
/// Rotates `from` towards `to` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to 0..1
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
float Dot(const Quaternion& a, const Quaternion& b);
/// Shortest rotation taking direction `from` onto direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
}  // namespace Rotations

/// Translation, rotation and scale as a matrix (scale first, then rotation, then translation).
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
// Inline: hit tests and vertex loops call these per corner and per vertex.
inline Vector3 TransformPoint(const Matrix4x4& m, const Vector3& point) { return Vector3(m * Vector4(point, 1.0f)); }
inline Vector3 TransformDirection(const Matrix4x4& m, const Vector3& direction) {
    return Vector3(m * Vector4(direction, 0.0f));
}

std::string ToString(const Vector3& v);
std::string ToString(const Color& c);

}  // namespace Engine
