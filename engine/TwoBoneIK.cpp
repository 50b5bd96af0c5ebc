#include "engine/TwoBoneIK.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Engine {

namespace {

constexpr float kTiny = 1e-6f;

/// `v` less its part along the unit vector `along`.
Vector3 Perpendicular(const Vector3& v, const Vector3& along) { return v - glm::dot(v, along) * along; }

}  // namespace

void TwoBoneIK::LateUpdate() {
    Transform* rootBone = root.Get();
    Transform* middleBone = middle.Get();
    Transform* endBone = end.Get();
    Transform* goal = target.Get();
    if (!rootBone || !middleBone || !endBone || !goal) return;
    std::optional<Vector3> pole;
    if (Transform* side = hint.Get()) pole = side->Position();
    Solve(*rootBone, *middleBone, *endBone, goal->Position(), pole, weight);
}

void TwoBoneIK::Solve(Transform& rootBone, Transform& middleBone, const Transform& endBone,
                      const Vector3& targetPosition, const std::optional<Vector3>& hintPosition, float blend) {
    assert(&middleBone != &rootBone && middleBone.IsChildOf(&rootBone) && "the middle joint hangs below the root");
    assert(&endBone != &middleBone && endBone.IsChildOf(&middleBone) && "the end hangs below the middle joint");
    blend = std::clamp(blend, 0.0f, 1.0f);
    if (blend <= 0.0f) return;

    const Vector3 a = rootBone.Position();
    const Vector3 b = middleBone.Position();
    const Vector3 c = endBone.Position();
    const float upper = glm::distance(a, b);
    const float lower = glm::distance(b, c);
    if (upper < kTiny || lower < kTiny) return;  // no bones to turn

    // The line from the root towards the target, and how far along it the end can go.
    Vector3 toward = targetPosition - a;
    float reach = glm::length(toward);
    if (reach > kTiny) {
        toward /= reach;
    } else {
        toward = glm::length(c - a) > kTiny ? glm::normalize(c - a) : (b - a) / upper;
    }
    reach = std::clamp(reach, std::fabs(upper - lower), upper + lower);

    // The side the middle joint goes to: the hint's; else the side of the chain's line it is on now, carried
    // over to the new line (the chain's bend plane turned with it); else any.
    Vector3 bend = hintPosition ? Perpendicular(*hintPosition - a, toward) : Vector3(0.0f);
    if (glm::length(bend) < kTiny && glm::length(c - a) > kTiny) {
        const Vector3 line = glm::normalize(c - a);
        bend = glm::cross(glm::cross(line, Perpendicular(b - a, line)), toward);
    }
    if (glm::length(bend) < kTiny) bend = Perpendicular(b - a, toward);
    if (glm::length(bend) < kTiny) bend = glm::cross(toward, Vectors::Up);
    if (glm::length(bend) < kTiny) bend = glm::cross(toward, Vectors::Right);
    bend = glm::normalize(bend);

    // The triangle root, middle, end with sides upper, lower and reach.
    float cosRoot = 1.0f;
    if (reach > kTiny) cosRoot = std::clamp((upper * upper + reach * reach - lower * lower) / (2.0f * upper * reach), -1.0f, 1.0f);
    const float sinRoot = std::sqrt(std::max(0.0f, 1.0f - cosRoot * cosRoot));
    const Vector3 middleGoal = a + upper * (cosRoot * toward + sinRoot * bend);
    const Vector3 endGoal = a + reach * toward;

    const Quaternion rootBefore = rootBone.LocalRotation();
    const Quaternion middleBefore = middleBone.LocalRotation();
    rootBone.SetRotation(Rotations::FromToRotation(b - a, middleGoal - a) * rootBone.Rotation());
    const Vector3 middleNow = middleBone.Position();
    middleBone.SetRotation(Rotations::FromToRotation(endBone.Position() - middleNow, endGoal - middleNow) *
                           middleBone.Rotation());
    if (blend < 1.0f) {
        rootBone.SetLocalRotation(Rotations::Slerp(rootBefore, rootBone.LocalRotation(), blend));
        middleBone.SetLocalRotation(Rotations::Slerp(middleBefore, middleBone.LocalRotation(), blend));
    }
}

}  // namespace Engine
