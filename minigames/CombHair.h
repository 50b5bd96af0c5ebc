#pragma once
// The hair combing step: every downward stroke of the finger fills the current hair part's slider, which drives
// the part's blend shapes from frizzy to smooth and moves the tool along the part's path; a full slider moves on
// to the next part, and after the last part the step ends by itself. The level's combable hair model is chosen
// by the step loader.
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace Engine {
class Animator;
class Cloth;
class ParticleSystem;
class Texture2D;
namespace UI {
class Slider;
}
}  // namespace Engine

namespace Glimmora {

class CombStepInfo;
struct Resizers;

class CombHair : public Step {
public:
    float dragSpeed = 1.0f;         // slider gain per second of downward stroke
    float endWaitTime = 0.5f;       // pause after a part and before leaving the step
    bool disableHaptic = false;     // no continuous vibration while stroking
    float quickFinishValue = 0.9f;  // slider value from which the slider jumps to 1
    Engine::Ref<Engine::Texture2D> cleanCombedHairBumpMap;  // authored; nothing reads it
    Engine::Ref<Engine::ParticleSystem> sparkleFX;   // played when a part is done
    Engine::Ref<Engine::ParticleSystem> smokeParticle;  // steam while stroking
    Engine::Ref<Engine::GameObject> nextButton;  // optional; hidden by FinishComb
    Engine::Ref<Engine::UI::Slider> slider;      // the current part's progress, 0 to 1
    Engine::Ref<Engine::GameObject> combModel;   // the tool, moved along the part's path
    Engine::Ref<Engine::Animator> modelAnim;     // triggers "Close" and "Open"
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;
    Engine::Ref<Engine::GameObject> EmojiTriggerCollider;  // the tool's emoji trigger, shown while the finger is down
    Engine::Ref<Engine::GameObject> headRig;  // its head turning is switched off during the step
    std::vector<Engine::Ref<Engine::GameObject>> hairCombModelList;  // one per comb model index of the level
    Engine::Ref<Engine::GameObject> hairModelInUse;                  // the model chosen for the level
    bool isActivated = false;
    Engine::Ref<CombStepInfo> combInfo;  // of hairModelInUse
    int currentPartIndex = 0;
    int indexOfModelToUse = 0;
    Engine::Vector3 lastMousePos{};
    Engine::Vector3 delta{};
    bool inputDetected = false;  // a stroke is in progress
    Engine::Vector3 distance{};  // end minus start tool position of the current part
    bool allowNext = false;      // the current part may still complete
    bool hapticCalled = false;   // a continuous vibration is running
    Engine::Ref<Engine::Cloth> clothComp;

    void OnStepStart() override;
    void OnStepEnd() override;
    void Update() override;

    void FindDistanceBetweenPoints();
    /// Switches off the head's turning while the hair is combed.
    void TurnOffRotateHeadScripts();
    /// The part is done: sparkle, a pause, then the next part.
    Engine::Routine GoNextPart();
    void IncreasePartIndex();
    void FinishCombing();
    /// The optional next button.
    void FinishComb();
    void GoNextStep();

    /// The share of the model combed so far (finished parts and the current part's slider), 0 to 1.
    float CombedShare() const;

private:
    void ApplyBlendShapes(float sliderValue) const;
    void PlaceTool(float sliderValue) const;
    float SliderValue() const;
    void SetSlider(float value);
    void StopStroke();
    int PartCount() const;
};

}  // namespace Glimmora
