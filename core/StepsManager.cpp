/*
 * Drives a level from its load to its hand-over by moving one index along the step children.
 * StartSequence lets the loader finish, removes skipped steps and makes the first NextStep call.
 * From then on requests pass through NextStep, with a possible detour through AwardKey, to
 * EndCurrentAndAdvance, which ends the old step, moves the index and either calls PrepareStep or
 * starts the level's end. Navigation methods such as GoBackLastStep set the index one short of
 * their target and let NextStep add the last one. They share the index and flags, so the order of
 * writes matters.
 */
#include "core/StepsManager.h"

#include "core/DataContainer.h"
#include "core/DataEnums.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "core/Step.h"
#include "core/StepLoader.h"
#include "core/Utility.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/DollVisualDataManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/UISlider.h"
#include "engine/UIToggle.h"
#include "modes/ClientManager.h"
#include "shop/DailyBonusView.h"
#include "shop/DailyRewardView.h"
#include "shop/GetKey.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Glimmora {

namespace {

void NextLevelOfDataContainer() {
    if (auto* container = DataContainer::instance.Get()) container->NextLevel();
}

}  // namespace

Engine::Transform* StepsManager::NextStepParent() const { return GetTransform()->GetChild(currentStepIndex + 1); }

Glimmora::StepLoader* StepsManager::StepLoader() const { return stepLoader.Get(); }

Glimmora::DollVisualDataManager* StepsManager::DollVisualDataManager() const { return dollVisualDataManager.Get(); }

void StepsManager::Awake() { instance = this; }

void StepsManager::Start() { StartCoroutine(StartSequence()); }

void StepsManager::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) NextStep();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::R)) Restart();
    currentIndex = currentStepIndex;
}

void StepsManager::OnDestroy() {
    // A newer manager may already have taken the static reference, so it is cleared only while it
    // still points here.
    if (instance.Get() == this) instance.Reset();
}

std::string StepsManager::KeyFlagName(int levelIndex, int stage) { return fmt::format("{}_{}", levelIndex, stage); }

// Month first and no zero padding; the text is only compared for equality with the stored one.
std::string StepsManager::TodayDateText() {
    const Engine::DateTime today = Engine::Time::Now();
    return fmt::format("{}/{}/{}", today.month, today.day, today.year);
}

Engine::Routine StepsManager::StartSequence() {
    auto* gameManager = GameManager::instance.Get();
    if (gameManager && gameManager->currentLevelIndex >= 2) {
        const std::string today = TodayDateText();
        // The date is stored even when no view is set, so the bonus comes up at most once a day,
        // from level index 2 on.
        if (Engine::PlayerPrefs::GetString("TodayDate", "") != today) {
            if (auto* view = dailyBonusView.Get()) view->Init();
            Engine::PlayerPrefs::SetString("TodayDate", today);
        }
    }
    if (auto* clients = ClientManager::instance.Get(); clients && !clients->clientPrefabHierarchy.Get())
        clients->ResetClientPrefab();

    // An error raised while the level is built ends this sequence: the level does not begin.
    if (auto* loader = stepLoader.Get()) co_await loader->OnLevelLoad();
    // Waits for the removal to take effect, since NextStep takes child positions as step numbers.
    co_await DestroySkippedSteps();

    hasWatchedAnyRV = false;
    // Cleared before the first step begins: a first step that ends at once (the first level's intro) keeps its grade.
    gradingSystem.Clear();
    NextStep();
    // Set after NextStep, replacing whatever the first advance did to the stage count. With stage
    // sizes {4, 3} the boundary starts at 4; reaching index 5 moves to stage 1 and the boundary to
    // 7.
    entreeStepCount = 0;
    if (!stepCountOfEactEntreeStep.empty()) tempStepCount = stepCountOfEactEntreeStep.front();
}

Engine::Routine StepsManager::DestroySkippedSteps() {
    totalStepsInTransform = 0;
    for (Step* step : GetGameObject()->GetComponentsInChildren<Step>(true)) {
        if (!step->skipStep) {
            ++totalStepsInTransform;
            continue;
        }
        // Toggle, camera and UI are found by the step's sibling index. That holds through the loop
        // because destroyed objects keep their place until the frame ends.
        if (auto* toggles = macroStepsParent.Get())
            if (auto* toggle = toggles->GetChild(step->GetTransform()->GetSiblingIndex()))
                Engine::Destroy(toggle->GetGameObject());
        Wrap(step).Delete();
    }
    skippedStepsRemoved = true;
    // Once the destroyed objects are gone the children are exactly the level's steps in playing order.
    co_await Engine::NextFrame();
}

// Climbs from the object to the ancestor directly under the step or UI parent; that ancestor's
// position names the step. A button deep inside UI child 4 is thus judged by step 4. An object
// outside both hierarchies gives false.
bool StepsManager::IsRemovedUnseen(const Engine::Transform& object) const {
    if (skippedStepsRemoved) return false;
    const Engine::Transform* steps = GetTransform();
    const Engine::Transform* uis = stepUI.Get();
    // Child i of the steps and of the step UIs belongs to step i.
    for (const Engine::Transform* at = &object; at; at = at->Parent()) {
        const Engine::Transform* parent = at->Parent();
        if (!parent || (parent != steps && parent != uis)) continue;
        const Step* step = StepAt(at->GetSiblingIndex());
        return step && step->skipStep;
    }
    return false;
}

void StepsManager::NextStep() {
    // While a key flies or the level's end runs, a further request would end a step twice.
    if (keyRewardPlaying || levelEnding) return;
    // Set for unconditional calls too, so the step's own request arriving during the key reward is
    // ignored.
    endRequested = true;
    if (auto* step = currentStep.Get(); step && step->HaveKay) {
        AwardKey(*step);
        return;
    }
    EndCurrentAndAdvance();
}

void StepsManager::NextStep(const Step& requester) {
    if (&requester != currentStep.Get()) {
        Engine::Log::Debug(fmt::format("NextStep from {} ignored: it is not the current step", requester.GetName()));
        return;
    }
    if (endRequested) {
        Engine::Log::Debug(
            fmt::format("NextStep from {} ignored: it has already asked to move on", requester.GetName()));
        return;
    }
    NextStep();
}

void StepsManager::AwardKey(Step& step) {
    // The key is counted once: the flag and "KEYS" are written in the same frame, and clearing HaveKay keeps a
    // replay of this step (going back) from counting it again.
    step.HaveKay = false;
    if (auto* gameManager = GameManager::instance.Get())
        Engine::PlayerPrefs::SetInt(KeyFlagName(gameManager->currentLevelIndex, step.index), 1);
    auto* reward = GetKey::Instance.Get();
    if (!reward) {
        GetKey::CountKey();
        EndCurrentAndAdvance();
        return;
    }
    // Raised before AddKey, so a callback that runs at once can still lower it. The callback holds
    // a Ref rather than a bare pointer and does nothing if the manager has gone by then.
    keyRewardPlaying = true;
    reward->AddKey([self = Engine::Ref<StepsManager>(this)] {
        if (auto* manager = self.Get()) {
            manager->keyRewardPlaying = false;
            manager->EndCurrentAndAdvance();
        }
    });
}

void StepsManager::EndCurrentAndAdvance() {
    // The step ends before the index moves: StepMainSelection::OnStepEnd reads the index plus one
    // as the step about to begin.
    if (auto* step = currentStep.Get()) step->OnStepEnd();
    ++currentStepIndex;
    // Steps marked skipped are passed over (never the last two); the step before them ended once.
    const int childCount = GetTransform()->ChildCount();
    while (true) {
        // With a block from 3 to 6, arriving at 3 jumps to 7. The flag is cleared so the jump
        // happens once, and step 7 is then tested for skipping like any other.
        if (currentStepIndex == customizeStepStartIndex && isSkipStepByStep) {
            isSkipStepByStep = false;
            canGoSecondPart = true;
            currentStepIndex = customizeStepEndIndex + 1;
        }
        // With 10 children only indices 0 to 7 are tested; 8 and 9 are not passed over even when
        // marked.
        Step* candidate = currentStepIndex < childCount - 2 ? StepAt(currentStepIndex) : nullptr;
        if (!candidate || !candidate->skipStep) break;
        ++currentStepIndex;
    }
    if (tempStepCount < currentStepIndex) {
        ++entreeStepCount;
        if (entreeStepCount >= 0 && entreeStepCount < static_cast<int>(stepCountOfEactEntreeStep.size()))
            tempStepCount += stepCountOfEactEntreeStep[static_cast<size_t>(entreeStepCount)];
    }
    if (currentStepIndex < totalStepsInTransform) {
        PrepareStep();
    } else {
        levelEnding = true;
        ProceedToNextLevel();
    }
}

void StepsManager::PrepareStep() {
    // At index 3, toggles 0 to 2 respond: only steps already behind the current one can be picked.
    if (auto* toggles = macroStepsParent.Get()) {
        for (int i = 0; i < toggles->ChildCount(); ++i)
            if (auto* toggle = toggles->GetChild(i)->GetGameObject()->GetComponent<Engine::UI::Toggle>())
                toggle->SetInteractable(i <= currentStepIndex - 1);
    }
    if (auto* utility = Utility::instance.Get()) {
        utility->DeactivateChildrenExceptIndex(GetTransform(), currentStepIndex);
        utility->DeactivateChildrenExceptIndex(stepUI.Get(), currentStepIndex);
        utility->ChangeVirtualCamera(cameraParent.Get(), currentStepIndex);
        utility->DeactivateChildrenExceptIndex(cameraParent.Get(), currentStepIndex);
    } else {
        Engine::Log::Warning("StepsManager: no Utility in the scene to show the current step");
    }
    Step* step = StepAt(currentStepIndex);
    // currentStep and endRequested are settled before OnStepStart, because a step may finish
    // inside it; its request would otherwise be ignored as coming from another step or as a
    // repeat.
    currentStep = step;
    endRequested = false;
    if (!step) return;
    auto* ui = GetUI(step);
    step->progressSlider = ui ? ui->GetGameObject()->GetComponentInChildren<Engine::UI::Slider>() : nullptr;
    step->OnStepStart();
    // If the step finished inside OnStepStart, the nested call may already have raised this event
    // for the following step.
    onNextStep.Invoke();
}

void StepsManager::ProceedToNextLevel() { StartCoroutine(ProceedingToNextLevel()); }

Engine::Routine StepsManager::ProceedingToNextLevel() {
    auto* gameManager = GameManager::instance.Get();
    if (auto* visuals = dollVisualDataManager.Get(); visuals && gameManager) {
        visuals->SaveVisuals(gameManager->currentLevelIndex, gameManager->GetFantasyLevelState());
        // The next level waits for the save. A data manager destroyed meanwhile counts as done, so
        // the wait cannot hang on it.
        co_await Engine::WaitWhile([ref = dollVisualDataManager] {
            auto* manager = ref.Get();
            return manager && manager->isSaving;
        });
    }
    // Three or more keys open the chest, which receives the move to the next level as its
    // callback; otherwise the move happens here.
    auto* chest = dailyRewardView.Get();
    if (chest && Engine::PlayerPrefs::GetInt("KEYS", 0) > 2)
        chest->Init(&NextLevelOfDataContainer);
    else
        NextLevelOfDataContainer();
}

void StepsManager::RecordGrade(const std::shared_ptr<StepGrade>& grade) { gradingSystem.Add(grade); }

void StepsManager::SetStateOfWorldLight(bool state) {
    if (auto* light = worldDirectionalLight.Get()) light->GetGameObject()->SetActive(state);
}

// Counts the level's customization kinds whose chosen index is above 0; index 0 or an absent
// selector counts as unchanged. With four kinds and the goal reached, three changes give 2 stars
// and four give 3. Without the goal, one change is enough for 2 and none gives 1. A watched video
// stands in for the goal, and the first level gives 3 whatever was changed.
int StepsManager::GetStarsRating() const {
    int changed = 0;
    int count = 0;
    if (auto* loader = stepLoader.Get()) {
        auto* level = loader->levelData.Get();
        if (!level)
            if (auto* container = DataContainer::instance.Get()) level = container->_levelData.Get();
        // Without level data both counts stay 0, so the goal alone decides between 3 stars and 1
        // after the first level.
        if (level) {
            count = static_cast<int>(level->customizeSteps.size());
            for (auto kind : level->customizeSteps) {
                int chosen = 0;
                switch (kind) {
                    case DataEnums::CustomizeTypes::Hair:
                        if (auto* s = loader->customizeHair.Get()) chosen = s->currentHairIndex;
                        break;
                    case DataEnums::CustomizeTypes::Top:
                        if (auto* s = loader->customizeTop.Get()) chosen = s->currentTopIndex;
                        break;
                    case DataEnums::CustomizeTypes::Shoe:
                        if (auto* s = loader->customizeShoe.Get()) chosen = s->currentShoeIndex;
                        break;
                    case DataEnums::CustomizeTypes::Jewelry:
                        if (auto* s = loader->customizeJewelry.Get()) chosen = s->currentJewelryIndex;
                        break;
                    default:
                        throw std::invalid_argument("Switch entered Default at " + GetName());
                }
                if (chosen > 0) ++changed;
            }
        }
    }
    auto* clients = ClientManager::instance.Get();
    const bool goal = (clients && clients->goalAchieved) || hasWatchedAnyRV;
    auto* gameManager = GameManager::instance.Get();
    const bool firstLevel = gameManager && gameManager->currentLevelIndex == 0;
    if ((goal && changed == count) || firstLevel) return 3;
    if ((goal && changed < count) || (!goal && changed > 0 && changed <= count)) return 2;
    return 1;
}

StepWrapper StepsManager::Wrap(Step* step) const { return StepWrapper(step, GetCamera(step), GetUI(step)); }

Engine::Transform* StepsManager::GetCamera(const Step* step) const {
    auto* cameras = cameraParent.Get();
    return cameras && step ? cameras->GetChild(step->GetTransform()->GetSiblingIndex()) : nullptr;
}

Engine::Transform* StepsManager::GetUI(const Step* step) const {
    auto* uis = stepUI.Get();
    return uis && step ? uis->GetChild(step->GetTransform()->GetSiblingIndex()) : nullptr;
}

// Acts only when the main selection step comes next and endCustomize is still clear. From 6 the
// index goes to 7 here and to 8 in NextStep, so step 7 does not begin.
void StepsManager::NextStepForCustomize() {
    Step* next = GetNextStepScript();
    if (next && next == stepMainSelection.Get() && !endCustomize) {
        endCustomize = true;
        ++currentStepIndex;
        NextStep();
    }
}

void StepsManager::PreviousStepForCustomize() {
    // The first customization step is still let through and leads back to the step before the
    // block.
    if (currentStepIndex < customizeStepStartIndex) return;
    currentStepIndex -= 2;
    NextStep();
}

void StepsManager::GoBackLastStep() {
    // NextStep adds one back: from 5 the index drops to 3 and step 4 begins. The step that gets
    // ended is still 5, since currentStep is untouched here.
    currentStepIndex -= 2;
    NextStep();
}

void StepsManager::GoBackLastStepWithDelay(float waitTime) { StartCoroutine(GoBackLastStepAfter(waitTime)); }

// The index is read after the wait, so this goes back from whichever step is current by then.
Engine::Routine StepsManager::GoBackLastStepAfter(float waitTime) {
    co_await Engine::WaitSeconds(waitTime);
    GoBackLastStep();
}

void StepsManager::NextStepForSecondPart() {
    endSecondPart = true;
    // Placed on the last customization step so that NextStep's increment lands just after the
    // block.
    currentStepIndex = customizeStepEndIndex;
    NextStep();
}

// Unlike the jump in EndCurrentAndAdvance, this leaves the index on the position after the block
// without beginning that step, so a following NextStep counts on from there.
void StepsManager::CheckSkipStepByStep() {
    if (!isSkipStepByStep) return;
    isSkipStepByStep = false;
    canGoSecondPart = true;
    currentStepIndex = customizeStepEndIndex + 1;
}

// Neither ends nor begins a step. NextStep adds one, so passing 4 makes step 5 the next candidate.
void StepsManager::OverrideCurrentStepIndex(int index) { currentStepIndex = index; }

Step* StepsManager::GetNextStepScript() const { return StepAt(currentStepIndex + 1); }

void StepsManager::ResetCustomize() { endCustomize = false; }

void StepsManager::SkipStepForDebug() { NextStep(); }

// Leaves the level without going through OnStepEnd, SaveVisuals or the chest.
void StepsManager::SkipLevelForDebug() {
    NextLevelOfDataContainer();
    if (auto* gameManager = GameManager::instance.Get()) gameManager->PrefabDelete(false);
    if (auto* clients = ClientManager::instance.Get()) clients->ResetClientPrefab();
}

void StepsManager::Restart() {
    auto& scenes = Engine::Runtime::Current().Scenes();
    scenes.LoadScene(scenes.ActiveScene().buildIndex);
}

// Gives null for a negative position, an absent child or a child without a Step, so callers have
// to test the result.
Step* StepsManager::StepAt(int i) const {
    if (i < 0) return nullptr;
    auto* child = GetTransform()->GetChild(i);
    return child ? child->GetGameObject()->GetComponent<Step>() : nullptr;
}

}  // namespace Glimmora
