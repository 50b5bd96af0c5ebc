#pragma once
// Turns the doll's head by dragging across the screen: the drag moves an invisible look-at target inside a box
// and the head pivot looks at it. The doll's own animation is off while this is on; a return glides the target
// back and then switches this off.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstddef>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Glimmora {

class FollowDollHead;

class RotateHead : public Engine::Component {
public:
    /// The target counts as back once this near its origin.
    static constexpr float kReturnedDistance = 0.01f;

    float rotationMultiplier = 1.0f;  // world units per pixel per second
    float returnSpeed = 1.0f;         // world units per second
    Engine::Ref<Engine::Animator> modelAnim;
    Engine::Ref<Engine::GameObject> headRotationRef;  // the look-at target
    float clampXMin = -0.5f, clampXMax = 0.5f;
    float clampYMin = 1.2f, clampYMax = 2.0f;
    Engine::Ref<FollowDollHead> followerScript;
    Engine::Vector3 lastMousePos{0.0f};
    bool isActivated = false;  // the current drag has moved the target
    Engine::Vector3 originPos{0.0f};
    bool isReturn = false;
    bool tempActive = false;  // a press began while this was on (and off the interface)
    Engine::Vector3 delta{0.0f};
    Engine::Vector3 newPos{0.0f};

    /// The `n`th (0-based) turner on `object`, or null with a warning naming the object when it has fewer: the
    /// head pivot carries several, and steps pick theirs by position.
    static RotateHead* Nth(const Engine::GameObject* object, size_t n);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Glides the target back to its origin, then switches this off.
    void ReturnHeadToOrigin() { isReturn = true; }
    /// Returns for half a second.
    Engine::Routine CoroutineReturnHeadToOrigin() { return CoroutineReturnHeadToOriginWaitTime(kShortReturn); }
    /// Returns for `seconds`.
    Engine::Routine CoroutineReturnHeadToOriginWaitTime(float seconds);
    /// The head's colliders take the head's pose once more at the end of the frame, then stop following.
    Engine::Routine ResetColliderHeadRotation();

private:
    static constexpr float kShortReturn = 0.5f;
    void Return(Engine::Transform& target);
    void Drag(Engine::Transform& target);
};

}  // namespace Glimmora
