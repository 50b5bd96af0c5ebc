/*
 * Routes clicks and code calls through Set, which lets an active group correct the new state
 * before the check mark and the event show it. Membership lasts while the toggle is enabled; the
 * group reference outlives it, so enabling joins again.
 */
#include "engine/UIToggle.h"

#include "engine/UIGraphic.h"
#include "engine/UIToggleGroup.h"

namespace Engine::UI {

ToggleGroup* Toggle::Group() const { return group.Get(); }

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) return;
    isOn = value;
    ToggleGroup* owner = group.Get();
    if (owner && owner->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // isOn is already written, so AnyTogglesOn sees the result: the last toggle, switched off,
        // finds none on and goes back on. Others switched off from here still see this one on and
        // stay off.
        if (isOn || (!owner->AnyTogglesOn() && !owner->allowSwitchOff)) {
            isOn = true;
            owner->NotifyToggleOn(this, notify);
        }
    }
    ShowCheckmark();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup) { JoinGroup(newGroup, true); }

void Toggle::JoinGroup(ToggleGroup* newGroup, bool remember) {
    if (ToggleGroup* old = group.Get()) old->UnregisterToggle(this);
    if (remember) group = newGroup;
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (isOn) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::ShowCheckmark() {
    if (Graphic* mark = graphic.Get()) mark->SetRendererAlpha(isOn ? 1.0f : 0.0f);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group.Get(), false);
    ShowCheckmark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = group.Get()) owner->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() { ShowCheckmark(); }

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

}  // namespace Engine::UI
