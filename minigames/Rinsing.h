#pragma once
// Rinsing the soap off under a shower: the shower flies in, then follows the finger; every soaped bubble it
// rinses is counted against the number the soaping step soaped. At full progress the shower flies out, the
// screen fades and the level moves on (through an interstitial at the step's end).
#include "core/Smoother1D.h"
#include "core/Step.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Glimmora {

class Soaping;
namespace Kestrova::Utility {
class Tweener;
}

class Rinsing : public Step {
public:
    /// The live rinsing step; the bubbles report to it.
    static inline Engine::Ref<Rinsing> instance;

    // Scene settings.
    Engine::Ref<Engine::Transform> shower;  // carries the tweener kept in showerTween
    Engine::Ref<Engine::Transform> showerStartPosition;
    Engine::Ref<Engine::Transform> showerDestination;
    Engine::Ref<Engine::Component> raycasterObj;  // moves the shower under the finger; only its object is toggled
    Engine::Ref<Engine::ParticleSystem> bubbleFX;   // on each rinsed bubble
    Engine::Ref<Engine::ParticleSystem> sparkleFX;  // at the end
    Engine::Ref<Engine::GameObject> mat;            // shown when the step ends
    float timeToPause = 0.5f;                       // seconds between the last bubble and the change of step
    Engine::Ref<Engine::Transform> bubblesParent;
    Engine::Ref<Soaping> soapingScript;             // its count of soaped bubbles is the number to rinse
    Engine::Ref<Engine::Animator> TutorialAnim;
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;
    Engine::Ref<Engine::Animator> waterAnimator;  // float "percent": how much water runs
    Smoother1D waterAnimationSmooth{0.25f};

    // Run-time state.
    Engine::Ref<Kestrova::Utility::Tweener> showerTween;
    int maxBubbles = 0;
    int currentBubbles = 0;  // never reset by the step
    float progress = 0.0f;
    bool ranAlready = false;  // the end sequence has run
    float waterPercent = 0.0f;
    int waterAnimatorParameter = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    /// After the frame's updates, so the water follows this frame's progress.
    void LateUpdate() override;
    void OnStepStart() override;
    void OnStepEnd() override;
    void OnProgressFinished() override;

    /// Counts one rinsed bubble, while this step is the one being played.
    void AddBubbles();
    /// The step's progress event: how much water runs.
    void UpdateWaterAnimation(float percent);

private:
    Engine::Routine EndSequence();
    void BeginEnd();
    void ShowRaycaster(bool shown);
};

}  // namespace Glimmora
