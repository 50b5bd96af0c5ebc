/*
 * Fills the unlock bar at the end of a level, announces a completed unlock and moves on. Start
 * picks the range and stores its index, percentage and pictures; the bar routine, the announcement
 * and the exit all read those fields, so Start must run first. TurnOnPanel opens the announcement,
 * whose next button leads through ChangeLevelCoroutine and LeaveLevel to EndOfLevel::MoveOn. The
 * reward takes its own path through NextLevelButtonLog, guarded by allowLog.
 */
#include "shop/UnlockCustomize.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/PersistentUI.h"
#include "core/Shown.h"
#include "core/TurnOff.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "services/HapticManager.h"
#include "shop/UnlockMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Glimmora {

namespace {

using CustomizeTypes = DataEnums::CustomizeTypes;

HapticManager* Haptics() { return HapticManager::instance.Get(); }

}  // namespace

// Start treats a negative result as no range, so -1 hides the progress group on fantasy levels.
int UnlockCustomize::ApplyingRange(const std::vector<UnlockParams>& ranges, int32_t levelNumber, bool fantasyLevel) {
    return fantasyLevel ? -1 : FindUnlockRange(ranges, levelNumber);
}

// Start compares one mode value against each flag, so it sets at most one; with none set the level
// counts as Main.
EndOfLevel::Mode UnlockCustomize::Mode() const {
    if (isRevengeLevel) return EndOfLevel::Mode::Revenge;
    if (isBonusLevel) return EndOfLevel::Mode::Bonus;
    if (isChallengeLevel) return EndOfLevel::Mode::Challenge;
    return EndOfLevel::Mode::Main;
}

void UnlockCustomize::Start() {
    const EndOfLevel::Mode mode = EndOfLevel::CurrentMode();
    isRevengeLevel = mode == EndOfLevel::Mode::Revenge;
    isBonusLevel = mode == EndOfLevel::Mode::Bonus;
    isChallengeLevel = mode == EndOfLevel::Mode::Challenge;
    // Without a container, the list already on the component stays in use.
    if (const DataContainer* container = DataContainer::instance.Get()) itemUnlocks = container->itemUnlocks;

    const int32_t level = DataContainer::CurrentLevelNumber();
    const int range = ApplyingRange(itemUnlocks, level, DataContainer::CurrentLevelIsFantasy());
    if (range >= 0) {
        const UnlockParams& applying = itemUnlocks[static_cast<size_t>(range)];
        showUnlock = true;
        indexForUnlock = range;
        tempParamData = applying.unlockableData;
        temp = applying.GetUnlockedSprite();
        percentage = applying.PercentAfter(level);
        if (Engine::UI::Image* image = unlockImage.Get()) image->sprite = applying.GetToBeUnlockedSprite();
        // An inactive panel starts no routine here; OnEnable starts it later from the fields
        // stored above.
        if (GetGameObject()->ActiveInHierarchy()) {
            StopCoroutine(barRoutine);
            barRoutine = StartCoroutine(CalculateUnlockPercentage(percentage, temp));
        }
        // The items are granted here, not when the bar reaches the end, so closing the panel
        // during the fill does not lose them. Every entry of the range is granted, though the
        // announcement shows only the first.
        if (percentage >= 100.0f) {
            if (GameManager* game = GameManager::instance.Get())
                for (const UnlockParamData& entry : tempParamData) game->UnlockCustomizeItem(entry.unlockType);
        }
    }
    Show(unlockUIObj, range >= 0);
    if (UnlockMenu* menu = UnlockMenu::instance.Get()) {
        // With no range the menu gets the first entry's picture, and the size check turns an empty
        // list into null.
        const size_t shown = range >= 0 ? static_cast<size_t>(range) : 0;
        menu->SetMovingSprite(shown < itemUnlocks.size() ? itemUnlocks[shown].GetUnlockedSprite() : nullptr);
    }
}

void UnlockCustomize::OnEnable() {
    // Before the first start the target is 0 and no range is known: nothing to fill.
    if (!showUnlock) return;
    // Stopping the old routine first keeps two fills from driving the same slider. Each enable
    // replays the bar from its starting value.
    StopCoroutine(barRoutine);
    barRoutine = StartCoroutine(CalculateUnlockPercentage(percentage, temp));
}

// Brings back the balance display that ManualChangeLevel hides; it runs on every disable, whether
// or not the announcement was opened.
void UnlockCustomize::OnDisable() {
    if (PersistentUI* persistent = PersistentUI::instance.Get()) persistent->ToggleBalanceUI(true);
}

// The slider takes a fraction and the label a truncated number: 99.7 sets 0.997 and reads "99%",
// so the label does not round up to 100 early.
void UnlockCustomize::ShowPercentage(float value) {
    if (Engine::UI::Slider* slider = unlockSlider.Get()) slider->SetValue(value / 100.0f);
    if (Engine::UI::Text* text = unlockPercentageText.Get())
        text->SetText(fmt::format("{}%", static_cast<int>(std::trunc(value))));
}

Engine::Routine UnlockCustomize::CalculateUnlockPercentage(float target, Engine::Ref<Engine::Sprite> unlockedSprite) {
    const int32_t level = DataContainer::CurrentLevelNumber();
    float value = 0.0f;
    // The index is checked because it indexes the list directly, and a negative starting
    // percentage is raised to 0.
    if (indexForUnlock >= 0 && indexForUnlock < static_cast<int>(itemUnlocks.size()))
        value = std::max(0.0f, itemUnlocks[static_cast<size_t>(indexForUnlock)].PercentBefore(level));
    ShowPercentage(value);
    if (HapticManager* haptics = Haptics()) haptics->StartContinousHaptic();
    // The bar climbs in whole points: from 20 to a target of 40 it shows 21 through 40. If the
    // start already meets the target, the loop is skipped.
    while (value < target) {
        value += 1.0f;
        ShowPercentage(value);
        co_await Engine::WaitSeconds(0.001f);
    }
    // Looked up again instead of kept from before the loop, because the manager may have gone
    // during the waits.
    if (HapticManager* haptics = Haptics()) haptics->StopContinousHaptic();
    if (value < 100.0f) co_return;
    if (Engine::GameObject* group = unlockUIObj.Get())
        if (auto* animator = group->GetComponent<Engine::Animator>()) animator->SetTrigger("Pop");
    // Until this point the image holds the to-be-unlocked sprite set in Start; the swap follows
    // the "Pop" trigger.
    if (Engine::UI::Image* image = unlockImage.Get()) image->sprite = unlockedSprite;
    if (Engine::UI::Image* image = unlockImageInPanel.Get()) image->sprite = unlockedSprite;
    co_await Engine::WaitEndOfFrame();
    if (HapticManager* haptics = Haptics()) haptics->SuccessHaptic();
}

void UnlockCustomize::TurnOnPanel() {
    // The flag is raised by ManualChangeLevel itself as its first step, and nothing here lowers it
    // again.
    if (hasChangedLevel) return;
    StartCoroutine(ManualChangeLevel());
}

int64_t UnlockCustomize::NextLevelButtonLog(int32_t multiplier) {
    if (!allowLog) return 0;
    // Cleared before paying, so a second call made while Pay is still running already gets 0.
    allowLog = false;
    const int64_t paid = EndOfLevel::Pay(Mode(), multiplier);
    Show(tutorialParent, false);
    return paid;
}

void UnlockCustomize::NextButtonOn() {
    // The delayed call holds a Ref and checks it, since the panel may be gone when the 1.5 seconds
    // are over.
    Invoke(
        [self = Engine::Ref<UnlockCustomize>(this)] {
            if (UnlockCustomize* panel = self.Get()) Show(panel->nextButton, true);
        },
        1.5f);
}

void UnlockCustomize::UnlockNextButtonFunction() {
    if (Engine::UI::Button* button = unlockNextButton.Get()) {
        if (!button->IsInteractable()) return;  // leaving has begun
        // Disabled before the routine starts, so a second press stops at the check above and
        // cannot begin another exit.
        button->SetInteractable(false);
    }
    StartCoroutine(ChangeLevelCoroutine());
}

void UnlockCustomize::SetUnlockImage(const std::string& itemName, Engine::Sprite* itemSprite) {
    if (Engine::UI::Text* text = unlockItemTextInPanel.Get()) text->SetText(itemName);
    if (Engine::UI::Image* image = unlockImageInPanel.Get()) image->sprite = itemSprite;
}

Engine::Routine UnlockCustomize::ManualChangeLevel() {
    hasChangedLevel = true;
    if (PersistentUI* persistent = PersistentUI::instance.Get())
        persistent->ToggleBalanceUI(false);
    else
        Show(balanceUI, false);
    // Only the first entry supplies the name and picture; with no entries the panel keeps what it
    // already showed.
    if (!tempParamData.empty())
        SetUnlockImage(tempParamData.front().unlockTypeName, tempParamData.front().unlockedItemSprite.Get());
    Show(unlockPanel, true);
    for (const auto& confetti : confettiFX) {
        if (Engine::ParticleSystem* effect = confetti.Get()) {
            effect->GetGameObject()->SetActive(true);
            effect->Play();
        }
    }
    // The next button is activated one second after the panel opens, so the player cannot leave
    // through it at once.
    co_await Engine::WaitSeconds(1.0f);
    if (Engine::UI::Button* button = unlockNextButton.Get()) button->GetGameObject()->SetActive(true);
}

// With the 0.2 seconds ChangeLevelCoroutine passes, MoveOn comes about 0.4 seconds after the fader
// is switched on.
Engine::Routine UnlockCustomize::LeaveLevel(float waitAfterFade) {
    if (TurnOff* fader = TurnOff::instance.Get()) fader->GetGameObject()->SetActive(true);
    co_await Engine::WaitSeconds(waitAfterFade);
    Show(whiteScreen, true);
    co_await Engine::WaitSeconds(0.2f);
    EndOfLevel::MoveOn(Mode());
}

Engine::Routine UnlockCustomize::ChangeLevelCoroutine() {
    // One entry other than DollHouse is enough for the fly-in. A range holding only DollHouse
    // entries, or none, goes straight to LeaveLevel.
    const bool flyIn = std::any_of(tempParamData.begin(), tempParamData.end(), [](const UnlockParamData& entry) {
        return entry.unlockType != CustomizeTypes::DollHouse;
    });
    if (flyIn) {
        if (Engine::UI::Image* image = unlockImageInPanel.Get()) image->GetGameObject()->SetActive(false);
        // The menu receives the index plus one, so range 0 is passed as 1. The flying picture is
        // the one Start gave to SetMovingSprite.
        if (UnlockMenu* menu = UnlockMenu::instance.Get()) menu->DoMenuTween(indexForUnlock + 1);
        // A fixed wait, not tied to the tween's end: a tween longer than 2.5 seconds would still
        // be running when the fade begins.
        co_await Engine::WaitSeconds(2.5f);
    }
    co_await LeaveLevel(0.2f);
}

// Leaves without a button press, about 1.85 seconds after the panel opens, with neither the fly-in
// nor the white screen.
Engine::Routine UnlockCustomize::AutoChangeLevel() {
    Show(unlockPanel, true);
    co_await Engine::WaitSeconds(1.5f);
    if (TurnOff* fader = TurnOff::instance.Get()) fader->GetGameObject()->SetActive(true);
    co_await Engine::WaitSeconds(0.35f);
    EndOfLevel::MoveOn(Mode());
}

// The name and sprite are taken by value because the routine uses them after a wait, when a
// caller's own string could be gone.
Engine::Routine UnlockCustomize::ShowingUnlockImage(std::string itemName, Engine::Ref<Engine::Sprite> itemSprite) {
    if (Engine::UI::Image* image = unlockImageInPanel.Get()) image->GetGameObject()->SetActive(false);
    co_await Engine::WaitEndOfFrame();
    SetUnlockImage(itemName, itemSprite.Get());
    if (Engine::UI::Image* image = unlockImageInPanel.Get()) image->GetGameObject()->SetActive(true);
    co_await Engine::WaitSeconds(1.0f);
}

}  // namespace Glimmora
