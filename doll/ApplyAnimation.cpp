/*
 * Starts a bonus step by showing and hiding its listed objects and requesting animation 0, then
 * lets buttons pick others by index. The index selects a trigger name, which goes to the main
 * animator and, when enabled, to a second one.
 */
#include "doll/ApplyAnimation.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "modes/BonusManager.h"

#include <fmt/format.h>

namespace Glimmora {

void ApplyAnimation::BonusStepStart() {
    BonusStep::BonusStepStart();
    for (const auto& entry : activationList)
        if (Engine::GameObject* object = entry.Get()) object->SetActive(true);
    // Runs after the activations, so an object in both lists ends up hidden.
    for (const auto& entry : deactivationList)
        if (Engine::GameObject* object = entry.Get()) object->SetActive(false);
    SelectAnimation(0);
}

void ApplyAnimation::SelectAnimation(int index) {
    Engine::Animator* animator = targetAnim.Get();
    if (!animator) {
        Engine::Log::Error(fmt::format("Missing Animator Component at {} (ApplyAnimation)", GetName()));
        return;
    }
    // A bad index is rejected before any state changes, so the current animation stays selected.
    if (index < 0 || index >= static_cast<int>(triggerNameList.size())) {
        Engine::Log::Warning(fmt::format("SelectAnimation -> index = {} is outside triggerNameList ({} entries)", index,
                                         triggerNameList.size()));
        return;
    }
    // `currentAnimationIndex` starts at 0, so the empty name is what lets the first request for
    // animation 0 through.
    if (!currentTriggerName.empty()) {
        if (index == currentAnimationIndex) return;
        animator->ResetTrigger(currentTriggerName);
    }
    currentAnimationIndex = index;
    currentTriggerName = triggerNameList[static_cast<size_t>(index)];
    animator->SetTrigger(currentTriggerName);
    if (targetMultipleAnims) {
        if (Engine::Animator* second = targetAnim2.Get()) second->SetTrigger(currentTriggerName);
    }
}

void ApplyAnimation::NextButton() {
    if (BonusManager* manager = BonusManager::instance.Get()) manager->NextStep();
}

}  // namespace Glimmora
