#pragma once
// Glides an object (typically a camera) each frame towards a target transform's pose; when disabled it puts the
// target back to the pose the target had at creation. With autoDisable it switches itself off after a while.
#include "core/Smoother3D.h"
#include "core/Smoother4D.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Glimmora {

class SetOrientation : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> obj;     // the transform that moves
    Engine::Ref<Engine::Transform> target;  // gives the pose
    Engine::Vector3 savedStartPos{0.0f, 0.0f, 0.0f};
    Engine::Quaternion savedStartRot{1.0f, 0.0f, 0.0f, 0.0f};
    Smoother3D positionSmoothers{0.5f};
    Smoother4D rotationSmoothers{0.5f};
    bool autoDisable = false;
    float autoDisableDuration = 2.0f;  // seconds
    float timer = 0.0f;                // seconds; never reset

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// The object takes the target's pose at once.
    void DirectChange();

private:
    void ResetSmoothers();
};

}  // namespace Glimmora
