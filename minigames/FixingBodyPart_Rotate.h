#pragma once
// The single-bone repair by turning a bone about one axis, and its nine bones. Not built yet: the slider, the
// turning, the completion and its interstitial; a step placed in a level does nothing of its own. What is here is
// the preparation the level's doll set-up gives it: the bone's good angles and the broken angles to start from.
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Glimmora {

class FixingBodyPart_Rotate : public Step {
public:
    Engine::Ref<Engine::Transform> targetRig;  // the bone the step turns
    bool rotateOnXAxis = false;                // the axis the step turns about (z wins, then y, then x)
    bool rotateOnYAxis = false;
    bool rotateOnZAxis = false;
    Engine::Vector3 originalRigRotation{0.0f};  // the bone's good local Euler angles
    Engine::Vector3 targetRigRotation{0.0f};    // the broken angles: the good ones plus the offset on the axis

    /// Called once at level start, before the broken pose is put on the doll.
    void SetupRotation(float rotationOffset);
};

class HeadFixing : public FixingBodyPart_Rotate {};
class FixingRightUpperArm : public FixingBodyPart_Rotate {};
class FixingRightForeArm : public FixingBodyPart_Rotate {};
class FixingLeftUpperArm : public FixingBodyPart_Rotate {};
class FixingLeftForeArm : public FixingBodyPart_Rotate {};
class FixingRightUpperLeg : public FixingBodyPart_Rotate {};
class FixingRightLowerLeg : public FixingBodyPart_Rotate {};
class FixingLeftUpperLeg : public FixingBodyPart_Rotate {};
class FixingLeftLowerLeg : public FixingBodyPart_Rotate {};

}  // namespace Glimmora
