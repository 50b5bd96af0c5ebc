/*
 * Builds the customization tab bar from the level's list of steps, then keeps it in line with the
 * running step. StartSequence joins the game's events, waits for the tabs to be built, raises
 * PopulateDone and hides the bar. From then on each onNextStep event runs NextStepChangeSelect,
 * which restyles the tabs and, on the last one, sets the StepsManager flag that
 * MainSelectionSetState reads to choose the tick button.
 */
#include "doll/MainSelection.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/ObjectText.h"
#include "doll/SelectionStrip.h"
#include "doll/TabAssociate.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIScrollRect.h"
#include "engine/UIToggle.h"
#include "shop/ShopManager.h"

#include <stdexcept>

namespace Glimmora {

using CustomizeTypes = DataEnums::CustomizeTypes;
using Engine::GameObject;

// Gives null both for a kind without a tab and for a tab left unset, so callers check the result.
GameObject* MainSelection::Selections::For(CustomizeTypes kind) const {
    switch (kind) {
        case CustomizeTypes::Hair: return hairSelect.Get();
        case CustomizeTypes::Face: return faceSelect.Get();
        case CustomizeTypes::Dress: return dressSelect.Get();
        case CustomizeTypes::Top: return topSelect.Get();
        case CustomizeTypes::Bottom: return bottomSelect.Get();
        case CustomizeTypes::TB_Belt: return tb_beltSelect.Get();
        case CustomizeTypes::Dress_Belt: return dress_beltSelect.Get();
        case CustomizeTypes::Shoe: return shoeSelect.Get();
        case CustomizeTypes::Jewelry: return jewelrySelect.Get();
        case CustomizeTypes::Accessory: return accessorySelect.Get();
        default: return nullptr;
    }
}

void MainSelection::Awake() {
    if (instance && instance.Get() != this) {
        // A second bar removes itself before it touches `instance`; the first one stays
        // registered.
        Engine::Destroy(this);
        return;
    }
    instance = this;
    if (DataContainer* data = DataContainer::instance.Get())
        if (const LevelTemplate* level = data->_levelData.Get()) fantasyMode = level->fantasyCustomize;
}

void MainSelection::Start() { StartCoroutine(StartSequence()); }

void MainSelection::OnDestroy() {
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Remove(this, &MainSelection::ToggleFantasyMode);
    if (StepsManager* steps = StepsManager::instance.Get())
        steps->onNextStep.Remove(this, &MainSelection::NextStepChangeSelect);
    // Only the registered bar clears the pointer, so a duplicate's end leaves the real one in
    // place.
    if (instance.Get() == this) instance = nullptr;
}

Engine::Routine MainSelection::StartSequence() {
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Add(this, &MainSelection::ToggleFantasyMode);
    if (StepsManager* steps = StepsManager::instance.Get())
        steps->onNextStep.Add(this, &MainSelection::NextStepChangeSelect);
    if (DataContainer* data = DataContainer::instance.Get()) levelData = data->_levelData;
    co_await PopulateSelectionUI();
    // Raised only after the build has been awaited, because selectors without a row attach their
    // toggle listeners on this event and need the tabs in place.
    PopulateDone.Invoke();
    MainSelectionSetState(false);
}

// A missing level template or a kind outside the accepted ones throws; a missing tab object is
// only logged and skipped.
Engine::Routine MainSelection::PopulateSelectionUI() {
    const LevelTemplate* level = levelData.Get();
    if (!level) throw std::runtime_error("MainSelection: no level template on " + GetName());
    GameManager* game = GameManager::instance.Get();
    ShopManager* shop = ShopManager::instance.Get();
    for (size_t i = 0; i < level->customizeSteps.size(); ++i) {
        const CustomizeTypes kind = level->customizeSteps[i];
        if (kind == CustomizeTypes::Face) continue;  // takes its position, shows no tab
        // Narrower than Selections::For: Dress, for example, has an entry there but is refused
        // here.
        if (kind != CustomizeTypes::Hair && kind != CustomizeTypes::Top && kind != CustomizeTypes::Dress_Belt &&
            kind != CustomizeTypes::Shoe && kind != CustomizeTypes::Jewelry)
            throw std::invalid_argument("Invalid CustomizeStep at PopulateSelectionUI on " +
                                        GetGameObject()->GetName());
        GameObject* tab = selections.For(kind);
        if (!tab) {
            Engine::Log::Warning("MainSelection: no tab for " + ToString(kind) + " on " + GetName());
            continue;
        }
        // The position is the one in the level's list, with Face counted: Hair, Face, Top places
        // tabs at 0 and 2. Code that walks `selectionSteps` must therefore accept empty entries.
        SelectionStrip::PlaceTab(*tab, static_cast<int>(i), selectionSteps);
        if (i == 0)
            if (auto* toggle = tab->GetComponent<Engine::UI::Toggle>()) toggle->SetIsOn(true);
        GameObject* badge = SelectionStrip::Badge(tab);
        // The badge has two independent sources: an item unlocked in the game for this kind, and
        // the shop's own flag below.
        if (game && game->unlockedAnItem && game->customizeTypeUnlocked == kind && badge) {
            badge->SetActive(true);
            if (kind == CustomizeTypes::Jewelry) Engine::Log::Info("Running + " + ObjectText(badge));
        }
        // Taken as a pointer so that the flag can be cleared once it is used; it is cleared even
        // if the tab has no badge.
        if (bool* isNew = shop ? SelectionStrip::NewItemFlag(*shop, kind) : nullptr; isNew && *isNew) {
            if (badge) badge->SetActive(true);
            *isNew = false;
        }
    }
    SelectionStrip::RemoveHiddenTabs(groupParent.Get());
    // PopulateDone is raised a frame after the hidden tabs are removed, not in the same one.
    co_await Engine::NextFrame();
}

// Shows or hides the bar and chooses the tick button in either case. Without a StepsManager the
// first part is assumed.
void MainSelection::MainSelectionSetState(bool state) {
    GetGameObject()->SetActive(state);
    const StepsManager* steps = StepsManager::instance.Get();
    const bool secondPart = steps && steps->canGoSecondPart;
    if (GameObject* first = tickButtonForFirst.Get()) first->SetActive(!secondPart);
    if (GameObject* second = tickButtonForSecond.Get()) second->SetActive(secondPart);
    if (!secondPart)
        if (Engine::Transform* firstChild = GetTransform()->GetChild(0)) firstChild->GetGameObject()->SetActive(false);
}

// Goes by which step objects are active, so the new step has to be switched on before the event
// arrives. The loop does not stop at a match: were two associated steps active, the later tab
// would decide the button sprites and the focus.
void MainSelection::NextStepChangeSelect() {
    StepsManager* steps = StepsManager::instance.Get();
    const int count = selectionStepsCount();
    for (int i = 0; i < count; ++i) {
        GameObject* tab = selectionSteps[static_cast<size_t>(i)].Get();
        if (!tab) continue;
        auto* toggle = tab->GetComponent<Engine::UI::Toggle>();
        auto* look = tab->GetComponent<TabAssociate>();
        // Sprites are swapped only when the toggle's target graphic is an Image; with another kind
        // of graphic the tab keeps its look.
        auto* image = toggle ? dynamic_cast<Engine::UI::Image*>(toggle->targetGraphic.Get()) : nullptr;
        const GameObject* step = look ? look->stepAssociated.Get() : nullptr;
        // A tab with no associated step gets the disabled sprite as well.
        if (!step || !step->ActiveSelf()) {
            if (image && toggle) image->sprite = toggle->spriteState.disabledSprite;
            continue;
        }
        // The tab of the running step.
        if (toggle) toggle->SetIsOn(true);
        if (image && toggle) image->sprite = toggle->spriteState.pressedSprite;
        // With three entries, position 2 is the last and shows the finish sprite; positions 0 and
        // 1 show the next sprite.
        const bool last = i == count - 1;
        if (Engine::UI::Image* next = nextButtonImage.Get())
            next->sprite = last ? finishButtonSprite : nextButtonSprite;
        // Set on reaching the last tab, so the next MainSelectionSetState call shows the second
        // tick button.
        if (last && steps) steps->canGoSecondPart = true;
        FocusOnSelection(tab);
        // There is nothing before the first tab to go back to.
        if (Engine::UI::Button* previous = prevButton.Get()) previous->SetInteractable(i != 0);
        // Reaching the tab counts as having seen the new item, so the badge goes and the game's
        // unlocked state is cleared with it; a tab without a visible badge leaves that state
        // alone.
        if (GameObject* badge = SelectionStrip::Badge(tab); badge && badge->ActiveSelf()) {
            badge->SetActive(false);
            if (GameManager* game = GameManager::instance.Get()) game->ClearUnlockedState();
        }
    }
}

void MainSelection::FocusOnSelection(GameObject* focusItem) { SelectionStrip::FocusOn(*this, focusItem); }

}  // namespace Glimmora
