/*
 * Turns pointer input into can movement and an aiming ray. Update handles a press first, which
 * records the pointer so that the first drag starts from a zero delta, then moves the can, and
 * only then casts the ray, so the hit belongs to the new pose. `isActivated` spans the whole
 * press, while `isRealActivated` waits for actual pointer movement and is what followers read
 * through Activated. Release clears both.
 */
#include "minigames/SprayControl.h"

#include "core/Utility.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PaintHitBetween.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "minigames/BodyPaint.h"
#include "services/HapticManager.h"

#include <algorithm>

namespace Glimmora {

namespace {

bool FingerOverUI() {
    Utility* utility = Utility::instance.Get();
    return utility && utility->CustomIsFingerOverUI();
}

// Picks the flag of one axis; false when the value names none.
bool ChooseAxis(SprayControl::Direction axis, bool& x, bool& y, bool& z) {
    switch (axis) {
        case SprayControl::Direction::Xaxis: x = true; return true;
        case SprayControl::Direction::Yaxis: y = true; return true;
        case SprayControl::Direction::Zaxis: z = true; return true;
    }
    // Reached when the stored integer lies outside 0 to 2, which the enum's fixed underlying type
    // permits.
    return false;
}

}  // namespace

void SprayControl::Awake() {
    if (auto* between = hitBetweenScript.Get()) between->SetEnabled(false);
    if (!changeAxes) return;
    // The axis flags are derived once, here, so changing the axis settings later has no effect on
    // Drag. If the horizontal value is invalid, the vertical one is not evaluated and its flags
    // keep their values.
    if (!ChooseAxis(horizontalAffects, horizontalX, horizontalY, horizontalZ) ||
        !ChooseAxis(verticalAffects, verticalX, verticalY, verticalZ))
        Engine::Log::Info("Problem at " + GetGameObject()->GetName());
}

void SprayControl::Update() {
    if (Engine::Input::GetMouseButtonDown(0) && !FingerOverUI()) Press();
    if (isActivated && Engine::Input::GetMouseButton(0)) Drag();
    if (isActivated) Aim();
    if (Engine::Input::GetMouseButtonUp(0)) Release();
}

void SprayControl::Press() {
    isActivated = true;
    lastMousePos = Engine::Input::MousePosition();
    if (!turnOffHaptic)
        if (HapticManager* haptics = HapticManager::instance.Get()) haptics->StartContinousHaptic();
    if (Engine::Animator* tutorial = tutorialAnim.Get()) tutorial->SetTrigger("EndTutorial");
    if (Engine::Animator* can = anim.Get()) {
        can->ResetTrigger("stop");
        can->SetTrigger("move");
    }
    if (BodyPaint* step = bodyPaintScript.Get()) step->RegisterColorUsed();
}

void SprayControl::Drag() {
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    const Engine::Vector3 delta = mouse - lastMousePos;
    // Pixels are scaled by frame time and speed: at 0.02 s and a dragSpeed of 0.1 the factor is
    // 0.002, so a 50 pixel move shifts the can by 0.1 units.
    const float step = Engine::Time::DeltaTime() * dragSpeed;
    Engine::Transform* can = GetGameObject()->GetTransform();
    if (changeAxes) {
        Engine::Vector3 position = can->LocalPosition();
        auto move = [&](bool x, bool y, bool z, float amount, bool invert) {
            const float by = invert ? -amount : amount;
            if (x) position.x = std::clamp(position.x + by, clampXAxis.x, clampXAxis.y);
            if (y) position.y = std::clamp(position.y + by, clampYAxis.x, clampYAxis.y);
            if (z) position.z = std::clamp(position.z + by, clampZAxis.x, clampZAxis.y);
            // Counted even when the clamp holds the can at its limit: what matters is that the
            // pointer moved, not that the position changed.
            CountMove();
        };
        if (delta.x != 0.0f) move(horizontalX, horizontalY, horizontalZ, delta.x * step, invertHorizontal);
        if (delta.y != 0.0f) move(verticalX, verticalY, verticalZ, delta.y * step, invertVertical);
        can->SetLocalPosition(position);
    } else {
        Engine::Vector3 position = can->Position();
        if (delta.x != 0.0f) {
            position.x += delta.x * step;
            isRealActivated = true;
        }
        if (delta.y != 0.0f) {
            position.y += delta.y * step;
            isRealActivated = true;
        }
        position.x = std::clamp(position.x, kPlainClampX.x, kPlainClampX.y);
        position.y = std::clamp(position.y, kPlainClampY.x, kPlainClampY.y);
        can->SetPosition(position);
    }
    // Keeps the next delta to one frame's movement instead of the whole distance since the press.
    lastMousePos = mouse;
    if (isRealActivated)
        if (Engine::Transform* target = lookAtObj.Get()) can->LookAt(*target);
}

void SprayControl::CountMove() {
    isRealActivated = true;
    // Release leaves this flag set, so later presses do not call StartPaint again.
    if (internalStartPaintCall) return;
    internalStartPaintCall = true;
    if (BodyPaint* step = bodyPaintScript.Get()) step->StartPaint();
}

void SprayControl::Aim() {
    Engine::Transform* can = GetGameObject()->GetTransform();
    Engine::RaycastHit hit;
    hitPos = Engine::Physics::Raycast(can->Position(), can->Forward(), hit, kRayLength, layerMaskToDetect);
    // A miss keeps the previous hit, so HitInfo may be older than the latest ray; HitPos tells
    // whether that ray met anything.
    if (hitPos) hitInfo = hit;
}

void SprayControl::Release() {
    isActivated = false;
    isRealActivated = false;
    if (!turnOffHaptic)
        if (HapticManager* haptics = HapticManager::instance.Get()) haptics->StopContinousHaptic();
    if (Engine::Animator* can = anim.Get()) {
        can->ResetTrigger("move");
        can->SetTrigger("stop");
    }
}

void SprayControl::FaceTowardsCamInverted() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Transform* can = GetGameObject()->GetTransform();
    const Engine::Vector3 p = can->Position();
    const Engine::Vector3 c = camera->GetGameObject()->GetTransform()->Position();
    // Mirrors the camera through the can: with the can at z = 0 and the camera at z = -5 the
    // target lies at z = 5, directly away from the camera.
    Engine::Vector3 target{2.0f * p.x - c.x, 2.0f * p.y - c.y, 2.0f * p.z - c.z};
    // For the back painter one camera coordinate changes sign before mirroring, y when `topDown`
    // and z otherwise. In the example above the target's z becomes -5 instead of 5.
    if (backPainter) target = topDown ? Engine::Vector3{2.0f * p.x - c.x, 2.0f * p.y + c.y, 2.0f * p.z - c.z}
                                      : Engine::Vector3{2.0f * p.x - c.x, 2.0f * p.y - c.y, 2.0f * p.z + c.z};
    can->LookAt(target);
}

}  // namespace Glimmora
