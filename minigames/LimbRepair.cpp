/*
 * Shared workings of the limb repair steps: laying out the guide slider, turning drags into slider
 * values, accepting or refusing those values, and handing over to the next step. SetUpGuideSlider
 * places the markers and resets the slider, DragReader then pushes it forward, and TakeSliderValue
 * judges each new value. CelebrateSlider and HandOver serve the end of a slider and of the step.
 * Apart from the drag state in DragReader, the progress lives with the caller and is passed in by
 * reference.
 */
#include "minigames/LimbRepair.h"

#include "core/ParticleController.h"
#include "core/Step.h"
#include "core/Utility.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Mathf.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "services/AdManager.h"
#include "services/HapticManager.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"

namespace Glimmora::LimbRepair {

namespace {

bool PointerOverUI() {
    Utility* utility = Utility::instance.Get();
    return utility && utility->CustomIsFingerOverUI();
}

}  // namespace

// A drag is armed by a press that is not over the UI, and a held button without such a press does
// nothing.
void DragReader::Read(const Direction& way, Engine::UI::Slider* slider, float speed) {
    if (PointerOverUI()) return;
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    const Engine::Vector2 pointer{mouse.x, mouse.y};
    if (Engine::Input::GetMouseButtonDown(0)) {
        lastMousePos = pointer;
        isActicated = true;
    }
    if (!isActicated) return;
    if (Engine::Input::GetMouseButton(0) && way.Any()) {
        delta = pointer - lastMousePos;
        // The drag only has to match the direction; its length does not matter. At speed 1 a
        // matching frame of 0.02 seconds adds 0.02 to the slider.
        if (way.Matches(delta) && slider) slider->SetValue(slider->Value() + speed * Engine::Time::DeltaTime());
        lastMousePos = pointer;
    }
    if (Engine::Input::GetMouseButtonUp(0)) isActicated = false;
}

// Progress never falls: with current at 0.5, a value of 0.4 is refused and the slider put back to
// 0.5. The stored progress comes from `taken`, not from the compared `value`. With quickFinish at
// 0.9, a taken 0.92 snaps to 1 and locks the slider.
SliderMove TakeSliderValue(Engine::UI::Slider* slider, float value, float taken, float& current, float quickFinish,
                           bool& finished) {
    if (value < current) {
        // Set without notifying, so that the correction does not come back as another value
        // change.
        if (slider) slider->SetValueWithoutNotify(current);
        return SliderMove::Refused;
    }
    current = taken;
    if (current < quickFinish) return SliderMove::Taken;
    finished = true;
    current = 1.0f;
    if (slider) {
        slider->SetValueWithoutNotify(1.0f);
        slider->SetInteractable(false);
    }
    return SliderMove::Finished;
}

// Returns the track's length, or 0 when either marker is absent. Both markers must be placed
// before LayTrack measures between them.
float SetUpGuideSlider(const GuideSlider& parts, const Engine::Vector3& startAt, const Engine::Vector3& endAt,
                       Engine::Ref<Engine::RectTransform>& track) {
    if (parts.end) parts.end->SetLocalPosition(endAt);
    if (parts.start) parts.start->SetLocalPosition(startAt);
    if (parts.components) parts.components->SetActive(true);
    if (parts.area) parts.area->SetFillAmount(1.0f);
    if (!track && parts.slider) track = dynamic_cast<Engine::RectTransform*>(parts.slider->GetTransform());
    if (parts.slider) {
        parts.slider->SetValueWithoutNotify(0.0f);
        parts.slider->SetInteractable(true);
    }
    return parts.start && parts.end ? LayTrack(*parts.start, *parts.end, track.Get()) : 0.0f;
}

float LayTrack(Engine::RectTransform& parent, const Engine::RectTransform& marker, Engine::RectTransform* track) {
    parent.LookAt(marker.Position(), Engine::Vectors::Up);
    Engine::Vector3 scale = parent.LocalScale();
    const float turn = parent.LocalRotation().y;
    // Gives the x scale the same sign as the turn, mirroring the parent when they differ; a turn
    // of exactly 0 leaves it alone.
    if ((turn > 0.0f && scale.x < 0.0f) || (turn < 0.0f && scale.x > 0.0f)) {
        scale.x = -scale.x;
        parent.SetLocalScale(scale);
    }
    const float distance = glm::distance(parent.AnchoredPosition(), marker.AnchoredPosition());
    // The track's own scale shrinks or stretches its width, so it is divided out: a distance of
    // 300 at scale 0.5 needs a width of 600. A zero scale is skipped to avoid dividing by it.
    if (track && track->LocalScale().x != 0.0f)
        track->SetSizeDelta({distance / track->LocalScale().x, track->SizeDelta().y});
    return distance;
}

void CelebrateSlider(bool lightHaptic, const Engine::Ref<Engine::GameObject>& sliderComponents,
                     std::optional<Engine::Vector3> particleAt) {
    if (HapticManager* haptics = HapticManager::instance.Get()) {
        if (lightHaptic)
            haptics->LightHaptic();
        else
            haptics->SuccessHaptic();
    }
    SetShown(sliderComponents, false);
    if (ParticleController* particles = ParticleController::instance.Get(); particles && particleAt)
        particles->PlaySliderFinishParticle(*particleAt);
}

// The step may be gone after the wait, which then skips only the log; `next` is still called or
// passed to the advert.
Engine::Routine HandOver(Engine::Ref<Step> step, float waitSeconds, std::function<void()> next) {
    co_await Engine::WaitSeconds(waitSeconds);
    if (Step* s = step.Get()) s->LogMiniLevel();
    AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds())
        next();
    else
        ads->ShowInterstitialAd("PostPoseFix", next);
}

// At t 0 this is the broken angle, at 1 the good one, going the shorter way round: from 350 to 10
// it passes through 0, not 180.
float Bend(float broken, float good, float t) { return Engine::Mathf::LerpAngle(broken, good, t); }

// A null step gives false, since both casts then yield null.
bool IsRepairStep(const Step* step) {
    return dynamic_cast<const FixingBodyPart_DragPoint*>(step) || dynamic_cast<const FixingBodyPart_Rotate*>(step);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace Glimmora::LimbRepair
