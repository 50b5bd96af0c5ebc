/*
 * On each update the source's pose is read, reflected and written to the own transform; without a
 * source the object stays as it is.
 */
#include "doll/MirrorObject.h"

#include "engine/Transform.h"

namespace Glimmora {

void MirrorObject::Update() {
    const Engine::GameObject* other = objectToMirror.Get();
    if (!other) return;
    const Engine::Transform* source = other->GetTransform();
    Engine::Transform* own = GetTransform();
    temp = source->Position();
    // A source at (2, 1, 5) puts an object of depth 3 at (-2, 1, 3).
    own->SetPosition({-temp.x, temp.y, own->Position().z});
    tempRot = source->Rotation();
    tempRot.y = -tempRot.y;
    own->SetRotation(tempRot);
}

}  // namespace Glimmora
