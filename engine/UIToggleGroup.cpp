/*
 * Tracks the enabled toggles in the order they joined and corrects their states through their own
 * setters. Those setters call back into the group, which is why each change relies on what
 * AnyTogglesOn reports at that moment.
 */
#include "engine/UIToggleGroup.h"

#include "engine/UIToggle.h"

#include <algorithm>

namespace Engine::UI {

// Returns a separate list, so a listener that enables or disables a toggle can change the
// membership while a caller loops.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& ref : toggles)
        if (Toggle* toggle = ref.Get(); toggle && !toggle->IsMarkedForDestroy()) members.push_back(toggle);
    return members;
}

void ToggleGroup::OnEnable() { EnsureValidState(); }

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    std::erase_if(toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles.begin(), toggles.end(), Ref<Toggle>(toggle)) == toggles.end()) toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* other : Members()) {
        if (other == toggle) continue;
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* toggle : Members())
        if (toggle->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Members())
        if (toggle->IsOn()) on.push_back(toggle);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool saved = allowSwitchOff;
    // Otherwise Toggle::Set would switch the last toggle straight back on, as it would find none
    // on and switching off not allowed.
    allowSwitchOff = true;
    for (Toggle* toggle : Members()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = saved;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> members = Members();
    if (!allowSwitchOff && !AnyTogglesOn() && !members.empty()) {
        members.front()->SetIsOn(true);
        NotifyToggleOn(members.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        // The earliest joined wins: with the first and third on, the third goes off, and
        // Toggle::Set leaves it off because the first is still on.
        for (Toggle* toggle : on)
            if (toggle != first) toggle->SetIsOn(false);
    }
}

}  // namespace Engine::UI
