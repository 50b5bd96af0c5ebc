#include "core/RotateObject.h"

#include "core/DragInput_UI.h"
#include "core/Step.h"  // complete before the steps manager's step lists
#include "core/StepsManager.h"
#include "shop/ShopBrain.h"

#include <glm/geometric.hpp>

namespace Glimmora {

void RotateObject::FixedUpdate() {
    if (const DragInput_UI* drag = input.Get()) {
        // Clamping counts the turn about y in degrees, which only holds for a unit axis; set before the axis is
        // made, so the very first step counts right too.
        if (clampRotation) normalizedInput = true;
        const float a = x ? drag->y() : 0.0f;
        const float b = y ? -drag->x() : 0.0f;
        Engine::Vector3 axis(_x ? -a : a, _y ? -b : b, 0.0f);
        if (normalizedInput) axis = glm::length(axis) > 0.00001f ? glm::normalize(axis) : Engine::Vectors::Zero;
        const float angle = glm::length(drag->delta) * sensitivity;
        if (!clampRotation) {
            Turn(axis, angle);
        } else {
            const float candidate = rotationAngle + angle * axis.y;
            if (clampY.x < candidate && candidate < clampY.y) {
                Turn(axis, angle);
                rotationAngle = candidate;
            }
        }
    }
    ResetWhenAsked();
}

void RotateObject::Turn(const Engine::Vector3& axis, float angle) {
    // No axis is no turn (the engine's turn about a zero axis would pick one).
    if (axis == Engine::Vectors::Zero || angle == 0.0f) return;
    if (Engine::Transform* turned = target.Get()) turned->Rotate(axis, angle, space);
    for (const Engine::Ref<Engine::Transform>& other : targetList)
        if (Engine::Transform* turned = other.Get()) turned->Rotate(axis, angle, space);
}

void RotateObject::ResetWhenAsked() {
    bool reset = false;
    if (::Glimmora::ShopBrain* shop = ShopBrain.Get()) {
        reset = shop->rotateBack;
        shop->rotateBack = false;
    } else if (StepsManager* steps = StepsManager::instance.Get(); steps && steps->endSecondPart) {
        reset = true;
        steps->endSecondPart = false;
    }
    if (Engine::Transform* turned = target.Get(); reset && turned) turned->SetRotation(Engine::Rotations::Identity());
}

}  // namespace Glimmora
