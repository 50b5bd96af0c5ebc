#pragma once
// The posing step near the end of a main level: the player drags along one on-screen slider after another, each
// playing part of the level's pose on the doll. A slider grows while the finger moves its way, by
// `sliderDragSpeed` per second of such dragging, never backwards; at its quick-finish value it snaps full.
#include "core/Step.h"
#include "doll/PoseProfile.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "minigames/LimbRepair.h"

#include <vector>

namespace Engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Glimmora {

class NewPosing : public Step {
public:
    // Scene settings.
    float startWaitTime = 1.0f;   // seconds before the first slider shows
    float finishWaitTime = 1.0f;  // seconds after the last slider before the level moves on
    std::vector<Engine::Ref<Engine::GameObject>> confettiFX;
    Engine::Ref<Engine::RectTransform> sliderParent;  // carries the slider; placed at each slider's start
    Engine::Ref<Engine::UI::Slider> slider;           // 0 to 1
    Engine::Ref<Engine::UI::Image> sliderAreaImage;   // filled image, emptied as the slider fills
    Engine::Ref<Engine::RectTransform> endPoint;      // at each slider's end
    Engine::Ref<Engine::Animator> anim;               // the doll's pose animation
    Engine::Ref<Engine::GameObject> sliderComponents;
    Engine::Ref<Engine::GameObject> nextButton;
    Engine::Ref<Engine::GameObject> tutorialParent;
    float sliderDragSpeed = 1.0f;  // slider units per second of dragging its way

    // Run-time state.
    const PoseProfile* poseProfile = nullptr;  // the level's pose, read for this play only
    float quickFinishValue = 0.9f;
    float currentValue = 0.0f;
    float distance = 0.0f;
    int currentActiveSlider = 0;
    std::vector<bool> sliderStates;  // one per slider; only the active one is true
    bool sliderFinished = false;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool raycastMovement = false;  // dragging is read each frame
    LimbRepair::DragReader drag;   // press state and the last finger position
    Engine::Ref<Engine::RectTransform> sliderRect;
    bool manipulatedParentAnim = false;

    void Awake() override;
    void Update() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// The slider's value changed: it may only grow; at the quick-finish value it snaps full and finishes.
    void CheckSliderValue(float value);
    /// Puts the slider between `startPos` and `endPos` (local positions) and starts reading drags.
    void SetupSlider(const Engine::Vector3& startPos, const Engine::Vector3& endPos, float quickFinish);
    /// Sets exactly one of left, right, up, down from the slider's direction (equal components: horizontal).
    void GetDirectionOfSlider();
    /// Makes slider `index` the active one (nothing for an index outside the list).
    void ToggleActiveSlider(int index);
    /// One frame of dragging.
    void RaycastSliderMovement();
    /// Shows every confetti effect.
    void PlayConfetti();
    /// Asks for the next step.
    void NextStepButton();

    /// The sliders of this play (none without a usable pose).
    int SliderCount() const;
    /// The slider shown now is waiting for drags.
    bool IsWaitingForDrag() const { return raycastMovement && !sliderFinished; }

private:
    Engine::Routine StartRoutine();
    Engine::Routine FinishedSliderRoutine();
    /// After the last slider (or at once without a pose): the pause, the mini-level, the interstitial.
    Engine::Routine FinishPosing();
    /// The level's pose, or null with a warning when the level names none that has sliders.
    const PoseProfile* FindPoseProfile() const;
    void SetUpSliderAt(int index);

    Engine::Subscription valueSubscription;
};

}  // namespace Glimmora
