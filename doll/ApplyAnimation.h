#pragma once
// A bonus-level step that plays one of several named animations on the doll (and a second figure), chosen by
// its buttons.
#include "engine/Object.h"
#include "modes/BonusStep.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Glimmora {

class ApplyAnimation : public BonusStep {
public:
    bool targetMultipleAnims = false;  // drive targetAnim2 as well
    std::vector<std::string> triggerNameList;
    Engine::Ref<Engine::Animator> targetAnim;
    Engine::Ref<Engine::Animator> targetAnim2;
    std::vector<Engine::Ref<Engine::GameObject>> activationList;    // shown when the step starts
    std::vector<Engine::Ref<Engine::GameObject>> deactivationList;  // hidden when the step starts
    int currentAnimationIndex = 0;
    std::string currentTriggerName;  // empty until a trigger has been set

    Engine::Animator* TargetAnim() const { return targetAnim.Get(); }
    void SetTargetAnim(Engine::Animator* animator) { targetAnim = animator; }
    Engine::Animator* TargetAnim2() const { return targetAnim2.Get(); }
    void SetTargetAnim2(Engine::Animator* animator) { targetAnim2 = animator; }

    void BonusStepStart() override;
    /// Plays animation `index` of triggerNameList, resetting the one before; the current one again does nothing.
    void SelectAnimation(int index);
    /// Moves the bonus level one step on.
    void NextButton();
};

}  // namespace Glimmora
