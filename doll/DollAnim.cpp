/*
 * Fires the doll's wiggle triggers and switches its own and its parent's animator on and off. The
 * switching methods go through Match, which compares the wanted state with the present one and
 * acts only on a difference. A missing animator makes a call do nothing.
 */
#include "doll/DollAnim.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Glimmora {
namespace {
void Match(Engine::Animator* animator, bool enabled) {
    if (animator && animator->Enabled() != enabled) animator->SetEnabled(enabled);
}
}  // namespace

void DollAnim::OnEnable() { instance = this; }

void DollAnim::Start() {
    if (!anim) anim = GetComponent<Engine::Animator>();
    if (!parentAnim) {
        // A doll at the top of the hierarchy has no parent, and parentAnim then stays null.
        if (Engine::Transform* parent = GetTransform()->Parent())
            parentAnim = parent->GetGameObject()->GetComponent<Engine::Animator>();
    }
}

void DollAnim::DoWiggle() {
    if (Engine::Animator* animator = anim.Get()) animator->SetTrigger("Wiggle");
}

void DollAnim::DoWiggleHair() {
    if (Engine::Animator* animator = anim.Get()) animator->SetTrigger("WiggleHair");
}

void DollAnim::TurnOnAnimator() { Match(anim.Get(), Enabled()); }
// The inverse of TurnOnAnimator: on a disabled component this call switches the animator on.
void DollAnim::TurnOffAnimator() { Match(anim.Get(), !Enabled()); }
void DollAnim::TurnOnParentAnimator() { Match(parentAnim.Get(), Enabled()); }
void DollAnim::TurnOffParentAnimator() { Match(parentAnim.Get(), !Enabled()); }

void DollAnim::RestartAnim() { StartCoroutine(ToggleCoroutine()); }

Engine::Routine DollAnim::ToggleCoroutine() {
    Match(anim.Get(), false);
    co_await Engine::WaitSeconds(0.25f);
    Match(anim.Get(), true);
}

}  // namespace Glimmora
