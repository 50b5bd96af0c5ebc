/*
 * Runs a step in two phases: choosing a pair of lashes, then dragging through its parts.
 * SelectFakeEyelash arms the second phase by storing the model, its info and part 0; until then
 * Update returns at once. From there Update polls the slider, and a full one starts GoNextPart,
 * which pauses and lets IncreasePartIndex either prepare the next part or schedule NextStep. The
 * flag allowNext links them: Update clears it when a part ends, and IncreasePartIndex sets it
 * again once the slider is back at zero. OnStepEnd puts an advertisement before the base step's
 * ending.
 */
#include "minigames/FakeEyelash.h"

#include "core/DataContainer.h"
#include "core/Kestrova/Utility/Tweener.h"
#include "core/LevelTemplate.h"
#include "core/ParticleController.h"
#include "core/StepsManager.h"
#include "core/Utility.h"
#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "engine/UIButton.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/SkinnedMeshRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "minigames/FakeEyelashInfo.h"
#include "minigames/MakeUpPainting.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"
#include "services/HapticManager.h"

#include <algorithm>

namespace Glimmora {

using MakeUpPainting::Show;

FakeEyelash::FakeEyelash() { exitOnProgressFinished = false; }

void FakeEyelash::OnStepStart() {
    exitOnProgressFinished = false;  // the parts are the progress; the step ends after the last one's pause
    Step::OnStepStart();
    isActivated = false;
    inputDetected = false;
    finishing = false;
    Show(selectionListParent, true);
    Show(tutorialParent, false);
    for (const auto& model : fakeEyelashesModelList) Show(model, false);
    SetSlider(0.0f);
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const ClientManager* clients = ClientManager::instance.Get();
    if (level && level->showClients && clients &&
        clients->clientOrderType == DataEnums::ClientOrderType::FakeEyelash) {
        Show(goalParent, true);
        if (auto* picture = goalSprite.Get()) picture->sprite = clients->orderDisplay;
    }
}

bool FakeEyelash::CheckForRV(int32_t index) const {
    const AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds()) return false;
    const auto& listed = ads->makeUpRVs.fakeEyelashRVs;
    return std::find(listed.begin(), listed.end(), index) != listed.end();
}

void FakeEyelash::ShowRV(int32_t index) {
    MakeUpPainting::ItemOffer offer;
    offer.kind = DataEnums::CustomizeTypes::FakeEyelash;
    offer.placement = "EyeLash";
    offer.customizeUI = customizeUI;
    // The callback may run later, so it holds a Ref and checks it for null instead of capturing
    // this.
    Engine::Ref<FakeEyelash> self(this);
    MakeUpPainting::UnlockWithVideo(offer, index, self, [self, index] {
        if (FakeEyelash* step = self.Get()) step->SelectFakeEyelash(index);
    });
}

void FakeEyelash::SelectFakeEyelash(int32_t fakeEyelashIndex) {
    // Once the last part is done the pair is settled: a late tap must not reset currentPartIndex
    // while NextStep is pending. The range check also covers an empty model list, where index 0 is
    // already outside.
    if (finishing || fakeEyelashIndex < 0 || fakeEyelashIndex >= static_cast<int32_t>(fakeEyelashesModelList.size()))
        return;
    MakeUpPainting::ItemOffer offer;
    offer.kind = DataEnums::CustomizeTypes::FakeEyelash;
    if (const AdManager* ads = AdManager::instance.Get()) offer.videoList = &ads->makeUpRVs.fakeEyelashRVs;
    offer.placement = "EyeLash";
    offer.customizeUI = customizeUI;
    Engine::Ref<FakeEyelash> self(this);
    // When MayTake returns false the choice stops here, before this step has changed any of its
    // state. The callback re-enters this method with the same index, so the checks above run
    // again.
    if (!MakeUpPainting::MayTake(offer, fakeEyelashIndex, self, [self, fakeEyelashIndex] {
            if (FakeEyelash* step = self.Get()) step->SelectFakeEyelash(fakeEyelashIndex);
        }))
        return;
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->ButtonHaptic();
    Show(selectionListParent, false);
    Show(tutorialParent, true);
    // Another pair chosen before the fit: the one shown goes.
    if (Engine::GameObject* shown = currentFakeEyelashModel.Get();
        shown && shown != fakeEyelashesModelList[static_cast<size_t>(fakeEyelashIndex)].Get())
        shown->SetActive(false);
    currentEyelashIndex = fakeEyelashIndex;
    currentFakeEyelashModel = fakeEyelashesModelList[static_cast<size_t>(fakeEyelashIndex)];
    Engine::GameObject* model = currentFakeEyelashModel.Get();
    if (!model) return;
    model->SetActive(true);
    currentEyelashTweener = model->GetComponent<Kestrova::Utility::Tweener>();
    if (auto* tweener = currentEyelashTweener.Get()) tweener->SetEnabled(true);
    fakeEyelashInfo = model->GetComponent<FakeEyelashInfo>();
    // A new pair starts from its first part, and allowNext is armed so that a full slider can end
    // it.
    currentPartIndex = 0;
    isActivated = true;
    allowNext = true;
    FindDistanceBetweenPoints();
    const ClientManager* clients = ClientManager::instance.Get();
    Show(checkmark, clients && clients->CheckIfCurrentIsGoal(DataEnums::ClientOrderType::FakeEyelash));
}

float FakeEyelash::SliderValue() const {
    const Engine::UI::Slider* bar = slider.Get();
    return bar ? bar->Value() : 0.0f;
}

void FakeEyelash::SetSlider(float value) {
    if (Engine::UI::Slider* bar = slider.Get()) bar->SetValue(value);
}

int32_t FakeEyelash::PartCount() const {
    const FakeEyelashInfo* info = fakeEyelashInfo.Get();
    return info ? static_cast<int32_t>(info->resizeInfoList.size()) : 0;
}

void FakeEyelash::FindDistanceBetweenPoints() {
    const FakeEyelashInfo* info = fakeEyelashInfo.Get();
    if (!info || currentPartIndex >= PartCount()) return;
    const ResizeInfo& part = info->resizeInfoList[static_cast<size_t>(currentPartIndex)];
    distance = part.endPosForToolModel - part.startPosForToolModel;
}

void FakeEyelash::ApplyBlendShapes() {
    const FakeEyelashInfo* info = fakeEyelashInfo.Get();
    if (!info || currentPartIndex < 0 || currentPartIndex >= PartCount()) return;
    const float value = SliderValue();
    for (const Resizers& r : info->resizeInfoList[static_cast<size_t>(currentPartIndex)].resizers) {
        current = r;
        if (Engine::SkinnedMeshRenderer* mesh = r.clotheMesh.Get())
            mesh->SetBlendShapeWeight(r.meshBlendShapeIndex, r.BlendShapeWeight(value));
    }
}

void FakeEyelash::Update() {
    if (!isActivated) return;
    const Engine::Vector3 pointer = Engine::Input::MousePosition();
    if (Engine::Input::GetMouseButtonDown(0)) {
        const Utility* utility = Utility::instance.Get();
        // A press that begins over the UI starts no drag, so a tap on a button does not fill the
        // slider. With no Utility instance, any press counts.
        if (!utility || !const_cast<Utility*>(utility)->CustomIsFingerOverUI()) {
            lastMousePos = pointer;
            inputDetected = true;
        }
    }
    if (inputDetected) {
        if (Engine::Input::GetMouseButton(0)) {
            delta = pointer - lastMousePos;
            // The sign of delta.x matters, not its size: at dragSpeed 1 and a frame of 0.02
            // seconds, a frame with rightward movement adds 0.02, whether the finger went one
            // pixel or fifty. Leftward movement takes nothing away.
            if (delta.x > 0.0f) SetSlider(SliderValue() + dragSpeed * Engine::Time::DeltaTime());
            // The first held frame ends the flight: the model snaps to its fitting position, then
            // the tweener is disabled so that it cannot pull the model away again. With the
            // tweener off, this block is skipped until another choice enables one.
            if (auto* tweener = currentEyelashTweener.Get(); tweener && tweener->Enabled()) {
                if (Engine::GameObject* model = currentFakeEyelashModel.Get(); model && eyelashInSetupPosition)
                    model->GetTransform()->SetLocalPosition(eyelashInSetupPosition->LocalPosition());
                tweener->SetEnabled(false);
                Show(tutorialParent, false);
            }
            lastMousePos = pointer;
        }
        if (Engine::Input::GetMouseButtonUp(0)) inputDetected = false;
        if (SliderValue() >= quickFinishValue) SetSlider(1.0f);
        ApplyBlendShapes();
    }
    // Clearing allowNext before the coroutine starts keeps the still full slider from ending the
    // same part again on later frames of the pause.
    if (SliderValue() >= 0.99f && allowNext) {
        allowNext = false;
        StartCoroutine(GoNextPart());
    }
}

Engine::Routine FakeEyelash::GoNextPart() {
    if (currentPartIndex > 0) {
        if (Engine::ParticleSystem* burst = heartExplosionFX.Get()) {
            if (!burst->GetGameObject()->ActiveSelf()) burst->GetGameObject()->SetActive(true);
            burst->Play();
        }
        if (HapticManager* haptics = HapticManager::instance.Get()) haptics->SuccessHaptic();
    } else if (ParticleController* particles = ParticleController::instance.Get()) {
        particles->PlaySliderFinishParticle(midPoint ? midPoint->LocalPosition() : Engine::Vector3(0.0f));
    }
    co_await Engine::WaitSeconds(endWaitTime);
    IncreasePartIndex();
}

void FakeEyelash::IncreasePartIndex() {
    const int32_t parts = PartCount();
    // With three parts the progress goes 1/3, 2/3, 1; a model without parts reports 1 at once.
    UpdateProgress(parts > 0 ? static_cast<float>(currentPartIndex + 1) / static_cast<float>(parts) : 1.0f);
    // With no parts, parts - 1 is -1 and index 0 passes the test, so the step still ends. On this
    // path allowNext stays false, so the full slider cannot start another round while NextStep
    // waits.
    if (currentPartIndex >= parts - 1) {
        finishing = true;
        Invoke([this] { NextStep(); }, endWaitTime);
        return;
    }
    // The slider is emptied before allowNext is set, or Update would see it full and end the next
    // part at once.
    SetSlider(0.0f);
    ++currentPartIndex;
    FindDistanceBetweenPoints();
    allowNext = true;
}

void FakeEyelash::NextStep() {
    if (StepsManager* manager = Step::stepsManager()) manager->NextStep(*this);
}

void FakeEyelash::OnStepEnd() {
    LogMiniLevel();
    Engine::Ref<FakeEyelash> self(this);
    // The base call is qualified, since a plain OnStepEnd would come back to this override. It is
    // handed to the advertisement as its callback, or run directly when ads are off.
    auto end = [self] {
        if (FakeEyelash* step = self.Get()) step->Step::OnStepEnd();
    };
    AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds()) {
        end();
        return;
    }
    // The location is named so by the advertisement tables.
    ads->ShowInterstitialAd("PostHairComb", end);
}

}  // namespace Glimmora
