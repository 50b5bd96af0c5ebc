/*
 * Moves `obj` by feeding the target's pose through two smoothers each frame. The smoothers hold
 * their own current pose, so they must be seeded from `obj` before the first Update.
 */
#include "core/SetOrientation.h"

#include "engine/Time.h"

namespace Glimmora {

// Taken before anything moves the target, because OnDisable restores exactly this pose.
void SetOrientation::Awake() {
    if (Engine::Transform* goal = target.Get()) {
        savedStartPos = goal->Position();
        savedStartRot = goal->Rotation();
    }
}

// Seeds again on each enabling, so the glide starts from where the object is now and not from
// where the last glide ended.
void SetOrientation::OnEnable() { ResetSmoothers(); }

void SetOrientation::Start() { ResetSmoothers(); }

void SetOrientation::ResetSmoothers() {
    if (Engine::Transform* mover = obj.Get()) {
        positionSmoothers.SetCurrent(mover->Position());
        rotationSmoothers.SetCurrent(mover->Rotation());
    }
}

void SetOrientation::Update() {
    Engine::Transform* mover = obj.Get();
    Engine::Transform* goal = target.Get();
    if (!mover || !goal) return;
    mover->SetPosition(positionSmoothers.Dampen(goal->Position()));
    mover->SetRotation(rotationSmoothers.Dampen(goal->Rotation()));
}

void SetOrientation::LateUpdate() {
    // Counts only with autoDisable set; switching off here also leads to OnDisable, which puts the
    // target back.
    if (!autoDisable) return;
    timer += Engine::Time::DeltaTime();
    if (timer >= autoDisableDuration) SetEnabled(false);
}

void SetOrientation::OnDisable() {
    if (Engine::Transform* goal = target.Get()) goal->SetPositionAndRotation(savedStartPos, savedStartRot);
}

void SetOrientation::DirectChange() {
    Engine::Transform* mover = obj.Get();
    Engine::Transform* goal = target.Get();
    if (!mover || !goal) return;
    mover->SetPositionAndRotation(goal->Position(), goal->Rotation());
}

}  // namespace Glimmora
