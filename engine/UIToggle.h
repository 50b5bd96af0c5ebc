#pragma once
// An on/off switch. A click flips it; in a group, switching one on switches the others off, and a group that
// does not allow switching off keeps its last toggle on (a click on it reports "on" again, as players see it).
#include "engine/Event.h"
#include "engine/UISelectable.h"

namespace Engine::UI {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    /// The check mark: shown (renderer alpha 1) while on, hidden while off. Its enabled flag is left alone.
    Ref<Graphic> graphic;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    /// Raised with the new state whenever it is set with notification.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// Sets the state and raises onValueChanged when it changed.
    void SetIsOn(bool value);
    /// Sets the state without raising onValueChanged (other toggles of the group are still switched off quietly).
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* Group() const;
    /// Joins `newGroup` (or none); a toggle that is on switches the group's others off.
    void SetGroup(ToggleGroup* newGroup);

    // Lifecycle and handlers: an enabled toggle belongs to its group; a click flips it.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool value, bool notify);
    void JoinGroup(ToggleGroup* newGroup, bool remember);
    void ShowCheckmark();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

}  // namespace Engine::UI
