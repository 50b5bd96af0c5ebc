/*
 * Runs a small cycle of charging, spraying and releasing. A press off the interface sets
 * startFill, and Charge then raises the fill indicator each frame until it is nearly full, when it
 * swaps the indicator for the paint streams, particles and sound. Release undoes both phases, so
 * it serves an unfinished charge as well as a running spray.
 */
#include "minigames/PainterControl.h"

#include "core/Utility.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PaintHitBetween.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "services/AudioManager.h"

namespace Glimmora {

void PainterControl::Awake() {
    SetSprays(false);
    if (Engine::GameObject* extra = objectToTurnOn.Get()) extra->SetActive(false);
}

bool PainterControl::Spraying() const {
    const Engine::PaintHitBetween* front = frontSpray.Get();
    return front && front->Enabled();
}

void PainterControl::Update() {
    if (Engine::Input::GetMouseButtonDown(0)) {
        Utility* utility = Utility::instance.Get();
        // Without a Utility instance there is no interface test, and the press counts as one on
        // the scene.
        if (!utility || !utility->CustomIsFingerOverUI()) startFill = true;
    }
    // Handled before charging, so a press and release within one frame never reaches Charge.
    if (Engine::Input::GetMouseButtonUp(0)) Release();
    if (startFill) Charge();
}

void PainterControl::OnDisable() {
    // An idle tool skips the release, which would otherwise stop the particles and the spray sound
    // for nothing.
    if (startFill || Spraying()) Release();
}

void PainterControl::Release() {
    CancelFill();
    SetSprays(false);
    if (Engine::ParticleSystem* fx = spraySFX.Get()) fx->Stop();
    if (AudioManager* audio = AudioManager::instance.Get()) audio->SetSprayPaintAudio(false, false);
    // objectToTurnOn is left out here: once a charge has completed, it stays on after the release.
    if (Engine::GameObject* emoji = EmojiTriggerCollider.Get()) emoji->SetActive(false);
}

void PainterControl::Charge() {
    if (Engine::GameObject* canvas = fillCanvas.Get()) canvas->SetActive(true);
    Engine::UI::Image* fill = fillObj.Get();
    // The image's fill amount is the store of the charge between frames; at the default rate of 1
    // a full charge takes about a second.
    const float amount = (fill ? fill->FillAmount() : 0.0f) + fillRate * Engine::Time::DeltaTime();
    if (fill) fill->SetFillAmount(amount);
    if (amount < kCharged) return;
    startFill = false;
    SetSprays(true);
    if (Engine::ParticleSystem* fx = spraySFX.Get()) fx->Play();
    if (AudioManager* audio = AudioManager::instance.Get()) audio->SetSprayPaintAudio(true, false);
    // Also clears startFill and empties the indicator, so the next press charges from zero.
    CancelFill();
    if (Engine::GameObject* emoji = EmojiTriggerCollider.Get()) emoji->SetActive(true);
    if (Engine::GameObject* extra = objectToTurnOn.Get(); extra && !extra->ActiveSelf()) extra->SetActive(true);
}

void PainterControl::CancelFill() {
    startFill = false;
    if (Engine::GameObject* canvas = fillCanvas.Get()) canvas->SetActive(false);
    if (Engine::UI::Image* fill = fillObj.Get()) fill->SetFillAmount(0.0f);
}

void PainterControl::SetSprays(bool on) {
    if (Engine::PaintHitBetween* front = frontSpray.Get()) front->SetEnabled(on);
    if (Engine::PaintHitBetween* back = backSpray.Get()) back->SetEnabled(on);
}

}  // namespace Glimmora
