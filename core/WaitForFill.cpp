/*
 * Runs a gauge that charges while the tool is active and then switches on painters, particles and
 * the emoji collider. `filled` is the latch: it stops the gauge from advancing and the completion
 * steps from repeating each frame. Leaving the activation zone, for tools that use zones, or
 * releasing the button clears it, empties the gauge and stops painting. An inactive tool alone
 * neither advances nor empties the gauge.
 */
#include "core/WaitForFill.h"

#include "core/Shown.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PaintHit.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "minigames/HairColorCheck.h"
#include "minigames/MoveRaycaster.h"

#include <algorithm>

namespace Glimmora {

void WaitForFill::Start() {
    raycasterRef = GetGameObject()->GetComponent<MoveRaycaster>();
    Show(fillBorder, false);
    ActivatePainter(false);
    Show(objectToTurnOn, false);
}

void WaitForFill::Update() {
    const MoveRaycaster* tool = raycasterRef.Get();
    if (tool && tool->Activated()) {
        if (tool->UseActivateZones()) {
            if (!tool->InActivateZone()) {
                // With the latch cleared, the gauge has to fill again from zero after the tool
                // re-enters the zone.
                filled = false;
                Empty();
                StopFilling();
                StopParticles();
            } else if (!filled) {
                Advance();
                if (fillAmount >= kFull) {
                    filled = true;
                    BeginPainting();
                }
            }
        } else if (!filled) {
            Advance();
            if (fillAmount >= kFull) {
                filled = true;
                FilledEvent();
                BeginPainting();
                // The cast gives null when the component is absent or of another type, so tools
                // that do not dye hair skip the check.
                if (auto* dye = dynamic_cast<HairColorCheck*>(colorHairScript.Get())) dye->CheckColor();
            }
        }
    }
    // Checked last, so a release in the very frame the gauge fills still ends with painting off.
    if (Engine::Input::GetMouseButtonUp(0)) {
        filled = false;
        StoppedEvent();
        Empty();
        StopFilling();
        StopParticles();
    }
}

void WaitForFill::ActivatePainter(bool state) {
    if (auto* through = hitThrough.Get()) through->SetEnabled(state);
    if (auto* between = hitBetween.Get()) between->SetEnabled(state);
    // Switching off stops here, so `objectToTurnOn` stays visible once shown.
    if (!state) return;
    if (Engine::GameObject* extra = objectToTurnOn.Get(); extra && !extra->ActiveSelf()) extra->SetActive(true);
}

void WaitForFill::Advance() {
    if (Engine::GameObject* border = fillBorder.Get(); border && !border->ActiveSelf()) border->SetActive(true);
    // At rate 1 and 0.02-second frames each call adds 0.02, so the gauge passes `kFull` on the
    // 50th; the cap keeps a long frame from overshooting 1.
    fillAmount = std::min(fillAmount + fillRate * Engine::Time::DeltaTime(), 1.0f);
    if (auto* image = fillImage.Get()) image->SetFillAmount(fillAmount);
}

void WaitForFill::BeginPainting() {
    ActivatePainter(true);
    Show(fillBorder, false);
    Show(EmojiTriggerCollider, true);
    if (Engine::ParticleSystem* particles = particleFX.Get()) {
        particles->GetGameObject()->SetActive(true);
        if (!particles->IsEmitting()) particles->Play();
    }
}

void WaitForFill::StopFilling() {
    Show(fillBorder, false);
    ActivatePainter(false);
    Show(EmojiTriggerCollider, false);
}

void WaitForFill::Empty() {
    fillAmount = 0.0f;
    if (auto* image = fillImage.Get()) image->SetFillAmount(0.0f);
}

void WaitForFill::StopParticles() {
    if (Engine::ParticleSystem* particles = particleFX.Get(); particles && particles->IsPlaying()) particles->Stop();
}

}  // namespace Glimmora
