/*
 * Drives the camera once a frame: a shared stepper service calls ManualUpdate on each usable
 * brain, which compares the highest virtual camera with the live one, starts a blend or a cut on a
 * change, and then writes the resulting pose to the transform and the Camera beside it.
 */
#include "engine/CameraBrain.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

/// Steps every enabled brain in the frame's camera phase.
class BrainStepper : public EngineService {
public:
    explicit BrainStepper(Runtime& runtime) {
        runtime.AddPhaseHook(FramePhase::Cameras, [this, &runtime] {
            std::erase_if(brains, [](const Ref<CameraBrain>& b) { return !b; });
            // Stepping goes over a copy, so a brain added to the list meanwhile cannot invalidate
            // the loop.
            const std::vector<Ref<CameraBrain>> snapshot = brains;
            for (const auto& ref : snapshot)
                if (CameraBrain* brain = ref.Get(); brain && brain->IsActiveAndEnabled() && !brain->IsMarkedForDestroy())
                    brain->ManualUpdate(runtime.deltaTime);
        });
    }
    std::vector<Ref<CameraBrain>> brains;
};

// Starts and ends with zero speed: a quarter of the way in time is 0.156 of the way in space, and
// half is half.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

void CameraBrain::OnEnable() {
    auto& stepper = Runtime::Current().Service<BrainStepper>();
    // Brains are not delisted when disabled, only skipped, so enabling one again must not list it
    // twice.
    for (const auto& ref : stepper.brains)
        if (ref == this) return;
    stepper.brains.emplace_back(this);
}

float CameraBrain::BlendProgress() const {
    return blending && duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

CameraPose CameraBrain::CurrentPose() const {
    CameraPose pose;
    pose.position = GetTransform()->Position();
    pose.rotation = GetTransform()->Rotation();
    if (auto* camera = GetComponent<Camera>()) pose.fieldOfView = camera->fieldOfView;
    return pose;
}

void CameraBrain::Apply(const CameraPose& pose) {
    GetTransform()->SetPositionAndRotation(pose.position, pose.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::ManualUpdate(float seconds) {
    VirtualCamera* best = VirtualCamera::Highest();
    // The second test catches a live view that was destroyed with none to replace it: both
    // pointers are null, but the handle is still set and needs clearing.
    if (best != live.Get() || (!best && live.IsSet())) {
        // A change of view blends from wherever the camera is now, even halfway through another blend.
        if (best && hadLive && defaultBlend > 0.0f) {
            from = CurrentPose();
            elapsed = 0.0f;
            // Copied, so a later change of defaultBlend leaves the running blend alone; it is
            // above 0 here, which the division below relies on.
            duration = defaultBlend;
            blending = true;
        } else {
            blending = false;
        }
        live = best;
    }
    // Stays true once any view has been live, so a view that appears after a gap blends from where
    // the camera was left.
    hadLive = best != nullptr || hadLive;
    if (!best) {
        blending = false;
        return;
    }
    // Read afresh each step, so a blend ends on a moving view's present pose.
    const CameraPose target = best->Pose();
    if (!blending) {
        Apply(target);
        return;
    }
    elapsed += std::max(0.0f, seconds);
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    const float e = EaseInOut(t);
    CameraPose pose;
    pose.position = from.position + (target.position - from.position) * e;
    pose.rotation = Rotations::Slerp(from.rotation, target.rotation, e);
    pose.fieldOfView = from.fieldOfView + (target.fieldOfView - from.fieldOfView) * e;
    Apply(pose);
    if (t >= 1.0f) blending = false;
}

}  // namespace Engine
