/*
 * Moves a tool with the finger and casts a ray forward from it. A press outside the interface sets
 * isActivated, Update then moves the tool in one of four modes while the button is held, and
 * Release undoes what Press started. Each move works from the pointer's travel since lastMousePos,
 * so every mode stores the pointer again when it is done. isRealActivated separates a drag that
 * really moved the tool from a mere touch.
 */
#include "minigames/MoveRaycaster.h"

#include "core/Utility.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PaintHitBetween.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "minigames/RaycasterRotateAround.h"
#include "services/HapticManager.h"

#include <algorithm>

namespace Glimmora {

namespace {

// Fixed bounds of the world position in the limb and plain modes, (min, max).
constexpr Engine::Vector2 kLimbX{-0.45f, 0.7f};
constexpr Engine::Vector2 kLimbY{0.25f, 1.35f};
constexpr Engine::Vector2 kPlainX{-1.25f, 1.5f};
constexpr Engine::Vector2 kPlainY{0.75f, 1.85f};

// Without a Utility instance the pointer counts as being off the interface, so presses still work.
bool PointerOverUI() {
    auto* utility = Utility::instance.Get();
    return utility && utility->CustomIsFingerOverUI();
}

// Raises one flag and leaves the other two as they were; AxisIndex settles the case of several
// raised flags.
void SetAxisFlags(MoveRaycaster::Direction direction, bool& x, bool& y, bool& z, const std::string& name) {
    switch (direction) {
        case MoveRaycaster::Direction::Xaxis: x = true; return;
        case MoveRaycaster::Direction::Yaxis: y = true; return;
        case MoveRaycaster::Direction::Zaxis: z = true; return;
    }
    Engine::Log::Warning("Problem at " + name);
}

}  // namespace

void MoveRaycaster::Start() {
    // Taken once in world space; SnapToOrigin depends on it, so Start has to run before the first
    // snap.
    originPoint = GetTransform()->Position();
    if (changeAxes) {
        SetAxisFlags(horizontalAffects, horizontalX, horizontalY, horizontalZ, GetGameObject()->GetName());
        SetAxisFlags(verticalAffects, verticalX, verticalY, verticalZ, GetGameObject()->GetName());
    }
    // With this component enabled the painter starts off, and Update switches it on during a
    // press.
    if (auto* painter = paintHitBetween.Get()) painter->SetEnabled(!Enabled());
}

void MoveRaycaster::Update() {
    if (waitForIntroAnim) {
        const auto* anim = objAnim.Get();
        // Skips everything, presses and releases included, while the intro state plays. Once that
        // state is left, or when there is no animator, the flag drops and is not raised again
        // here.
        if (anim && anim->IsInState(animStateToWaitFor)) return;
        waitForIntroAnim = false;
    }
    if (Engine::Input::GetMouseButtonDown(0) && !PointerOverUI()) Press();
    // Comes before Move, so turning to the look-at target during a drag has the last word.
    if (faceAwayFromCamera) FaceTowardsCamInverted();
    if (isActivated) {
        if (auto* painter = paintHitBetween.Get()) painter->SetEnabled(true);
        // isActivated comes only from a press off the interface, so a drag that began on a button
        // does not move the tool.
        if (Engine::Input::GetMouseButton(0)) Move();
        CastForward();
    }
    // Every press's end lets go, one that began over the interface included.
    if (Engine::Input::GetMouseButtonUp(0)) Release();
    if (alwaysRaycast) CastForward();
}

void MoveRaycaster::OnDisable() {
    // A component disabled in the middle of a press no longer sees the button go up, so the press
    // is ended here.
    if (isActivated) {
        Release();
        return;
    }
    if (!turnOffHaptic) {
        if (auto* haptics = HapticManager::instance.Get()) haptics->StopContinousHaptic();
    }
}

void MoveRaycaster::Press() {
    isActivated = true;
    // Starts the drag at the present pointer. Without this the first move would include the whole
    // distance from where the last drag ended.
    lastMousePos = Engine::Input::MousePosition();
    if (!turnOffHaptic) {
        if (auto* haptics = HapticManager::instance.Get()) haptics->StartContinousHaptic();
    }
    if (auto* anim = objAnim.Get()) anim->SetTrigger("move");
    if (auto* particles = particleFX.Get(); particles && !particles->IsEmitting()) particles->Play();
    if (auto* own = collider.Get()) own->SetEnabled(true);
}

// Also runs at the end of a press that never activated the tool, so each step here has to bear
// being repeated.
void MoveRaycaster::Release() {
    isActivated = false;
    isRealActivated = false;
    if (!turnOffHaptic) {
        if (auto* haptics = HapticManager::instance.Get()) haptics->StopContinousHaptic();
    }
    if (auto* anim = objAnim.Get()) anim->SetTrigger("stop");
    if (auto* painter = paintHitBetween.Get()) painter->SetEnabled(false);
    if (auto* particles = particleFX.Get()) particles->Stop();
    if (auto* own = collider.Get()) own->SetEnabled(false);
    if (useActivateZones) inActivateZone = false;
}

// The first matching mode wins: orbit, then limbs, then plain, then free axes. changeAxes
// therefore does not select a mode when rotateAroundObj or forLimbs is set.
void MoveRaycaster::Move() {
    const float frameTime = Engine::Time::DeltaTime();
    if (rotateAroundObj) {
        MoveOrbit(frameTime);
    } else if (forLimbs) {
        MoveInWorld(frameTime, kLimbX, kLimbY);
    } else if (!changeAxes) {
        MoveInWorld(frameTime, kPlainX, kPlainY);
    } else {
        MoveOnAxes(frameTime);
    }
}

// Moves along the vertical axis only, fed by the orbit script's drag input instead of the
// pointer's travel. A missing script or input reads as 0 and leaves the tool where it is.
void MoveRaycaster::MoveOrbit(float frameTime) {
    if (!lookAtObj.Get()) Engine::Log::Warning("No Object to look at to Rotate Around");
    FaceLookAt();
    const RaycasterRotateAround* orbit = rotateAroundScriptRef.Get();
    const DragInput_UI* input = orbit ? orbit->input.Get() : nullptr;
    yInput = input ? input->y() : 0.0f;
    Engine::Transform* transform = GetTransform();
    newPos = transform->LocalPosition();
    if (yInput != 0.0f) {
        const float amount = yInput * frameTime * dragSpeed;
        // The drag counts as real only if an axis is assigned to the vertical direction.
        if (AddOnAxis(newPos, AxisIndex(verticalX, verticalY, verticalZ), invertVertical ? -amount : amount))
            isRealActivated = true;
    }
    transform->SetLocalPosition(newPos);
    lastMousePos = Engine::Input::MousePosition();
}

// Pointer travel is scaled by frame time and dragSpeed. A delta of 10 at 0.02 seconds and speed 1
// adds 0.2, so in limb mode an x of 0.6 becomes 0.8 and is held at 0.7. World z is not changed.
void MoveRaycaster::MoveInWorld(float frameTime, const Engine::Vector2& xBounds, const Engine::Vector2& yBounds) {
    Engine::Transform* transform = GetTransform();
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    delta = mouse - lastMousePos;
    newPos = transform->Position();
    if (delta.x != 0.0f) {
        newPos.x += delta.x * frameTime * dragSpeed;
        isRealActivated = true;
    }
    if (delta.y != 0.0f) {
        newPos.y += delta.y * frameTime * dragSpeed;
        isRealActivated = true;
    }
    // Pulled inside every frame, so a tool placed outside comes in even without a move.
    newPos.x = std::clamp(newPos.x, xBounds.x, xBounds.y);
    newPos.y = std::clamp(newPos.y, yBounds.x, yBounds.y);
    transform->SetPosition(newPos);
    lastMousePos = mouse;
    // The tool keeps its facing until the first real movement, then turns to the target on every
    // move until Release.
    if (isRealActivated) FaceLookAt();
}

// Works in local space with the configurable clamps. Both pointer directions may be given the same
// axis, in which case their amounts add up, with a clamp after each.
void MoveRaycaster::MoveOnAxes(float frameTime) {
    Engine::Transform* transform = GetTransform();
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    delta = mouse - lastMousePos;
    newPos = transform->LocalPosition();
    if (delta.x != 0.0f) {
        const float amount = delta.x * frameTime * dragSpeed;
        AddOnAxis(newPos, AxisIndex(horizontalX, horizontalY, horizontalZ), invertHorizontal ? -amount : amount);
        isRealActivated = true;
    }
    if (delta.y != 0.0f) {
        const float amount = delta.y * frameTime * dragSpeed;
        AddOnAxis(newPos, AxisIndex(verticalX, verticalY, verticalZ), invertVertical ? -amount : amount);
        isRealActivated = true;
    }
    transform->SetLocalPosition(newPos);
    lastMousePos = mouse;
    if (isRealActivated) FaceLookAt();
    // Has to follow SetLocalPosition, because the zone test reads the position back from the
    // transform.
    if (useActivateZones) CheckActivationZone();
}

// x goes before y and y before z when several flags are set; -1 stands for no axis and makes
// AddOnAxis do nothing.
int MoveRaycaster::AxisIndex(bool x, bool y, bool z) {
    if (x) return 0;
    if (y) return 1;
    if (z) return 2;
    return -1;
}

// Any index other than 0 or 1 gives the z bounds, so AddOnAxis rejects -1 before asking.
const Engine::Vector2& MoveRaycaster::ClampOf(int axis) const {
    if (axis == 0) return clampXAxis;
    if (axis == 1) return clampYAxis;
    return clampZAxis;
}

// With bounds 0 to 1, 0.9 plus 0.3 ends at 1. With reversed bounds 5 and 1, the first step gives
// at least 5 and the second brings it to 1, whatever the input.
bool MoveRaycaster::AddOnAxis(Engine::Vector3& position, int axis, float amount) const {
    if (axis < 0) return false;
    const Engine::Vector2& bounds = ClampOf(axis);
    // Written as min-then-max so reversed bounds settle on one value instead of asserting.
    position[axis] = std::min(std::max(position[axis] + amount, bounds.x), bounds.y);
    return true;
}

// A miss leaves hitInfo unchanged, so it holds the latest hit and not necessarily one from this
// frame.
void MoveRaycaster::CastForward() {
    const Engine::Transform* transform = GetTransform();
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(transform->Position(), transform->Forward(), hit, kRayLength, layerMaskToDetect))
        hitInfo = hit;
}

void MoveRaycaster::FaceLookAt() {
    if (const auto* target = lookAtObj.Get()) GetTransform()->LookAt(*target);
}

void MoveRaycaster::SnapToOrigin() { GetTransform()->SetPosition(originPoint); }

// The new bounds take hold at the next move along an axis; the tool is not pulled inside them
// here.
void MoveRaycaster::OverrideClamp(const Engine::Vector2& x, const Engine::Vector2& y, const Engine::Vector2& z) {
    clampXAxis = x;
    clampYAxis = y;
    clampZAxis = z;
}

void MoveRaycaster::DefineActivationZone(const Engine::Vector3& min, const Engine::Vector3& max) {
    activateMin = min;
    activateMax = max;
}

// Compares local x and y, edges included, and widens the zone on each side. A zone from 1 to 2
// with an offset of 0.5 accepts 0.5 to 2.5.
void MoveRaycaster::CheckActivationZone() {
    const Engine::Vector3 local = GetTransform()->LocalPosition();
    inActivateZone = activateMin.x - activationOffset <= local.x && local.x <= activateMax.x + activationOffset &&
                     activateMin.y - activationOffset <= local.y && local.y <= activateMax.y + activationOffset;
}

void MoveRaycaster::FaceTowardsCamInverted() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Transform* transform = GetTransform();
    // Mirrors the camera through the tool to get a point on the far side: a tool at x 1 and a
    // camera at x 3 give a target at x -1, so the tool faces directly away.
    transform->LookAt(2.0f * transform->Position() - camera->GetTransform()->Position());
}

}  // namespace Glimmora
