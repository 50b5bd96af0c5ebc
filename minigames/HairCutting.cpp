/*
 * Runs the hair-cutting step from its delayed activation to its hand-over. One second after the
 * start, activation lists the strands; from then on Update copies the clipper's hit, places the
 * effect rig there and switches the buzz. The strands' cut flags are recounted into a share that
 * goes out as progress. The finish runs once, by way of the key reward when HaveKay is set, and
 * the base class's own finish comes last, after the celebration and the advert if one is shown.
 */
#include "minigames/HairCutting.h"

#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "doll/Hair.h"
#include "engine/Cloth.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "core/GameManager.h"
#include "minigames/MoveRaycaster.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"
#include "services/HapticManager.h"
#include "shop/GetKey.h"

#include <algorithm>
#include <cmath>

namespace Glimmora {

namespace {

constexpr const char* kInterstitialLocation = "PostHairCut";

// Gives null when the manager, the loader or the hair itself is absent; callers then skip their
// work on the hair.
Engine::GameObject* CurrentMessyHair() {
    auto* manager = Step::stepsManager();
    auto* loader = manager ? manager->StepLoader() : nullptr;
    return loader ? loader->CurrentMessyHair() : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool state) {
    if (auto* o = object.Get()) o->SetActive(state);
}

}  // namespace

HairCutting::HairCutting() : positionSmooth(0.12f), rotationSmooth(0.12f) {}

void HairCutting::OnStepStart() {
    Step::OnStepStart();
    SetActive(tool, false);
    Invoke([this] { ActivateStep(); }, 1.0f, "ActivateStep");
    hairCount = static_cast<int>(hairs.size());
    ToggleCloth();
    SetActive(EmojiTriggerPoints, true);
}

void HairCutting::ActivateStep() {
    isActivated = true;
    // The rig glides from where it waits, not from the world's origin: on its way it would shave what it crossed.
    if (auto* rig = particles.Get()) positionSmooth.SetCurrent(rig->Position());
    SetActive(tool, true);
    PopulateHairScript();
}

// Appends without clearing, so a second call would list the same strands twice and double
// hairCount, the divisor of the progress.
void HairCutting::PopulateHairScript() {
    if (auto* messy = CurrentMessyHair()) {
        Engine::Transform* root = messy->GetTransform();
        for (int i = 0; i < root->ChildCount(); ++i)
            if (auto* strand = root->GetChild(i)->GetGameObject()->GetComponent<Hair>()) hairs.emplace_back(strand);
    }
    hairCount = static_cast<int>(hairs.size());
    currentHairCutCount = hairCount;
}

void HairCutting::ToggleCloth() {
    for (const auto& strand : hairs)
        if (auto* hair = strand.Get())
            if (auto* cloth = hair->GetComponent<Engine::Cloth>()) cloth->SetEnabled(false);
    Invoke([this] { ReenableCloth(); }, reenable, "ReenableCloth");
}

void HairCutting::ReenableCloth() {
    for (const auto& strand : hairs)
        if (auto* hair = strand.Get())
            if (auto* cloth = hair->GetComponent<Engine::Cloth>()) cloth->SetEnabled(true);
}

// Recounts the cut flags from scratch instead of adding one per call, so repeated calls for the
// same strand do not inflate the progress. With 3 of 12 strands cut it reports 0.25. The early
// return also keeps the division away from zero.
void HairCutting::UpdateHairsAccurately() {
    if (hairCount <= 0) return;
    tempCount = static_cast<int>(std::count_if(hairs.begin(), hairs.end(), [](const Engine::Ref<Hair>& strand) {
        const Hair* hair = strand.Get();
        return hair && hair->cut;
    }));
    currentHairCutCount = tempCount;
    progress = static_cast<float>(currentHairCutCount) / static_cast<float>(hairCount);
    UpdateProgress(progress);
    if (auto* fx = hairFX.Get()) fx->Play();
}

// With 10 strands, a progress of 0.25 gives 2.5 and drops 2 strands, while 0.75 gives 7.5 and
// drops 8. The loop starts at the first strand each time, so strands covered by an earlier call
// get Fall again.
void HairCutting::UpdateHairs(float newProgress) {
    maxLength = static_cast<float>(hairCount);
    progressToLength = std::clamp(newProgress, 0.0f, 1.0f) * maxLength;
    length = static_cast<int>(std::nearbyint(progressToLength));  // the default rounding: halves to even
    const int fallen = std::min(length, static_cast<int>(hairs.size()));
    for (int i = 0; i < fallen; ++i)
        if (auto* hair = hairs[static_cast<size_t>(i)].Get()) hair->Fall();
}

void HairCutting::Update() {
    if (!isActivated) return;
    if (!moveRaycasterComponent.Get()) {
        auto* object = raycasterObj.Get();
        moveRaycasterComponent = object ? object->GetComponent<MoveRaycaster>() : nullptr;
    }
    MoveRaycaster* clipper = moveRaycasterComponent.Get();
    if (!clipper) return;
    // The hit must be copied before PlaceRig runs, which reads both the point and the normal from
    // these fields.
    hitInfo = clipper->HitInfo();
    hitPoint = hitInfo.point;
    PlaceRig();

    auto* audio = AudioManager::instance.Get();
    const bool held = Engine::Input::GetButton(fireButton);
    // The audioController flag makes each press start the buzz once rather than every frame. The
    // stepFinished test keeps a button still held after the finish from starting it again.
    if (held && clipper->Activated() && !stepFinished && !audioController) {
        audioController = true;
        if (audio) audio->SetHairShaverBuzzAudio(true, false);
    } else if (!held && !stepFinished && audioController) {
        audioController = false;
        if (audio) audio->SetHairShaverBuzzAudio(false, false);
    }
}

void HairCutting::PlaceRig() {
    Engine::Transform* rig = particles.Get();
    if (!rig) return;
    position = positionSmooth.Dampen(hitPoint);
    rig->SetPosition(position);
    _normal = negative ? -hitInfo.normal : hitInfo.normal;
    rotation = rotationSmooth.Dampen(_normal);
    if (glm::length(rotation) < 1e-6f) return;  // no surface seen yet: no axis to turn along
    // Smoothing blends normals, so the result is generally not of unit length and is normalised
    // before it serves as a direction.
    const Engine::Vector3 axis = glm::normalize(rotation);
    switch (normal) {
        case Normal::X: rig->SetRotation(Engine::Rotations::FromToRotation(Engine::Vectors::Right, axis)); break;
        case Normal::Y: rig->SetRotation(Engine::Rotations::FromToRotation(Engine::Vectors::Up, axis)); break;
        case Normal::Z: rig->SetForward(axis); break;
    }
}

// Overrides the base finish to put the reward and celebration in front of it. The stepFinished
// guard makes later calls return at once, so the base finish has to be called by its qualified
// name further on.
void HairCutting::OnProgressFinished() {
    if (stepFinished) return;
    stepFinished = true;
    if (auto* audio = AudioManager::instance.Get()) audio->SetHairShaverBuzzAudio(false, true);
    audioController = false;
    if (!HaveKay) {
        StartFinish();
        return;
    }
    // The key is counted here, with its flag, so leaving the step does not award it a second time.
    HaveKay = false;
    auto* gameManager = GameManager::instance.Get();
    // The flag's name is built from the level and this step's index, so each step's key is
    // remembered separately.
    Engine::PlayerPrefs::SetInt(StepsManager::KeyFlagName(gameManager ? gameManager->currentLevelIndex : 0, index), 1);
    auto* reward = GetKey::Instance.Get();
    // Without a reward object the key is counted directly and the ending starts at once; otherwise
    // the ending waits for the reward's callback.
    if (!reward) {
        GetKey::CountKey();
        StartFinish();
        return;
    }
    // The callback may run much later, so it holds a reference that is checked again instead of a
    // bare pointer to the step.
    reward->AddKey([self = Engine::Ref<HairCutting>(this)] {
        if (auto* step = self.Get()) step->StartFinish();
    });
}

void HairCutting::StartFinish() { StartCoroutine(FinishSequence()); }

Engine::Routine HairCutting::FinishSequence() {
    LogMiniLevel();
    if (auto* fx = endFX.Get(); fx && !fx->IsPlaying()) fx->Play();
    if (auto* haptics = HapticManager::instance.Get()) haptics->StopAllHaptics();
    co_await Engine::WaitSeconds(delayBeforeEndingStep);
    auto* ads = AdManager::instance.Get();
    // With no advert to wait for, the base finish is called directly; otherwise it runs from the
    // advert's callback.
    if (!ads || ads->DisableAds()) {
        Step::OnProgressFinished();
        co_return;
    }
    ads->ShowInterstitialAd(kInterstitialLocation, [self = Engine::Ref<HairCutting>(this)] {
        // The qualified call is needed: a virtual call would land in the override above, whose
        // guard is already set, and the step would never finish.
        if (auto* step = self.Get()) step->Step::OnProgressFinished();
    });
}

void HairCutting::OnStepEnd() {
    Step::OnStepEnd();
    if (auto* messy = CurrentMessyHair()) messy->SetActive(false);
    SetActive(EmojiTriggerPoints, false);
}

}  // namespace Glimmora
