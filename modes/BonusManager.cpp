/*
 * Walks through a bonus level's steps by index. Child i of stepsParent and child i of canvasParent
 * belong together and are switched on and off as a pair, so both parents need the same child
 * order. NextStep closes one pair and opens the next; running past the last step completes the
 * level and moves on, through an interstitial when advertisements are on.
 */
#include "modes/BonusManager.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "modes/BonusLoader.h"
#include "modes/BonusStep.h"
#include "services/AdManager.h"

namespace Glimmora {

void BonusManager::Awake() { instance = this; }

void BonusManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool BonusManager::IsSameOrderType() const {
    auto* loader = BonusLoader::instance.Get();
    // With no loader present the answer is false, whatever the current item type.
    return loader && loader->GetCurrentClientOrder().itemType == currentStepItemType;
}

namespace {
Engine::GameObject* ChildOf(const Engine::Ref<Engine::Transform>& parent, int index) {
    const Engine::Transform* holder = parent.Get();
    const Engine::Transform* child = holder ? holder->GetChild(index) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}
}  // namespace

void BonusManager::ActivateStep(int index) {
    const Engine::Transform* steps = stepsParent.Get();
    // The index after the last child is the normal way out: with 3 steps, moving on from index 2
    // arrives here with 3.
    if (!steps || index >= steps->ChildCount()) {
        ReturnToNormalLevel();
        return;
    }
    if (Engine::GameObject* step = ChildOf(stepsParent, index)) {
        step->SetActive(true);
        if (BonusStep* bonusStep = step->GetComponent<BonusStep>()) bonusStep->BonusStepStart();
    }
    if (Engine::GameObject* screen = ChildOf(canvasParent, index)) screen->SetActive(true);
}

void BonusManager::DeactivateStep(int index) {
    if (Engine::GameObject* step = ChildOf(stepsParent, index)) {
        step->SetActive(false);
        // Runs after the object was switched off, so a step's ending code must not count on being
        // active.
        if (BonusStep* bonusStep = step->GetComponent<BonusStep>()) bonusStep->BonusStepEnd();
    }
    if (Engine::GameObject* screen = ChildOf(canvasParent, index)) screen->SetActive(false);
}

void BonusManager::NextStep() {
    const int old = currentStepIndex;
    // Advanced before the old step is closed, so code run by BonusStepEnd already sees the new
    // index.
    currentStepIndex = old + 1;
    DeactivateStep(old);
    ActivateStep(currentStepIndex);
}

void BonusManager::ReturnToNormalLevel() {
    if (GameManager* game = GameManager::instance.Get()) {
        // Completion is reported before the interstitial and so does not depend on its callback.
        game->MissionComplete();
        game->LevelComplete();
    }
    auto next = [] {
        if (DataContainer* data = DataContainer::instance.Get()) data->BonusNextLevel();
    };
    AdManager* ads = AdManager::instance.Get();
    if (!ads || ads->disableAds) {
        next();
        return;
    }
    ads->ShowInterstitialAd("PostBonusLevel", next);
}

BonusItemTypes BonusManager::GetItemTypeForRV(RVType rvType) {
    const int value = static_cast<int>(rvType);
    if (value >= static_cast<int>(RVType::ZurHair) && value <= static_cast<int>(RVType::ZurJewelry))
        return static_cast<BonusItemTypes>(value - 11);
    if (rvType == RVType::ZurPartner) return BonusItemTypes::ZurPartner;
    return BonusItemTypes::ZurOutfit;
}

}  // namespace Glimmora
