/*
 * Swaps the level's doll into the placeholder's place, then judges the step and shows the result.
 * OnStepStart does the swap and starts Evaluate, which calls CheckWinLoseCondition to settle
 * status and partnerType before it reads either. The animators get the result at once, the win and
 * lose objects after winLoseDelay.
 */
#include "core/Outro2.h"

#include "core/StepsManager.h"
#include "doll/DollNew.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

#include <fmt/format.h>

namespace Glimmora {

void Outro2::Toggle(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool isActive) {
    for (const auto& object : objects)
        if (Engine::GameObject* o = object.Get()) o->SetActive(isActive);
}

Engine::GameObject* Outro2::GetPartner() const {
    const auto position = static_cast<int32_t>(partnerType);
    // The scene may list fewer figures than there are partner types: Squid is 3 and needs a fourth
    // entry.
    if (position < 0 || position >= static_cast<int32_t>(partnerObjects.size())) {
        Engine::Log::Warning(fmt::format("{}: no partner figure for partner type {}", GetName(), position));
        return nullptr;
    }
    return partnerObjects[static_cast<size_t>(position)].Get();
}

void Outro2::OnStepStart() {
    IntroOutro2::OnStepStart();
    Engine::Transform* doll = defaultDoll.Get();
    Engine::Transform* placeholder = dollTarget.Get();
    if (doll && placeholder) {
        // Parent first, then the world position and rotation, so that the new parent does not
        // shift the doll.
        doll->SetParent(placeholder->Parent());
        doll->SetPositionAndRotation(placeholder->Position(), placeholder->Rotation());
    }
    // The controller has to be handed over before the placeholder and its animator are destroyed
    // below.
    if (Engine::Animator* animator = dollAnimator.Get(); animator && targetAnimator.Get())
        animator->SetController(targetAnimator->Controller());
    if (placeholder) Engine::Destroy(placeholder->GetGameObject());
    if (Engine::Animator* animator = targetAnimator.Get()) Engine::Destroy(animator);
    StartCoroutine(Evaluate());
}

Engine::Routine Outro2::Evaluate() {
    CheckWinLoseCondition();
    // Taken once, so the animations and the objects shown after the delay agree even if status
    // changes meanwhile.
    const bool won = status == StepGradeStatus::Passed;
    if (Engine::Animator* animator = dollAnimator.Get()) animator->SetBool("hasWon", won);
    if (Engine::GameObject* partner = GetPartner())
        if (auto* animator = partner->GetComponent<Engine::Animator>()) animator->SetBool("hasWon", won);
    co_await Engine::WaitSeconds(winLoseDelay);
    Toggle(winObjects, won);
    Toggle(loseObjects, !won);
}

void Outro2::CheckWinLoseCondition() {
    const DollNew* doll = Engine::FindObjectOfType<DollNew>();
    // In this mode a wrong part turns the status to Failed; with no doll, or no wrong part, it
    // keeps the value it had.
    if (winningDependsOnDollParts) {
        if (doll && doll->ShowsWrongPart()) status = StepGradeStatus::Failed;
    } else if (StepsManager* manager = stepsManager()) {
        status = manager->gradingSystem.GetStatus();
    }
    // The doll's own flag wins over the forced Squid partner; with neither, partnerType stays as
    // set.
    if (doll && doll->isGay)
        partnerType = PartnerType::Gay;
    else if (forceSquidGamePartner)
        partnerType = PartnerType::Squid;
    TogglePartnerObjects();
    // Comes last to override both ways of judging; the partner choice is not affected by it.
    if (autoLose) status = StepGradeStatus::Failed;
}

void Outro2::TogglePartnerObjects() {
    const Engine::GameObject* partner = GetPartner();
    for (const auto& object : partnerObjects)
        if (Engine::GameObject* o = object.Get()) o->SetActive(o == partner);
}

}  // namespace Glimmora
