#include "minigames/FixingBodyPart_DragPoint.h"

namespace Glimmora {

void FixingBodyPart_DragPoint::SetupRotation(const Engine::Vector3& rotationOffset,
                                             std::optional<Engine::Vector3> secondRotationOffset) {
    if (Engine::Transform* bone = targetRig.Get()) originalRigRotation = bone->LocalEulerAngles();
    targetRigRotation = rotationOffset;
    if (!secondRotationOffset) return;
    if (Engine::Transform* bone = secondRig.Get()) originalSecondRigRotation = bone->LocalEulerAngles();
    targetSecondRigRotation = *secondRotationOffset;
}

}  // namespace Glimmora
