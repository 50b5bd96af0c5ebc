/*
 * While the button is held, takes the source tool's last hit as the target point and up direction,
 * and lets the base class move toward it. Turning the second object and the drag-start call come
 * after the move, in FinishHeldFrame. A release frame does neither and only ends the drag.
 */
#include "minigames/RaycastFromObject.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "minigames/MoveRaycaster.h"

namespace Glimmora {

void RaycastFromObject::Remember() {
    resetPos = GetTransform()->Position();
    resetOrientation = GetTransform()->Rotation();
    targetPos = resetPos;
}

void RaycastFromObject::Awake() {
    Remember();
    if (const Engine::GameObject* source = rayCasterObj.Get()) raycasterRef = source->GetComponent<MoveRaycaster>();
}

void RaycastFromObject::Update() {
    if (Engine::Input::GetMouseButtonUp(0)) {
        OnDoneDragging();
        return;
    }
    if (!Engine::Input::GetMouseButton(0)) return;
    if (const MoveRaycaster* source = raycasterRef.Get()) FollowHit(source->Activated(), source->HitInfo());
    FinishHeldFrame();
}

void RaycastFromObject::FollowHit(bool sourceMoved, const Engine::RaycastHit& hit) {
    // A source that has not hit anything yet has no point to go to (its hit reads as the world's origin).
    if (!sourceMoved || !hit.collider.IsSet()) return;
    targetPos = hit.point;
    targetRotationUp = invertHitReflection ? hit.normal : -hit.normal;
    MoveTowardTarget();
}

void RaycastFromObject::FinishHeldFrame() {
    Engine::Transform* turned = objectToRotate.Get();
    const Engine::Transform* towards = objectToFaceTowards.Get();
    if (faceTowardsSomethingElse && towards && turned) {
        if (matchVectorUp) {
            const Engine::Vector3 up = turned->Up();
            // Covers only a share of the difference per frame: a share of 0.25 closes a quarter of
            // the remaining gap, so the turn eases in, unlike the immediate LookAt below.
            SetUp(*turned, up + (towards->Up() - up) * FrameShare());
        } else {
            turned->LookAt(*towards);
        }
    }
    // Reached even when the source has not moved or hit anything, so a drag can start before there
    // is a target.
    if (Engine::Input::GetMouseButtonDown(0)) OnStartDragging();
}

void RaycastFromObject::ResetPosition() {
    // targetPos is left as it is; ResetTarget restores it separately.
    GetTransform()->SetPositionAndRotation(resetPos, resetOrientation);
}

}  // namespace Glimmora
