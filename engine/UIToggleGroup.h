#pragma once
// Keeps at most one of its toggles on. Unless switching off is allowed, it also keeps one on: at start the
// first toggle is switched on when none is.
#include "engine/Component.h"

#include <vector>

namespace Engine::UI {

class Toggle;

class ToggleGroup : public Component {
public:
    /// Whether the group may have no toggle on.
    bool allowSwitchOff = false;

    void OnEnable() override;
    void Start() override;

    /// `toggle` came on: switches every other toggle of the group off (notifying them when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    /// The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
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
