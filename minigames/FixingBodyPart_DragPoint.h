#pragma once
// The whole-limb repair: the limb arrives bent into the level's broken pose and the player straightens it by
// dragging along guide sliders laid over the doll, one after another. Slider 0 turns the first bone (upper arm or
// upper leg) back about its local z axis, every later slider the second bone. After the last slider: success
// haptic, particles, the mini-level, the "PostPoseFix" interstitial, the next step. The four limbs differ only in
// which slider list of the level's pose profile they read.
#include "core/Step.h"
#include "doll/BodyPartsPoseProfile.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "minigames/LimbRepair.h"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
}

namespace Glimmora {

class FixingBodyPart_DragPoint : public Step {
public:
    FixingBodyPart_DragPoint();

    float startWaitTime = 1.0f;   // seconds from the step's start to the first slider
    float finishWaitTime = 1.0f;  // extra seconds after the last slider's pause
    Engine::Ref<Engine::Transform> targetRig;  // first bone, turned by slider 0
    Engine::Ref<Engine::Transform> secondRig;  // second bone, turned by every later slider; may be unset
    Engine::Ref<Engine::Animator> dollRefAnim;  // switched back on when the step ends; may be unset
    const BodyPartsPoseProfile* poseProfile = nullptr;  // the level's profile, picked at step start
    Engine::Ref<Engine::GameObject> sliderComponents;   // the slider visuals, hidden between sliders
    Engine::Ref<Engine::GameObject> tutorialParent;     // the drag hint, hidden at the first change
    Engine::Ref<Engine::GameObject> fixTheDollLabel;    // may be unset
    Engine::Ref<Engine::RectTransform> sliderParent;    // placed at the slider's start, turned to its end
    Engine::Ref<Engine::UI::Slider> slider;             // 0 to 1
    Engine::Ref<Engine::UI::Image> sliderAreaImage;     // filled: 1 minus the progress
    float currentValue = 0.0f;       // highest accepted progress on the current slider
    float quickFinishValue = 0.9f;   // replaced by each slider's own value
    Engine::Ref<Engine::RectTransform> endPoint;
    float distance = 0.0f;
    int currentActiveSlider = 0;
    std::vector<bool> sliderStates;  // one per slider; only the active one is true
    bool sliderFinished = false;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool raycastMovement = false;  // the drag-anywhere input is live
    LimbRepair::DragReader drag;   // press state and the last finger position
    float sliderDragSpeed = 1.0f;  // progress per second while the finger moves the slider's way
    Engine::Ref<Engine::RectTransform> sliderRect;  // taken from the slider when unset
    Engine::Vector3 originalRigRotation{0.0f};        // good local Euler angles of the first bone
    Engine::Vector3 originalSecondRigRotation{0.0f};  // and of the second
    Engine::Vector3 targetRigRotation{0.0f};          // broken local Euler angles of the first bone
    Engine::Vector3 targetSecondRigRotation{0.0f};    // and of the second

    /// Called once at level start, before the broken pose is put on: keeps the bones' current angles as the good
    /// pose and the offsets as the broken pose's absolute angles. A missing bone keeps its zero good pose.
    void SetupRotation(const Engine::Vector3& rotationOffset,
                       std::optional<Engine::Vector3> secondRotationOffset = std::nullopt);

    void Awake() override;
    void Update() override;
    void OnStepStart() override;

    /// Replaces `sliderStates` with one false per slider of the limb's list.
    virtual void InitializeSliderStates() = 0;
    /// Lays out the slider at `currentActiveSlider` of the limb's list.
    virtual void SetupSlider() = 0;
    /// The limb's slider list in the current profile (empty without one).
    virtual const std::vector<BodyPartsSliderPoseData>& SliderData() const = 0;

    /// Lays out and arms one slider between two local positions.
    void SetupSlider(const Engine::Vector3& start, const Engine::Vector3& end, float quickFinish);
    /// Sets the direction flags from the slider's geometry; a vertical slider keeps the previous flags.
    void GetDirectionOfSlider();
    /// The slider's value changed: progress never goes back; the bone follows.
    void CheckSliderValue(float value);
    /// Makes slider `index` the only active one; an index outside the list clears them all.
    void ToggleActiveSlider(int index);
    /// One frame of the drag-anywhere input.
    void RaycastSliderMovement();
    /// Whether the step the level plays next is a repair too (then the doll's animation stays off).
    bool CannotEnableAnim() const;
    /// Puts the bones back to their good pose and hands over to the next step (once).
    void NextStep();

    /// The slider shown now is waiting for drags.
    bool IsWaitingForDrag() const { return raycastMovement && !sliderFinished; }
    /// The sliders of this play.
    int SliderCount() const { return static_cast<int>(sliderStates.size()); }

protected:
    /// The entry at `currentActiveSlider` of `list`, laid out; nothing when the index is outside it.
    void SetupSliderFrom(const std::vector<BodyPartsSliderPoseData>& list);
    /// The list of `profile` read through `member`, or an empty one.
    const std::vector<BodyPartsSliderPoseData>& ListOf(
        std::vector<BodyPartsSliderPoseData> BodyPartsPoseProfile::*member) const;

private:
    Engine::Routine OpeningSequence();
    Engine::Routine FinishSequence();
    Engine::Routine FinishLimb();
    /// Progress over all sliders, for the grade.
    void ReportProgress();

    Engine::Subscription valueSubscription;
    bool leaving = false;  // NextStep has run in this play
};

class FixingRightArm final : public FixingBodyPart_DragPoint {
public:
    void InitializeSliderStates() override;
    void SetupSlider() override { SetupSliderFrom(SliderData()); }
    const std::vector<BodyPartsSliderPoseData>& SliderData() const override {
        return ListOf(&BodyPartsPoseProfile::rightArmSliderPoseData);
    }
};

class FixingLeftArm final : public FixingBodyPart_DragPoint {
public:
    void InitializeSliderStates() override;
    void SetupSlider() override { SetupSliderFrom(SliderData()); }
    const std::vector<BodyPartsSliderPoseData>& SliderData() const override {
        return ListOf(&BodyPartsPoseProfile::leftArmSliderPoseData);
    }
};

class FixingRightLeg final : public FixingBodyPart_DragPoint {
public:
    void InitializeSliderStates() override;
    void SetupSlider() override { SetupSliderFrom(SliderData()); }
    const std::vector<BodyPartsSliderPoseData>& SliderData() const override {
        return ListOf(&BodyPartsPoseProfile::rightLegSliderPoseData);
    }
};

class FixingLeftLeg final : public FixingBodyPart_DragPoint {
public:
    void InitializeSliderStates() override;
    void SetupSlider() override { SetupSliderFrom(SliderData()); }
    const std::vector<BodyPartsSliderPoseData>& SliderData() const override {
        return ListOf(&BodyPartsPoseProfile::leftLegSliderPoseData);
    }
};

}  // namespace Glimmora
