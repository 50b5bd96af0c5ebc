#pragma once
// Keeps at most one of its toggles on. Unless switching off is allowed, it also keeps one on: at start the
// first toggle is switched on when none is.
#include "engine/Component.h"

#include <vector>

namespace Engine::UI {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    /// A copy starts with no members: its toggles join it when they are enabled.
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

    /// Whether the group may have no toggle on.
    bool allowSwitchOff = false;

    // Lifecycle: both keep the rule (toggles join in their own OnEnable, so Start sees them all).
    void OnEnable() override;
    void Start() override;

    /// `toggle` came on: switches every other toggle of the group off (notifying them when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    /// Membership, kept by the toggles themselves (Toggle::SetGroup, enable and disable).
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Some member is on.
    bool AnyTogglesOn() const;
    /// The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    /// The first member that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    /// Switches every toggle off, whatever allowSwitchOff says.
    void SetAllTogglesOff(bool sendCallback = true);
    /// Keeps the rule: one on unless switching off is allowed, never more than one.
    void EnsureValidState();

private:
    std::vector<Toggle*> Members() const;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine::UI
