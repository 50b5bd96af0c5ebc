#include "doll/LocalLimbSolver.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Glimmora {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr float kTiny = 1e-6f;

float AngleBetween(const Vector3& a, const Vector3& b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

/// Any direction at right angles to `v`.
Vector3 Perpendicular(const Vector3& v) {
    const Vector3 other = std::abs(v.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f);
    return glm::normalize(glm::cross(v, other));
}

/// Turns `bone` in world space by `turn`.
void TurnWorld(Engine::Transform& bone, const Quaternion& turn) { bone.SetRotation(turn * bone.Rotation()); }

/// The part of `v` at right angles to the unit `axis`.
Vector3 Flatten(const Vector3& v, const Vector3& axis) { return v - axis * glm::dot(v, axis); }

}  // namespace

const LocalLimbSolver& LocalLimbSolver::Instance() {
    static const LocalLimbSolver solver;
    return solver;
}

void LocalLimbSolver::Solve(const LimbChain& chain, const Vector3& target, const Vector3* hint) const {
    if (!chain.root || !chain.mid || !chain.tip) return;
    Engine::Transform& root = *chain.root;
    Engine::Transform& mid = *chain.mid;
    const Vector3 a = root.Position();
    const Vector3 b = mid.Position();
    const Vector3 c = chain.tip->Position();
    const float upper = glm::length(b - a);
    const float lower = glm::length(c - b);
    if (upper < kTiny || lower < kTiny || glm::length(target - a) < kTiny) return;
    // Just short of straight, so the bend keeps a direction.
    const float reach = std::clamp(glm::length(target - a), std::abs(upper - lower) + 1e-4f, upper + lower - 1e-4f);

    // 1. Bend the middle joint to the angle at which the tip lies `reach` from the root.
    const float wanted = std::acos(std::clamp((upper * upper + lower * lower - reach * reach) / (2.0f * upper * lower),
                                              -1.0f, 1.0f));
    const float now = AngleBetween(a - b, c - b);
    Vector3 bendAxis = glm::cross(a - b, c - b);
    if (glm::length(bendAxis) < kTiny) {
        bendAxis = hint ? glm::cross(a - b, *hint - b) : Vector3(0.0f);
        if (glm::length(bendAxis) < kTiny) bendAxis = Perpendicular(a - b);
    }
    TurnWorld(mid, glm::angleAxis(wanted - now, glm::normalize(bendAxis)));

    // 2. Swing the whole limb about the root so the tip points at the target.
    const Vector3 tipDirection = chain.tip->Position() - a;
    const Vector3 targetDirection = target - a;
    const Vector3 swingAxis = glm::cross(tipDirection, targetDirection);
    if (glm::length(swingAxis) > kTiny)
        TurnWorld(root, glm::angleAxis(AngleBetween(tipDirection, targetDirection), glm::normalize(swingAxis)));

    // 3. Turn about the root-target line until the middle joint lies on the hint's side.
    if (!hint) return;
    const Vector3 line = glm::normalize(targetDirection);
    const Vector3 elbow = Flatten(mid.Position() - a, line);
    const Vector3 towards = Flatten(*hint - a, line);
    if (glm::length(elbow) < kTiny || glm::length(towards) < kTiny) return;
    float twist = AngleBetween(elbow, towards);
    if (glm::dot(glm::cross(elbow, towards), line) < 0.0f) twist = -twist;
    TurnWorld(root, glm::angleAxis(twist, line));
}

}  // namespace Glimmora
