#pragma once
// Rotation offsets that put a doll's head and limbs into the broken pose the repair steps expect. Copied by value.
#include "engine/Json.h"
#include "engine/Math.h"

namespace Glimmora {

struct BodyPartsOffset {
    float headRotationOffset = 0.0f;  // local yaw (degrees) of the head when the level repairs it
    // Local Euler angles (degrees) of the bones when the level repairs that whole limb.
    Engine::Vector3 rightUpperArmRotationOffset{0.0f, 0.0f, 0.0f};
    Engine::Vector3 rightForeArmRotationOffset{0.0f, 0.0f, 0.0f};
    Engine::Vector3 leftUpperArmRotationOffset{0.0f, 0.0f, 0.0f};
    Engine::Vector3 leftForeArmRotationOffset{0.0f, 0.0f, 0.0f};
    Engine::Vector3 rightUpperLegRotationOffset{0.0f, 0.0f, 0.0f};
    Engine::Vector3 rightLowerLegRotationOffset{0.0f, 0.0f, 0.0f};
    Engine::Vector3 leftUpperLegRotationOffset{0.0f, 0.0f, 0.0f};
    Engine::Vector3 leftLowerLegRotationOffset{0.0f, 0.0f, 0.0f};
    // Degrees added to one axis of a single bone when the level repairs only that bone.
    float onlyRightUpperArmRotationOffset = 0.0f;
    float onlyRightForeArmRotationOffset = 0.0f;
    float onlyLeftUpperArmRotationOffset = 0.0f;
    float onlyLeftForeArmRotationOffset = 0.0f;
    float onlyRightUpperLegRotationOffset = 0.0f;
    float onlyRightLowerLegRotationOffset = 0.0f;
    float onlyLeftUpperLegRotationOffset = 0.0f;
    float onlyLeftLowerLegRotationOffset = 0.0f;

    friend bool operator==(const BodyPartsOffset&, const BodyPartsOffset&) = default;
};
GLIMMORA_RECORD(BodyPartsOffset, headRotationOffset, rightUpperArmRotationOffset, rightForeArmRotationOffset,
                leftUpperArmRotationOffset, leftForeArmRotationOffset, rightUpperLegRotationOffset,
                rightLowerLegRotationOffset, leftUpperLegRotationOffset, leftLowerLegRotationOffset,
                onlyRightUpperArmRotationOffset, onlyRightForeArmRotationOffset, onlyLeftUpperArmRotationOffset,
                onlyLeftForeArmRotationOffset, onlyRightUpperLegRotationOffset, onlyRightLowerLegRotationOffset,
                onlyLeftUpperLegRotationOffset, onlyLeftLowerLegRotationOffset)

}  // namespace Glimmora
