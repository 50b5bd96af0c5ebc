#pragma once
// The single-bone repair: the head or one arm or leg bone arrives twisted about one axis, and dragging along one
// guide slider turns it back to its good angles. Completion is that of the whole-limb repair. The nine bone
// classes differ only in their type (the doll's set-up prepares each with its own offset); the head takes its
// offset as the broken angle itself, as the doll's broken pose puts it on.
#include "core/Step.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/UISlider.h"
#include "minigames/LimbRepair.h"

#include <algorithm>
#include <vector>

namespace Engine {
class Animator;
}

namespace Glimmora {

class FixingBodyPart_Rotate : public Step {
public:
    FixingBodyPart_Rotate();

    float startWaitTime = 1.0f;   // seconds from the step's start to the slider
    float finishWaitTime = 1.0f;  // extra seconds after the last slider's pause
    Engine::Ref<Engine::Transform> targetRig;   // the bone to turn
    Engine::Ref<Engine::Animator> dollRefAnim;  // switched back on when the step ends; may be unset
    bool rotateOnZAxis = false;  // the axis the bone turns about: z is tested first,
    bool rotateOnYAxis = true;   // then y,
    bool rotateOnXAxis = false;  // then x
    bool isInversedRotation = false;  // lays the slider out on the other side (y axis only)
    Engine::Ref<Engine::GameObject> sliderComponents;
    Engine::Ref<Engine::GameObject> tutorialParent;  // the drag hint, mirrored with the slider
    Engine::Ref<Engine::Transform> facePoint;        // where the finish particle plays
    Engine::Ref<Engine::GameObject> fixTheDollLabel;  // may be unset
    Engine::Ref<Engine::UI::Slider> slider;          // 0 to 1; its parent marks the slider's start
    float currentValue = 0.0f;
    float quickFinishValue = 0.9f;
    Engine::Ref<Engine::RectTransform> endPoint;
    int currentActiveSlider = 0;
    std::vector<bool> sliderStates;  // authored: one per slider
    bool sliderFinished = false;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool raycastMovement = false;
    LimbRepair::DragReader drag;
    float sliderDragSpeed = 1.0f;
    Engine::Vector3 originalRigRotation{0.0f};  // good local Euler angles
    Engine::Vector3 targetRigRotation{0.0f};    // broken local Euler angles

    /// Called once at level start, before the broken pose is put on: the good angles are the bone's current ones,
    /// the broken ones the good ones plus the offset on the step's axis.
    virtual void SetupRotation(float rotationOffset);

    void Awake() override;
    void Update() override;
    void OnStepStart() override;

    /// Shows the slider, mirrored toward the side the bone turns back to, and arms it.
    void SetupSlider();
    /// Sets the direction flags from the slider's start to its end marker.
    void GetDirectionOfSlider();
    /// The slider's value changed: progress never goes back; the bone follows on all three angles.
    void CheckSliderValue(float value);
    /// Makes slider `index` the only active one; an index outside the list clears them all.
    void ToggleActiveSlider(int index);
    /// One frame of the drag-anywhere input.
    void RaycastSliderMovement();
    /// Puts the bone back to its good pose and hands over to the next step (once).
    void NextStep();

    /// The slider shown now is waiting for drags.
    bool IsWaitingForDrag() const { return raycastMovement && !sliderFinished; }
    /// The slider's start (the slider's parent), or null.
    Engine::RectTransform* SliderStart() const;

private:
    Engine::Routine OpeningSequence();
    Engine::Routine FinishSequence();
    /// Sliders of this play: an empty authored list still plays one.
    int SliderCount() const { return std::max(1, static_cast<int>(sliderStates.size())); }

    Engine::Subscription valueSubscription;
    bool leaving = false;
};

class HeadFixing final : public FixingBodyPart_Rotate {
public:
    /// The head's broken yaw is the offset itself (the doll's broken pose sets it so, whatever the rest yaw):
    /// adding it to the rest yaw would make the head jump at the first touch.
    void SetupRotation(float rotationOffset) override;
};
class FixingRightUpperArm final : public FixingBodyPart_Rotate {};
class FixingRightForeArm final : public FixingBodyPart_Rotate {};
class FixingLeftUpperArm final : public FixingBodyPart_Rotate {};
class FixingLeftForeArm final : public FixingBodyPart_Rotate {};
class FixingRightUpperLeg final : public FixingBodyPart_Rotate {};
class FixingRightLowerLeg final : public FixingBodyPart_Rotate {};
class FixingLeftUpperLeg final : public FixingBodyPart_Rotate {};
class FixingLeftLowerLeg final : public FixingBodyPart_Rotate {};

}  // namespace Glimmora
