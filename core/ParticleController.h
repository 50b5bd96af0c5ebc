#pragma once
// Plays the shared effects (sparkles, hearts, confetti, the posing burst) and keeps the camera that renders
// them on only while effects play: it switches off 5 s after the last play request.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Glimmora {

class ParticleController : public Engine::Component {
public:
    /// The first controller; later copies destroy their object.
    static inline Engine::Ref<ParticleController> instance;

    Engine::Ref<Engine::GameObject> emojiCamera;  // renders the effects
    Engine::Ref<Engine::ParticleSystem> sparkleSFX;
    Engine::Ref<Engine::ParticleSystem> heartEyesFX;
    Engine::Ref<Engine::ParticleSystem> heartFX;
    // Anchors on the doll that steps pass to SetSparklePosition.
    Engine::Ref<Engine::Transform> facePosition;
    Engine::Ref<Engine::Transform> hairPosition;
    Engine::Ref<Engine::Transform> topPosition;
    Engine::Ref<Engine::Transform> bottomPosition;
    Engine::Ref<Engine::Transform> torsoPosition;
    Engine::Ref<Engine::Transform> shoePosition;
    Engine::Ref<Engine::Transform> accessoryPosition;
    Engine::Ref<Engine::ParticleSystem> screenConfetti;
    Engine::Ref<Engine::ParticleSystem> posingParticle;
    bool resetTimer = false;    // a play request came in since the timer last counted
    bool timerStarted = false;
    float timer = 0.0f;         // seconds since the last play request
    float maxTime = 5.0f;       // seconds the camera stays on after it

    void Awake() override;
    void OnDestroy() override;

    void PlaySparkle();
    /// Moves the sparkle to `transform`'s world position and plays it.
    void SetSparklePosition(Engine::Transform* transform);
    void PlayHeartEmojiBurstFX();
    /// Shows the screen confetti's object.
    void PlayScreenConfetti();
    /// Plays the posing burst at the x and y of `localPositionReference` (its own z kept).
    void PlaySliderFinishParticle(Engine::Vector3 localPositionReference);
    /// Starts the effects camera's timer unless it runs.
    void StartTimer();

private:
    /// Every play request keeps the effects camera on.
    void KeepCameraOn();
    Engine::Routine CameraTimer();
};

}  // namespace Glimmora
