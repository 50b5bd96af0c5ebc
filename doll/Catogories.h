#pragma once
// The category bar of the outfit phase in the newer layout: one tab per clothing category of the level, in the
// level's order, with new-item badges. A pressed tab jumps the steps manager to that category's step; previous
// and next move between categories (next on the last one leaves the outfit phase); the selected tab keeps its
// look and stays in view.
//
// A tab carries a toggle and a TabAssociate; its child 2 is the new-item badge.
#include "core/LevelTemplate.h"
#include "doll/SelectionStrip.h"
#include "doll/MainSelection.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {
class Button;
class ScrollRect;
class ToggleGroup;
}  // namespace Engine::UI

namespace Glimmora {

class Catogories : public Engine::Component {
public:
    using GameObjectRef = Engine::Ref<Engine::GameObject>;

    /// The live bar.
    static inline Engine::Ref<Catogories> instance;

    MainSelection::Selections selections;
    MainSelection::CustomizeStepObjs customizeStepObjs;  // kept for the scene
    GameObjectRef groupParent;  // parent of all tabs
    Engine::Ref<Engine::RectTransform> _scrollTransform;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _contentTransform;
    Engine::Ref<Engine::RectTransform> minLeftPos;
    Engine::Ref<Engine::RectTransform> minRightPos;
    bool allowNewLayout = false;  // enabling selects the first tab, disabling resets the tab looks
    Engine::Ref<Engine::UI::Button> nextStepButton;
    Engine::Ref<Engine::UI::Button> previousStepButton;
    Engine::Ref<Engine::UI::ToggleGroup> toggleGroup;  // its object's children are the tabs
    std::vector<GameObjectRef> selectionSteps;  // the tabs of this level, in level order
    Engine::Ref<LevelTemplate> levelData;
    bool fantasyMode = false;
    bool isClothe = false;     // the pressed tab is "Top", "Dress" or "Bottom"
    bool setUnlock = false;    // the current level unlocks a set of customizations
    int32_t currentCustomizeIndex = 0;  // position of the current tab in selectionSteps
    bool firstTime = true;     // until the first enable has passed
    std::vector<Engine::Ref<Engine::Transform>> arrayTemp;  // the tab transforms, cached on first use

    int selectionStepsCount() const { return static_cast<int>(selectionSteps.size()); }

    /// Becomes the live bar; a second one removes itself.
    void Awake() override;
    /// Copies the fantasy flag, places the tabs and hides the bar until the outfit phase shows it.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Routine PopulateSelectionUI();
    /// Shows or hides the bar.
    void MainSelectionSetState(bool state);
    /// From the second enable on: back to the first tab and its step.
    void ChooseFirstElement();
    /// A tab was pressed: its step begins.
    void PressOnSelectionToggle(int32_t index);
    /// The previous (-1) and next (+1) buttons.
    void PreviousOrNextCustomize(int32_t increment);
    /// Every tab shows the look of whether it is the current one.
    void ResetIsOnTogglesInSelection();
    /// A step began: the running category's tab is switched on and scrolled into view.
    void NextStepChangeSelect();
    void FocusOnSelection(Engine::GameObject* focusItem);
    static Engine::Vector3 GetWidgetWorldPoint(const Engine::RectTransform& target) {
        return SelectionStrip::GetWidgetWorldPoint(target);
    }
    static Engine::Vector3 GetWorldPointInWidget(const Engine::RectTransform& target,
                                                 const Engine::Vector3& worldPoint) {
        return SelectionStrip::GetWorldPointInWidget(target, worldPoint);
    }
    void ToggleFantasyMode(bool isOn) { fantasyMode = isOn; }

private:
    Engine::Routine StartSequence();
    void SelectTab(int32_t index);
    /// `index` names a tab of this level; otherwise the line names the list and nothing changes.
    bool IsTabIndex(int32_t index, const char* operation) const;
    void SetPreviousInteractable(bool state);
};

}  // namespace Glimmora
