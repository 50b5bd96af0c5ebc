#pragma once
// A body part that a tool can hold (Select) or fix elsewhere (Attach); otherwise it eases back to the world pose
// it had at its start. Leaving a held state restarts the easing from the present pose, so the part never jumps.
#include "core/Smoother3D.h"
#include "core/Smoother4D.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Collider;
}

namespace Glimmora {

class SelectBody;

class DollPart : public Engine::Component {
public:
    float moveSmooth = 0.12f;  // seconds of the return to rest
    std::vector<Engine::Ref<SelectBody>> selectors;          // every SelectBody on this object, from creation
    std::vector<Engine::Ref<Engine::Collider>> colliders;    // of this object and its children, inactive ones too
    bool isSelected = false;
    bool isAttached = false;
    Engine::Vector3 defaultPosition{0.0f, 0.0f, 0.0f};                  // rest position, world space
    Engine::Quaternion defaultRotation = Engine::Rotations::Identity();  // rest rotation, world space
    Smoother3D positionSmooth;
    Smoother4D rotationSmooth;

    /// The world pose of the part's own transform.
    Engine::Vector3 position() const;
    void SetPosition(const Engine::Vector3& value);
    Engine::Quaternion rotation() const;
    void SetRotation(const Engine::Quaternion& value);

    void Awake() override;
    void Start() override;
    void Update() override;

    void Select() { isSelected = true; }
    /// Ends a hold: the easing back starts from where the tool let go. Does nothing when not held.
    void Deselect();
    void Attach() { isAttached = true; }
    void Unattach();
    /// The collider belongs to this part.
    bool Compare(const Engine::Collider* collider) const;
    /// Every selector shows its alternative (bound to the end of a step where used).
    void OnStepEnd();

private:
    void RestartEasing();
};

}  // namespace Glimmora
