#include "minigames/FixingBodyPart_Rotate.h"

namespace Glimmora {

void FixingBodyPart_Rotate::SetupRotation(float rotationOffset) {
    if (Engine::Transform* bone = targetRig.Get()) originalRigRotation = bone->LocalEulerAngles();
    Engine::Vector3 offset{0.0f};
    if (rotateOnZAxis)
        offset.z = rotationOffset;
    else if (rotateOnYAxis)
        offset.y = rotationOffset;
    else if (rotateOnXAxis)
        offset.x = rotationOffset;
    targetRigRotation = originalRigRotation + offset;
}

}  // namespace Glimmora
