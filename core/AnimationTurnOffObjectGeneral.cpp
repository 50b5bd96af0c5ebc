/*
 * Maps two animation event names to hiding this object or the parent remembered at Awake, and
 * returns false for other names.
 */
#include "core/AnimationTurnOffObjectGeneral.h"

#include "engine/Animator.h"

namespace Glimmora {

void AnimationTurnOffObjectGeneral::Awake() {
    anim = GetComponent<Engine::Animator>();
    // Looked up once, so reparenting later does not change which object gets hidden; a root object
    // leaves the reference untouched.
    if (auto* up = GetTransform()->Parent()) parent = up->GetGameObject();
}

bool AnimationTurnOffObjectGeneral::ReceiveMessage(std::string_view method, const Engine::MessageArgs&) {
    if (method == "TurnOffMyObject") TurnOffMyObject();
    else if (method == "TurnOffParentObject") TurnOffParentObject();
    else return false;
    return true;
}

void AnimationTurnOffObjectGeneral::TurnOffMyObject() { GetGameObject()->SetActive(false); }

void AnimationTurnOffObjectGeneral::TurnOffParentObject() {
    if (auto* up = parent.Get()) up->SetActive(false);
}

}  // namespace Glimmora
