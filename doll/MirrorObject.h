#pragma once
// Follows another object as its mirror image across the plane x = 0, keeping its own depth.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Glimmora {

class MirrorObject : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> objectToMirror;
    Engine::Vector3 temp{0.0f};  // scratch
    Engine::Quaternion tempRot{1.0f, 0.0f, 0.0f, 0.0f};

    void Update() override;
};

}  // namespace Glimmora
