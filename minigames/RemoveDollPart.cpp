/*
 * A press whose ray hits the target part hides that part and sends a copy of it flying. Awake
 * looks up the part and OnStepStart the wig, so both are ready when Update tests a press. Update
 * builds the copy and reports full progress, then Animate moves the copy and asks the steps
 * manager for the next step.
 */
#include "minigames/RemoveDollPart.h"

#include "core/StepsManager.h"
#include "doll/DollNew.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Time.h"

#include <algorithm>

namespace Glimmora {

RemoveDollPart::RemoveDollPart() {
    // The grade is the removal itself; the step ends after the flight.
    exitOnProgressFinished = false;
}

void RemoveDollPart::Awake() {
    Step::Awake();
    if (const DollNew* d = doll.Get()) targetPart = d->GetPart(_targetPart);
}

void RemoveDollPart::OnStepStart() {
    Step::OnStepStart();
    wig = nullptr;
    if (const DollNew* d = doll.Get())
        if (const DollNew::Item* item = d->GetItem("Wig"))
            for (const auto& object : item->objects)
                if (Engine::GameObject* o = object.Get(); o && o->ActiveSelf()) {
                    // The first active object of the item wins; with none active, wig stays null
                    // and the copy flies without hair.
                    wig = o;
                    break;
                }
}

void RemoveDollPart::Update() {
    // isAnimating is set by the first successful press and not cleared here, so later presses
    // cannot start a second copy.
    if (isAnimating || !Engine::Input::GetMouseButtonDown(0)) return;
    Engine::RaycastHit hit;
    if (!raycast.Raycast(hit) || !hit.collider) return;
    Engine::GameObject* part = targetPart.Get();
    if (!part || hit.collider->GetGameObject() != part) return;
    Engine::Transform* source = part->GetTransform();
    const Engine::Vector3 scale = source->LossyScale();
    part->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(part);
    Engine::Transform* flying = copy->GetTransform();
    flying->SetPositionAndRotation(source->Position(), source->Rotation());
    // The world scale read from the part is written as the copy's local scale before SetParent, as
    // the part may sit under scaled parents.
    flying->SetLocalScale(scale);
    flying->SetParent(GetTransform());
    if (Engine::GameObject* hair = wig.Get()) hair->GetTransform()->SetParent(flying);
    copy->SetActive(true);
    temp = flying;
    isAnimating = true;
    // Full progress does not end the step, because the constructor cleared exitOnProgressFinished;
    // Animate does that through NextStep.
    UpdateProgress(1.0f);
    StopCoroutine(animateRoutine);
    animateRoutine = StartCoroutine(Animate());
}

Engine::Routine RemoveDollPart::Animate() {
    Engine::Transform* flying = temp.Get();
    if (!flying) co_return;
    const Engine::Vector3 start = flying->Position();
    const Engine::Transform* destination = detachedBodyDestination.Get();
    const Engine::Vector3 end = destination ? destination->Position() : Engine::Vector3(0.0f);
    float timer = 0.0f;
    while (timer < 2.0f) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        // The curve is read at the elapsed share of two seconds: 0.5 s gives 0.25. Clamping its
        // result keeps the copy between start and end even where the curve overshoots.
        const float t = std::clamp(curve.Evaluate(timer / 2.0f), 0.0f, 1.0f);
        // The reference is read again after each wait, since the copy may have been destroyed in
        // between; the timer then still runs out and the level moves on.
        if (Engine::Transform* copy = temp.Get()) copy->SetPosition(start + (end - start) * t);
    }
    co_await Engine::WaitSeconds(1.35f);
    if (StepsManager* manager = stepsManager()) manager->NextStep(*this);
}

}  // namespace Glimmora
