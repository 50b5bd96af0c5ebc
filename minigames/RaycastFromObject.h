#pragma once
// A tool that rides on the surface hit of a finger-driven tool (the drawing pencil over the face): it moves toward
// the hit while the source has moved since the press, and can keep another object turned toward a third.
#include "engine/Math.h"
#include "engine/Object.h"
#include "minigames/SurfaceFollower.h"

namespace Engine {
class GameObject;
class Transform;
struct RaycastHit;
}  // namespace Engine

namespace Glimmora {

class MoveRaycaster;

class RaycastFromObject : public SurfaceFollower {
public:
    Engine::Ref<Engine::GameObject> rayCasterObj;  // carries the source tool
    bool invertHitReflection = false;  // up along the surface normal instead of against it
    bool faceTowardsSomethingElse = false;
    Engine::Ref<Engine::Transform> objectToRotate;
    Engine::Ref<Engine::Transform> objectToFaceTowards;
    bool matchVectorUp = false;  // turn objectToRotate's up toward objectToFaceTowards's instead of looking at it
    Engine::Ref<MoveRaycaster> raycasterRef;  // taken from rayCasterObj at creation
    Engine::Vector3 resetPos{0.0f};
    Engine::Quaternion resetOrientation{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    void Update() override;

    /// Aims back at the start.
    void ResetTarget() { targetPos = resetPos; }
    /// Puts the object back where and as it started.
    void ResetPosition();

protected:
    /// Takes the source's source-specific part of the frame (the source is read as moved and with its hit).
    void FollowHit(bool sourceMoved, const Engine::RaycastHit& hit);
    /// The held frame's part after the move: turning the other object, then the press's event.
    void FinishHeldFrame();
    void Remember();
};

}  // namespace Glimmora
