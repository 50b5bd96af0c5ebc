/*
 * Starts effects on request and keeps their camera on for a limited time. Each play method goes
 * through KeepCameraOn, which activates the camera, requests a timer reset and makes sure that a
 * single CameraTimer coroutine runs. That coroutine counts up to maxTime and then switches the
 * camera off. Requests and coroutine communicate through resetTimer, timerStarted and timer.
 */
#include "core/ParticleController.h"

#include "engine/Time.h"

namespace Glimmora {

namespace {

void PlayIfSet(const Engine::Ref<Engine::ParticleSystem>& system) {
    if (auto* s = system.Get()) s->Play();
}

}  // namespace

void ParticleController::Awake() {
    if (auto* live = instance.Get(); live && live != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    // The camera is on from creation and goes off after maxTime if nothing is played.
    KeepCameraOn();
}

void ParticleController::OnDestroy() {
    // A rejected copy must not clear the reference to the live controller.
    if (instance.Get() == this) instance.Reset();
}

void ParticleController::KeepCameraOn() {
    if (auto* camera = emojiCamera.Get(); camera && !camera->ActiveSelf()) camera->SetActive(true);
    // Set before StartTimer, so a new coroutine as well as a running one starts counting from 0.
    resetTimer = true;
    StartTimer();
}

void ParticleController::StartTimer() {
    if (timerStarted) return;
    timerStarted = true;
    StartCoroutine(CameraTimer());
}

Engine::Routine ParticleController::CameraTimer() {
    while (timer < maxTime) {
        // A second request 4 s after the first puts the timer back to 0, so the camera goes off
        // about 9 s after the first.
        if (resetTimer) {
            resetTimer = false;
            timer = 0.0f;
        }
        timer += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    timer = 0.0f;
    // Cleared so that the next request can start a new coroutine.
    timerStarted = false;
    if (auto* camera = emojiCamera.Get()) camera->SetActive(false);
}

void ParticleController::PlaySparkle() {
    KeepCameraOn();
    PlayIfSet(sparkleSFX);
}

void ParticleController::SetSparklePosition(Engine::Transform* transform) {
    KeepCameraOn();
    // Without a transform the sparkle still plays, at the place it had before.
    if (auto* sparkle = sparkleSFX.Get(); sparkle && transform) sparkle->GetTransform()->SetPosition(transform->Position());
    PlaySparkle();
}

void ParticleController::PlayHeartEmojiBurstFX() {
    KeepCameraOn();
    PlayIfSet(heartEyesFX);
    PlayIfSet(heartFX);
}

void ParticleController::PlayScreenConfetti() {
    KeepCameraOn();
    if (auto* confetti = screenConfetti.Get()) confetti->GetGameObject()->SetActive(true);
}

void ParticleController::PlaySliderFinishParticle(Engine::Vector3 localPositionReference) {
    KeepCameraOn();
    auto* burst = posingParticle.Get();
    if (!burst) return;
    auto* t = burst->GetTransform();
    t->SetLocalPosition({localPositionReference.x, localPositionReference.y, t->LocalPosition().z});
    burst->Play();
}

}  // namespace Glimmora
