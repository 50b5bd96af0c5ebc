/*
 * Each frame Update either glides the look-at target home, while isReturn is set, or lets a mouse
 * drag move it, and then turns this pivot towards it. Start records the target's position as home,
 * so the target must be in its rest place by then. Enabling and disabling the component hands the
 * head over: the model's animator is off while this is on, and comes back when it goes off.
 */
#include "doll/RotateHead.h"

#include "core/Utility.h"
#include "doll/FollowDollHead.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Glimmora {

RotateHead* RotateHead::Nth(const Engine::GameObject* object, size_t n) {
    if (!object) return nullptr;
    const std::vector<RotateHead*> turners = object->GetComponents<RotateHead>();
    if (n < turners.size()) return turners[n];
    // The message counts from one: n = 2 on an object with two turners reports 2, not 3.
    Engine::Log::Warning(fmt::format("{} has {} head turners, not {}", object->GetName(), turners.size(), n + 1));
    return nullptr;
}

void RotateHead::Start() {
    const Engine::GameObject* target = headRotationRef.Get();
    if (!target) {
        SetEnabled(false);
        return;
    }
    originPos = target->GetTransform()->Position();
    GetTransform()->LookAt(*target->GetTransform());
}

void RotateHead::OnEnable() {
    if (auto* anim = modelAnim.Get()) anim->SetEnabled(false);
    if (auto* follower = followerScript.Get()) follower->SetEnabled(true);
}

void RotateHead::OnDisable() {
    if (auto* anim = modelAnim.Get()) anim->SetEnabled(true);
    // Otherwise the next enable would start by gliding home instead of accepting a drag.
    isReturn = false;
}

void RotateHead::Update() {
    Engine::GameObject* targetObject = headRotationRef.Get();
    if (!targetObject) return;
    Engine::Transform& target = *targetObject->GetTransform();
    if (isReturn) {
        Return(target);
        return;
    }
    // Every release ends the drag, one that lifts over the interface too: else a later press that begins on the
    // interface and slides onto the scene would carry on from the old drag's last point, and the head would jump.
    if (Engine::Input::GetMouseButtonUp(0)) {
        isActivated = false;
        tempActive = false;
    }
    auto* utility = Utility::instance.Get();
    if (utility && utility->CustomIsFingerOverUI()) return;
    Drag(target);
}

void RotateHead::Return(Engine::Transform& target) {
    const Engine::Vector3 position = target.Position();
    const Engine::Vector3 way = originPos - position;
    const float step = returnSpeed * Engine::Time::DeltaTime();
    const float length = glm::length(way);
    // Snapping within one step prevents overshoot and a division by zero when the target is
    // already home. At speed 1 and a 0.02 s frame, a target 0.5 away covers 0.02 / 0.5, or 4%, of
    // the way.
    target.SetPosition(length <= step ? originPos : position + way * (step / length));
    GetTransform()->LookAt(target);
    if (glm::length(originPos - target.Position()) < kReturnedDistance) SetEnabled(false);
}

void RotateHead::Drag(Engine::Transform& target) {
    if (Engine::Input::GetMouseButtonDown(0)) {
        lastMousePos = Engine::Input::MousePosition();
        tempActive = true;
    }
    // tempActive is set only by a press that got past the interface check in Update, so a press
    // begun on the interface never drags.
    if (Engine::Input::GetMouseButton(0) && tempActive) {
        const Engine::Vector3 mouse = Engine::Input::MousePosition();
        delta = mouse - lastMousePos;
        newPos = target.Position();
        if (delta.x != 0.0f || delta.y != 0.0f) {
            // Dragging right or up moves the target left or down: the face turns with the finger.
            const float scale = rotationMultiplier * Engine::Time::DeltaTime();
            newPos.x -= delta.x * scale;
            newPos.y -= delta.y * scale;
            isActivated = true;
            // Makes delta the movement since the last change, not since the press. With multiplier
            // 1 and a 0.02 s frame, 10 pixels right lower x by 0.2; from -0.4 that gives -0.6,
            // clamped to -0.5 by default.
            lastMousePos = mouse;
        }
    }
    // A press without movement leaves the target unclamped and the head as it is.
    if (!isActivated) return;
    newPos.x = std::min(std::max(newPos.x, clampXMin), clampXMax);
    newPos.y = std::min(std::max(newPos.y, clampYMin), clampYMax);
    target.SetPosition(newPos);
    GetTransform()->LookAt(target);
}

Engine::Routine RotateHead::CoroutineReturnHeadToOriginWaitTime(float seconds) {
    isReturn = true;
    co_await Engine::WaitSeconds(seconds);
    // If the target is not home yet it stays where it got to, and dragging works again; had it
    // arrived, Return would already have switched the component off.
    isReturn = false;
}

Engine::Routine RotateHead::ResetColliderHeadRotation() {
    if (auto* follower = followerScript.Get()) follower->FollowHead();
    co_await Engine::WaitEndOfFrame();
    if (auto* follower = followerScript.Get()) follower->SetEnabled(false);
}

}  // namespace Glimmora
