/*
 * Builds the tab bar once from the level's customize steps, then keeps tabs and steps in line in
 * both directions. A pressed tab sets the steps manager's position and advances it, while the
 * onNextStep event comes back through NextStepChangeSelect and marks the tab whose step is active.
 * The tabs in selectionSteps and currentCustomizeIndex are the shared state behind pressing,
 * previous and next, and the tab looks. StartSequence has to fill selectionSteps before a tab can
 * be pressed; until then IsTabIndex turns every index down.
 */
#include "doll/Catogories.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/ObjectText.h"
#include "doll/SelectionStrip.h"
#include "doll/TabAssociate.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIScrollRect.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"
#include "services/HapticManager.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Glimmora {

using CustomizeTypes = DataEnums::CustomizeTypes;
using Engine::GameObject;

namespace {

Engine::UI::Toggle* ToggleOf(GameObject* tab) { return tab ? tab->GetComponent<Engine::UI::Toggle>() : nullptr; }

}  // namespace

void Catogories::Awake() {
    if (instance && instance.Get() != this) {
        // Only this component is destroyed, and the return keeps the first bar as the live one.
        Engine::Destroy(this);
        return;
    }
    instance = this;
}

void Catogories::Start() { StartCoroutine(StartSequence()); }

void Catogories::OnEnable() {
    if (allowNewLayout) ChooseFirstElement();
}

void Catogories::OnDisable() {
    if (allowNewLayout) ResetIsOnTogglesInSelection();
}

// Takes back the two subscriptions made in StartSequence, so that neither event calls into a
// destroyed bar. Either manager may be gone by now, hence the null checks.
void Catogories::OnDestroy() {
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Remove(this, &Catogories::ToggleFantasyMode);
    if (StepsManager* steps = StepsManager::instance.Get())
        steps->onNextStep.Remove(this, &Catogories::NextStepChangeSelect);
    if (instance.Get() == this) instance = nullptr;
}

Engine::Routine Catogories::StartSequence() {
    // The flag is copied once here because the event added below reports only later changes.
    if (const MainSelection* bar = MainSelection::instance.Get()) fantasyMode = bar->fantasyMode;
    // Nothing else calls these two, so the bar follows the same events as the main selection bar.
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Add(this, &Catogories::ToggleFantasyMode);
    if (StepsManager* steps = StepsManager::instance.Get())
        steps->onNextStep.Add(this, &Catogories::NextStepChangeSelect);
    // PopulateSelectionUI throws without a level template, so levelData is set before it runs.
    if (DataContainer* data = DataContainer::instance.Get()) levelData = data->_levelData;
    co_await PopulateSelectionUI();
    MainSelectionSetState(false);
}

// Walks the level's steps once, placing a tab for each category that has one and lighting its
// badge for any of three reasons: an item just unlocked, a new item in the shop, or a set unlocked
// by this level.
Engine::Routine Catogories::PopulateSelectionUI() {
    const LevelTemplate* level = levelData.Get();
    if (!level) throw std::runtime_error("Catogories: no level template on " + GetName());
    GameManager* game = GameManager::instance.Get();
    ShopManager* shop = ShopManager::instance.Get();
    setUnlock = game && game->CheckSetUnlocks();
    for (size_t i = 0; i < level->customizeSteps.size(); ++i) {
        const CustomizeTypes kind = level->customizeSteps[i];
        switch (kind) {
            case CustomizeTypes::Hair:
            case CustomizeTypes::Top:
            case CustomizeTypes::Shoe:
            case CustomizeTypes::Jewelry: break;
            case CustomizeTypes::Face:
            case CustomizeTypes::Bottom:
            case CustomizeTypes::TB_Belt:
            case CustomizeTypes::Dress_Belt:
            case CustomizeTypes::Accessory: continue;  // no tab
            // A kind listed in neither group above stops the setup with an exception, so a new
            // clothing category has to be added to one of them.
            default:
                throw std::invalid_argument("Invalid CustomizeStep at PopulateSelectionUI on " +
                                            ObjectText(GetGameObject()));
        }
        GameObject* tab = selections.For(kind);
        if (!tab) {
            Engine::Log::Warning("Catogories: no tab for " + ToString(kind) + " on " + GetName());
            continue;
        }
        // The position passed on counts the steps without a tab too: for Hair, Face, Top the tabs
        // are placed with 0 and 2.
        SelectionStrip::PlaceTab(*tab, static_cast<int>(i), selectionSteps);
        // Quietly: switching a tab on presses it, and the level has not begun.
        if (i == 0 && (kind == CustomizeTypes::Hair || kind == CustomizeTypes::Shoe))
            if (Engine::UI::Toggle* toggle = ToggleOf(tab)) toggle->SetIsOnWithoutNotify(true);
        GameObject* badge = SelectionStrip::Badge(tab);
        auto showBadge = [badge] {
            if (badge) badge->SetActive(true);
        };
        if (game && game->unlockedAnItem && game->customizeTypeUnlocked == kind) {
            showBadge();
            // For hair the flag stays up here; NextStepChangeSelect lowers it when it switches off
            // a visible badge.
            if (kind != CustomizeTypes::Hair) game->unlockedAnItem = false;
        }
        // The pointer leads to the shop's own flag, so clearing it makes this badge appear once
        // and not again on the next level.
        if (bool* isNew = shop ? SelectionStrip::NewItemFlag(*shop, kind) : nullptr; isNew && *isNew) {
            showBadge();
            *isNew = false;
        }
        // setUnlock is true only when game exists, so game needs no check of its own here.
        if (setUnlock && game->CheckCustomizeSetUnlock(kind)) showBadge();
    }
    SelectionStrip::RemoveHiddenTabs(groupParent.Get());
    // Gives the engine one frame with the finished tabs before StartSequence hides the bar.
    co_await Engine::NextFrame();
}

void Catogories::MainSelectionSetState(bool state) {
    // The idle pointer over the bar joins once the idle hints are part of the game.
    GetGameObject()->SetActive(state);
}

void Catogories::ChooseFirstElement() {
    if (firstTime) {
        firstTime = false;
        return;
    }
    currentCustomizeIndex = 0;
    SetPreviousInteractable(false);
    // The customize steps are reset before the press, because the press moves the steps manager to
    // the first tab's step.
    if (StepsManager* steps = StepsManager::instance.Get()) steps->ResetCustomize();
    PressOnSelectionToggle(0);
}

// Besides the range, the reference itself must still be live: with four tabs, 0 to 3 pass unless
// that tab is gone. Callers may therefore use the tab without a null check.
bool Catogories::IsTabIndex(int32_t index, const char* operation) const {
    if (index >= 0 && index < selectionStepsCount() && selectionSteps[static_cast<size_t>(index)]) return true;
    Engine::Log::Warning(fmt::format("{}: no tab {} in selectionSteps ({} tabs) of {}", operation, index,
                                     selectionStepsCount(), GetName()));
    return false;
}

void Catogories::PressOnSelectionToggle(int32_t index) {
    if (!IsTabIndex(index, "PressOnSelectionToggle")) return;
    currentCustomizeIndex = index;
    GameObject* tab = selectionSteps[static_cast<size_t>(index)].Get();
    const std::string& name = tab->GetName();
    // The match is on the tab object's name, so renaming a tab in the scene changes isClothe.
    isClothe = name == "Top" || name == "Dress" || name == "Bottom";
    const TabAssociate* link = tab->GetComponent<TabAssociate>();
    const GameObject* step = link ? link->stepAssociated.Get() : nullptr;
    if (StepsManager* steps = StepsManager::instance.Get(); steps && step) {
        // NextStep advances from the stored index, so it is set one short: a step that is child 3
        // of its parent stores 2 first.
        steps->currentStepIndex = step->GetTransform()->GetSiblingIndex() - 1;
        steps->NextStep();
    }
    SetPreviousInteractable(currentCustomizeIndex > 0);
    // The looks are compared with currentCustomizeIndex, so this has to follow its assignment
    // above.
    ResetIsOnTogglesInSelection();
    if (HapticManager* haptics = HapticManager::instance.Get()) haptics->ButtonHaptic();
}

void Catogories::PreviousOrNextCustomize(int32_t increment) {
    // With four tabs, next on index 3 leaves the phase and hides the bar. A bar without tabs also
    // leaves at once, since 0 is not below -1.
    if (increment > 0 && currentCustomizeIndex >= selectionStepsCount() - 1) {
        if (StepsManager* steps = StepsManager::instance.Get()) steps->NextStepForCustomize();
        MainSelectionSetState(false);
        return;
    }
    if (increment > 0) {
        SetPreviousInteractable(true);
        SelectTab(currentCustomizeIndex + 1);
    } else if (increment < 0 && currentCustomizeIndex > 0) {
        // Previous on index 0 does nothing but refresh the looks; from index 1 it selects 0 and
        // then greys out the previous button.
        SelectTab(currentCustomizeIndex - 1);
        SetPreviousInteractable(currentCustomizeIndex > 0);
    }
    ResetIsOnTogglesInSelection();
}

void Catogories::SelectTab(int32_t index) {
    if (!IsTabIndex(index, "PreviousOrNextCustomize")) return;
    // Stored before the toggle is switched, so that whatever the switch sets off already sees the
    // new tab as current.
    currentCustomizeIndex = index;
    Engine::UI::Toggle* toggle = ToggleOf(selectionSteps[static_cast<size_t>(index)].Get());
    if (!toggle) return;
    // A tab already on would not report the switch, so it is pressed here.
    if (toggle->IsOn()) PressOnSelectionToggle(index);
    toggle->SetIsOn(true);
}

void Catogories::ResetIsOnTogglesInSelection() {
    // Filled on first use and kept, so children added to the toggle group afterwards are not seen.
    // An empty list is tried again on the next call.
    if (arrayTemp.empty()) {
        if (Engine::UI::ToggleGroup* group = toggleGroup.Get()) {
            Engine::Transform* parent = group->GetTransform();
            for (int i = 0; i < parent->ChildCount(); ++i) arrayTemp.push_back(parent->GetChild(i));
        }
    }
    for (size_t i = 0; i < arrayTemp.size(); ++i) {
        Engine::Transform* tab = arrayTemp[i].Get();
        // Child position is compared with the index into selectionSteps, so the group's children
        // must stand in the same order as that list.
        if (TabAssociate* look = tab ? tab->GetGameObject()->GetComponent<TabAssociate>() : nullptr)
            look->ChangeSprite(true, static_cast<int32_t>(i) == currentCustomizeIndex);
    }
}

void Catogories::NextStepChangeSelect() {
    for (const GameObjectRef& tabRef : selectionSteps) {
        GameObject* tab = tabRef.Get();
        Engine::UI::Toggle* toggle = ToggleOf(tab);
        if (!toggle) continue;
        const TabAssociate* link = tab->GetComponent<TabAssociate>();
        const GameObject* step = link ? link->stepAssociated.Get() : nullptr;
        // The active step object decides which tab is on, not currentCustomizeIndex, so steps
        // begun from elsewhere are followed too.
        if (step && step->ActiveSelf()) {
            // Quietly: a tab switched on presses itself, which would begin its step a second time.
            toggle->SetIsOnWithoutNotify(true);
            FocusOnSelection(tab);
            if (GameObject* badge = SelectionStrip::Badge(tab); badge && badge->ActiveSelf()) {
                // Reaching the category counts as having seen its new item, so the badge goes off
                // and the unlock flag is lowered with it.
                badge->SetActive(false);
                if (GameManager* game = GameManager::instance.Get()) game->unlockedAnItem = false;
            }
        } else if (auto* image = dynamic_cast<Engine::UI::Image*>(toggle->targetGraphic.Get())) {
            // Only the picture changes to the disabled look; the toggle can still be pressed.
            image->sprite = toggle->spriteState.disabledSprite;
        }
    }
}

void Catogories::FocusOnSelection(GameObject* focusItem) { SelectionStrip::FocusOn(*this, focusItem); }

void Catogories::SetPreviousInteractable(bool state) {
    if (Engine::UI::Button* previous = previousStepButton.Get()) previous->SetInteractable(state);
}

}  // namespace Glimmora
