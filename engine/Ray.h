#pragma once
// A half-line in world space, the unit of every physics query and of screen-point picking.
#include "engine/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin{0.0f, 0.0f, 0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

    Ray() = default;
    /// A ray from `from` along `towards`, normalised; a zero direction keeps forward.
    Ray(const Vector3& from, const Vector3& towards)
        : origin(from), direction(glm::length(towards) > 0.0f ? glm::normalize(towards) : Vectors::Forward) {}

    /// The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
