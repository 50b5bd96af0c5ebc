/*
 * Runs the eyeball step from item choice to the hand-over to the next step. A choice first passes
 * the shared item offer, then textures the draggable eyeball; each drop stores the current choice
 * for its socket. Update polls the Eyeball component until both sockets are filled, then sets a
 * stop flag that also blocks further choices. The finish sequence waits before asking the steps
 * manager to move on, and the end of the step may be held back until an interstitial is over.
 */
#include "minigames/EyeBallOnly.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/StepsManager.h"
#include "doll/DollAnim.h"
#include "doll/Eyeball.h"
#include "doll/RotateHead.h"
#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "engine/UIButton.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "engine/UIImage.h"
#include "minigames/MakeUpPainting.h"
#include "modes/ClientManager.h"
#include "services/AdManager.h"

#include <algorithm>

namespace Glimmora {

using MakeUpPainting::Show;

// FinishEyeBall reports full progress while the sparkle is still to play, so progress alone must
// not end the step; GoNextStep does that after waitTime.
EyeBallOnly::EyeBallOnly() { exitOnProgressFinished = false; }

void EyeBallOnly::OnStepStart() {
    Step::OnStepStart();
    stop = false;
    // Here -1 means that no eyeball has been registered for that socket.
    rightEyeBallIndex = -1;
    leftEyeBallIndex = -1;
    if (Engine::GameObject* holder = eyeball.Get()) eyeballScript = holder->GetComponent<Eyeball>();
    Show(FinishEyeBallButton, false);
    Show(EmojiTriggerPoints, true);
    Show(selections, true);
    if (DollAnim* anim = DollAnim::instance.Get()) anim->TurnOnAnimator();
    const LevelTemplate* level = DataContainer::CurrentLevelData();
    const ClientManager* clients = ClientManager::instance.Get();
    // The goal picture is shown only when the level shows clients and the current order is for an
    // eyeball; otherwise goalParent is left as the scene has it.
    if (level && level->showClients && clients && clients->clientOrderType == DataEnums::ClientOrderType::EyeBall) {
        Show(goalParent, true);
        if (auto* picture = goalSprite.Get()) picture->sprite = clients->orderDisplay;
    }
}

bool EyeBallOnly::CheckForRV(int32_t index) const {
    // The eyeball's video is offered whether advertisements are on or off.
    const AdManager* ads = AdManager::instance.Get();
    if (!ads) return false;
    const std::vector<int>& listed = ads->makeUpRVs.eyeBallRVs;
    return std::find(listed.begin(), listed.end(), index) != listed.end();
}

void EyeBallOnly::SelectEyeBall(int32_t eyeBallIndex) {
    // Once both eyes are filled, stop refuses new choices during the closing wait. With four
    // textures in the list, indices 0 to 3 pass.
    if (stop || eyeBallIndex < 0 || eyeBallIndex >= static_cast<int32_t>(eyeBallList.size())) return;
    MakeUpPainting::ItemOffer offer;
    offer.kind = DataEnums::CustomizeTypes::EyeBall;
    if (const AdManager* ads = AdManager::instance.Get()) offer.videoList = &ads->makeUpRVs.eyeBallRVs;
    offer.videoEvenWithAdsOff = true;
    offer.placement = "EyeBall";
    offer.customizeUI = customizeUI;
    // The callback may run later, so it holds a Ref and checks it instead of relying on a raw this
    // pointer.
    Engine::Ref<EyeBallOnly> self(this);
    // When the item may not be taken yet, nothing below runs. The callback calls SelectEyeBall
    // again from the top, so the stop and range checks are repeated at that time.
    if (!MakeUpPainting::MayTake(offer, eyeBallIndex, self, [self, eyeBallIndex] {
            if (EyeBallOnly* step = self.Get()) step->SelectEyeBall(eyeBallIndex);
        }))
        return;
    Show(eyeball, true);
    Eyeball* script = eyeballScript.Get();
    if (!script)
        if (Engine::GameObject* holder = eyeball.Get()) script = holder->GetComponent<Eyeball>();
    if (script) {
        // The renderer found here is stored on the Eyeball component, so later choices skip the
        // search.
        if (!script->eyeballRenderer)
            if (Engine::GameObject* dragged = script->eyeballObj.Get())
                script->eyeballRenderer = dragged->GetComponentInChildren<Engine::Renderer>(true);
        if (Engine::Renderer* renderer = script->eyeballRenderer.Get())
            if (Engine::Material* material = renderer->GetMaterial())
                material->SetTexture("_BaseMap", eyeBallList[static_cast<size_t>(eyeBallIndex)].Get());
    }
    currentEyeBallIndex = eyeBallIndex;
    if (script) script->ResetEye();
}

// Records the choice for one socket only, so the eyes may differ: dropping item 3 on the right and
// item 5 on the left makes CheckIfCurrentMatches true for both 3 and 5. The checkmark follows the
// latest drop and is hidden when there is no client manager.
void EyeBallOnly::RegisterIndexForEyeBall(bool right) {
    (right ? rightEyeBallIndex : leftEyeBallIndex) = currentEyeBallIndex;
    const ClientManager* clients = ClientManager::instance.Get();
    Show(checkmark, clients && clients->CheckIfCurrentIsGoal(DataEnums::ClientOrderType::EyeBall));
}

void EyeBallOnly::Update() {
    if (stop) return;
    const Eyeball* script = eyeballScript.Get();
    if (!script || !script->rightEyeIn || !script->leftEyeIn) return;
    // Set before finishing so that later frames return early; otherwise each frame would schedule
    // another GoNextStep.
    stop = true;
    FinishEyeBall();
}

void EyeBallOnly::FinishEyeBall() {
    Show(selections, false);
    Show(FinishEyeBallButton, false);
    Show(eyeball, false);
    Show(SparkleEyeBall, true);
    UpdateProgress(1.0f);  // both eyes hold an eyeball: the work is whole
    Invoke([this] { GoNextStep(); }, waitTime);
}

void EyeBallOnly::GoNextStep() {
    if (StepsManager* manager = Step::stepsManager()) manager->NextStep(*this);
}

void EyeBallOnly::TurnOnHeadRotation() {
    RotateHead* turner = RotateHead::Nth(headRig.Get(), 1);
    if (!turner) return;
    turner->SetEnabled(true);
    headRotateScript = turner;
}

// The base class's end work runs exactly where end is called: at once when there is no ad manager
// or ads are disabled, otherwise from the callback given to the interstitial.
void EyeBallOnly::OnStepEnd() {
    LogMiniLevel();
    Engine::Ref<EyeBallOnly> self(this);
    auto end = [self] {
        // The qualified name calls the base version directly. An unqualified call would come back
        // into this override and start the ending again.
        if (EyeBallOnly* step = self.Get()) step->Step::OnStepEnd();
    };
    AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->DisableAds()) {
        end();
        return;
    }
    ads->ShowInterstitialAd("PostEyeball", end);
}

}  // namespace Glimmora
