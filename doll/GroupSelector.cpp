/*
 * Turns toggle changes into positions. Start decides whose build to wait for, each build ends in
 * AddCustomListenerToToggles, and the listeners attached there lead to OnClick, which plays the
 * feedback and raises `_onIndexChange`. The two private flags remember which event was joined, so
 * that OnDestroy leaves the same one.
 */
#include "doll/GroupSelector.h"

#include "doll/CellParts.h"
#include "doll/DollAnim.h"
#include "doll/MainSelection.h"
#include "doll/ObjectText.h"
#include "doll/PopulateGroupUI.h"
#include "doll/SelectorInfo.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIImage.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"

namespace Glimmora::Game {

using Engine::GameObject;

// Picks one source: a standalone group attaches its listeners at once, otherwise a row on the
// parent comes first, then a row on this object, and the tab bar only when there is neither. With
// none of them nothing is attached.
void GroupSelector::Start() {
    if (standalone) {
        if (noDefaultToggle) {
            if (auto* group = _parent ? _parent->GetGameObject()->GetComponent<Engine::UI::ToggleGroup>() : nullptr) {
                // The group may be empty only until the first tap; OnClick forbids it again.
                group->allowSwitchOff = true;
                group->SetAllTogglesOff(true);
            }
        }
        AddCustomListenerToToggles();
        return;
    }
    GameObject* parent = GetTransform()->Parent() ? GetTransform()->Parent()->GetGameObject() : nullptr;
    scriptRef = parent ? parent->GetComponent<PopulateGroupUI>() : nullptr;
    if (!scriptRef) scriptRef = GetComponent<PopulateGroupUI>();
    if (PopulateGroupUI* row = scriptRef.Get()) {
        row->populateUIDone.Add(this, &GroupSelector::AddCustomListenerToToggles);
        listensToRow = true;
    } else if (MainSelection* bar = MainSelection::instance.Get()) {
        bar->PopulateDone.Add(this, &GroupSelector::AddCustomListenerToToggles);
        listensToBar = true;
    }
}

void GroupSelector::OnDestroy() {
    if (listensToRow)
        if (PopulateGroupUI* row = scriptRef.Get())
            row->populateUIDone.Remove(this, &GroupSelector::AddCustomListenerToToggles);
    if (listensToBar)
        if (MainSelection* bar = MainSelection::instance.Get())
            bar->PopulateDone.Remove(this, &GroupSelector::AddCustomListenerToToggles);
}

void GroupSelector::AddCustomListenerToToggles() {
    const std::vector<Engine::UI::Toggle*> toggles = GetGameObject()->GetComponentsInChildren<Engine::UI::Toggle>();
    for (Engine::UI::Toggle* toggle : toggles) {
        // Whichever of this selector and the rewarded-video marker hears the build first, a video cell stays
        // unusable until a video can be shown.
        const SelectorInfo* selector = toggle->GetGameObject()->GetComponent<SelectorInfo>();
        // A cell without SelectorInfo counts as not waiting for a video and becomes usable.
        if (!selector || !selector->WaitsForVideo()) toggle->SetInteractable(true);
        // The listener keeps a reference it resolves at the time of the change, so a cell that is
        // gone arrives in OnClick as null and is ignored.
        Engine::Ref<Engine::Transform> cell(toggle->GetTransform());
        toggle->onValueChanged.Add(this, [this, cell](bool isOn) { OnClick(cell.Get(), isOn); });
    }
    // Not raised for a row without toggles, so a listener must not count on hearing it after every
    // build.
    if (!toggles.empty()) addListenerDone.Invoke();
}

// Switching from one cell to another reports both changes; the one switched off is dropped here,
// so a move raises a single position.
void GroupSelector::OnClick(Engine::Transform* selector, bool isOn) {
    if (!isOn || !selector) return;
    GameObject* cell = selector->GetGameObject();
    // The position is the cell's place among its siblings, from zero: the third child gives 2.
    // Reordering the cells or putting other objects between them changes what listeners receive.
    const int position = selector->GetSiblingIndex();

    GameObject* lock = nullptr;
    Engine::UI::Image* checkmark = nullptr;
    GameObject* marker = nullptr;
    if (const SelectorInfo* info = cell->GetComponent<SelectorInfo>()) {
        lock = info->theLock.Get();
        checkmark = info->checkmark.Get();
        marker = info->notification.Get();
    } else {
        lock = CellParts::Lock(cell);
        checkmark = CellParts::Checkmark(cell);
        marker = CellParts::NewMarker(cell);
    }
    // A locked item never shows as chosen; the unlock shows its checkmark again.
    if (lock && lock->ActiveSelf() && checkmark) checkmark->SetEnabled(false);
    if (marker && marker->ActiveSelf()) marker->SetActive(false);
    if (!disableTapEffect) {
        if (DollAnim* doll = DollAnim::instance.Get()) {
            if (doWiggleHair) {
                doll->DoWiggleHair();
            } else {
                doll->DoWiggle();
            }
        }
    }
    if (doButtonFeedback) {
        buttonAnim = cell->GetComponent<Engine::Animator>();
        if (Engine::Animator* animator = buttonAnim.Get()) {
            animator->SetTrigger("Pressed");
        } else {
            Engine::Log::Error("Missing Animator Component in " + ObjectText(cell) + " in " +
                               ObjectText(GetGameObject()));
        }
    }
    // From the first choice on, one cell of the row stays chosen.
    if (Engine::Transform* parent = _parent.Get())
        if (auto* group = parent->GetGameObject()->GetComponent<Engine::UI::ToggleGroup>())
            group->allowSwitchOff = false;
    // Raised last, after the feedback and the group's change. A locked cell gets here too, so
    // listeners have to tell locked from unlocked themselves.
    _onIndexChange.Invoke(position);
}

}  // namespace Glimmora::Game
