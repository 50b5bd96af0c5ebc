#pragma once
// The whole-limb repair by dragging guide sliders, and its four limbs. Not built yet: the sliders, the drag, the
// bending back, the completion and its interstitial; a step placed in a level does nothing of its own. What is here
// is the preparation the level's doll set-up gives it: the bones' good pose and the broken pose to start from.
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <optional>

namespace Glimmora {

class FixingBodyPart_DragPoint : public Step {
public:
    Engine::Ref<Engine::Transform> targetRig;  // the limb's first bone (upper arm or upper leg)
    Engine::Ref<Engine::Transform> secondRig;  // its second bone (fore arm or lower leg)
    Engine::Vector3 originalRigRotation{0.0f};        // the first bone's good local Euler angles
    Engine::Vector3 targetRigRotation{0.0f};          // its broken local Euler angles
    Engine::Vector3 originalSecondRigRotation{0.0f};  // the same for the second bone
    Engine::Vector3 targetSecondRigRotation{0.0f};

    /// Called once at level start, before the broken pose is put on the doll: keeps the bones' current angles
    /// as the good pose and the offsets as the broken pose's absolute angles. A missing bone is skipped.
    void SetupRotation(const Engine::Vector3& rotationOffset,
                       std::optional<Engine::Vector3> secondRotationOffset = std::nullopt);
};

class FixingRightArm : public FixingBodyPart_DragPoint {};
class FixingLeftArm : public FixingBodyPart_DragPoint {};
class FixingRightLeg : public FixingBodyPart_DragPoint {};
class FixingLeftLeg : public FixingBodyPart_DragPoint {};

}  // namespace Glimmora
