#pragma once
// Turns a two-bone chain (root, middle and end: upper arm, forearm, hand) so that the end reaches a target:
// the root bone turns to put the middle joint where the two bones meet, then the middle bone turns to put the
// end on the target. Bone lengths never change: a target out of reach gets the chain stretched straight
// towards it, one too near gets it folded as far as the bones allow. The middle joint bends towards the hint
// (pole) when there is one, else the chain keeps the side it bends to now. A weight below 1 blends the solved
// turns with the pose the bones had (0 leaves them alone).
//
// As a component it solves every frame after the animation and the late updates of other components that ran
// before it, towards its target and hint transforms; Solve serves callers that pose a chain themselves.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <optional>

namespace Engine {

class TwoBoneIK : public Component {
public:
    Ref<Transform> root;    // the first bone's joint (shoulder)
    Ref<Transform> middle;  // the joint between the bones (elbow); below root
    Ref<Transform> end;     // the end of the second bone (hand); below middle
    Ref<Transform> target;  // where the end goes; nothing is solved without it
    Ref<Transform> hint;    // optional: the side the middle joint bends towards
    float weight = 1.0f;    // 0..1

    void LateUpdate() override;

    /// Turns `rootBone` and `middleBone` so that `endBone` reaches `targetPosition` (world space).
    static void Solve(Transform& rootBone, Transform& middleBone, const Transform& endBone,
                      const Vector3& targetPosition, const std::optional<Vector3>& hintPosition, float blend = 1.0f);
};

}  // namespace Engine
