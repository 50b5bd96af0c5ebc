#pragma once
// The bar of category tabs above the item rows during the customization: one tab per customize step of the
// level, in the level's order, with previous and next buttons. It follows the steps manager as the customize steps
// come and go (it never starts a step itself): it marks the tab of the running step, scrolls the strip so that
// tab is in view, gives the next button its finish look on the last category, and hides a tab's new-item badge
// once the category has been seen. It also holds the level's fantasy flag, which the rows, tabs and customize
// steps copy when they start.
//
// A tab carries a toggle whose target graphic is an image, a TabAssociate naming its step, and at least three
// children; child 2 is the new-item badge.
#include "core/LevelTemplate.h"
#include "doll/SelectionStrip.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

#include <vector>

namespace Engine::UI {
class Button;
class Image;
class ScrollRect;
}  // namespace Engine::UI

namespace Glimmora {

class MainSelection : public Engine::Component {
public:
    using GameObjectRef = Engine::Ref<Engine::GameObject>;

    /// The tab of each category.
    struct Selections {
        GameObjectRef hairSelect, faceSelect, dressSelect, topSelect, bottomSelect, tb_beltSelect, dress_beltSelect,
            shoeSelect, jewelrySelect, accessorySelect;

        /// The tab of a category; null for the kinds without one.
        Engine::GameObject* For(DataEnums::CustomizeTypes kind) const;
    };
    /// The step object of each category (kept for the scene; nothing reads them).
    struct CustomizeStepObjs {
        GameObjectRef hairStep, faceStep, dressStep, topStep, bottomStep, TB_beltStep, dress_beltStep, shoeStep,
            jewelryStep, accessoryStep;
    };

    /// The live bar.
    static inline Engine::Ref<MainSelection> instance;

    Selections selections;
    CustomizeStepObjs customizeStepObjs;
    GameObjectRef groupParent;  // parent of all tab objects
    Engine::Ref<Engine::UI::Button> prevButton;
    Engine::Ref<Engine::UI::Image> nextButtonImage;
    Engine::Ref<Engine::Sprite> nextButtonSprite;    // while more categories follow
    Engine::Ref<Engine::Sprite> finishButtonSprite;  // on the last category
    Engine::Ref<Engine::RectTransform> _scrollTransform;   // the bar's visible window
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;       // the horizontal scroller of the strip
    Engine::Ref<Engine::RectTransform> _contentTransform;  // the strip that holds the tabs
    Engine::Ref<Engine::RectTransform> minLeftPos;   // a focused tab stands right of this
    Engine::Ref<Engine::RectTransform> minRightPos;  // and left of this
    GameObjectRef fantasyButton;  // kept for the scene
    GameObjectRef tickButtonForFirst;   // the confirm button of the level's first pass through the categories
    GameObjectRef tickButtonForSecond;  // the confirm button once every category has been seen
    std::vector<GameObjectRef> selectionSteps;  // the tabs in use, in the level's customize order
    Engine::Ref<LevelTemplate> levelData;
    bool fantasyMode = false;  // the level customizes with fantasy items
    /// Raised once the tabs are built.
    Engine::Event<> PopulateDone;

    int selectionStepsCount() const { return static_cast<int>(selectionSteps.size()); }

    /// Becomes the live bar (a second one removes itself) and takes the level's fantasy flag, so that the rows and
    /// steps starting in the same frame read it.
    void Awake() override;
    /// Follows the fantasy switch and the steps manager, builds the tabs, tells the group selectors, hides itself.
    void Start() override;
    void OnDestroy() override;

    /// Places one tab per customize step of the template and removes the others; awaitable.
    Engine::Routine PopulateSelectionUI();
    /// Shows or hides the bar, and the confirm button of the pass the level is in.
    void MainSelectionSetState(bool state);
    /// A step began: the running category's tab is marked and scrolled into view.
    void NextStepChangeSelect();
    /// Scrolls the strip so that `focusItem` stands inside the limits.
    void FocusOnSelection(Engine::GameObject* focusItem);
    /// The world position of the centre of `target`.
    static Engine::Vector3 GetWidgetWorldPoint(const Engine::RectTransform& target) {
        return SelectionStrip::GetWidgetWorldPoint(target);
    }
    /// `worldPoint` in `target`'s local space.
    static Engine::Vector3 GetWorldPointInWidget(const Engine::RectTransform& target,
                                                 const Engine::Vector3& worldPoint) {
        return SelectionStrip::GetWorldPointInWidget(target, worldPoint);
    }
    /// The tab toggles are bound here; the steps manager's own buttons move between categories.
    void PressOnSelectionToggle(int index) { (void)index; }
    void ToggleFantasyMode(bool isOn) { fantasyMode = isOn; }

private:
    Engine::Routine StartSequence();
};

}  // namespace Glimmora
