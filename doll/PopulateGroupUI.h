#pragma once
// Builds the row of item cells for one kind of item: one cell per picture of the kind's list, copied from a cell
// template into the row's content object, each with the shop's lock and cost, and a second row for the kind's
// colours where it has them. A cell's position in its row is the item's index in the kind's list; the rest of
// the game addresses items by that index. The row is rebuilt on every fantasy switch, one build at a time: a new
// build cancels the one under way. A build asked for while the row is hidden runs when it is shown again; one on a
// step the level's start is about to remove unseen waits for the removal (and so dies with the step).
//
// Cell layout, fixed by position (templates with a SelectorInfo keep it too):
//   child 0  the item picture (an image); its child 0 is the checkmark image
//   child 1  the lock holder; its child 0's child 0 is the cost text
//   child 2  the new-item marker
#include "core/DataEnums.h"
#include "core/ItemList.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <cstdint>

namespace Engine {
class Sprite;
}

namespace Glimmora {

class PopulateGroupUI : public Engine::Component {
public:
    using CustomizeTypes = DataEnums::CustomizeTypes;
    using ItemTypes = DataEnums::ItemTypes;

    CustomizeTypes customizeTypeForThisGroup = CustomizeTypes::Hair;
    Engine::Ref<Engine::GameObject> modelGroupTogglePrefab;  // cell template of the item row
    Engine::Ref<Engine::GameObject> colorGroupTogglePrefab;  // cell template of the colour row
    Engine::Ref<Engine::GameObject> modelGroupSelector;      // the item row's scroll view
    Engine::Ref<Engine::GameObject> colorGroupSelector;      // the colour row's scroll view; none without colours
    /// Raised when a build is complete, one frame after its cells were made.
    Engine::Event<> populateUIDone;
    bool leftArm = false;          // Arms: the left-arm list, else the right-arm one
    bool leftLeg = false;          // Legs: the left-leg list, else the right-leg one
    bool allowFantasyMode = false;  // the row follows the fantasy switch
    Engine::Ref<ItemList> itemData;               // the picture lists in use
    Engine::Ref<Engine::GameObject> modelGroupParent;  // content object of the item row: the cells' parent
    Engine::Ref<Engine::GameObject> colorGroupParent;  // content object of the colour row
    bool useFantasy = false;  // the last value received from the fantasy switch

    bool FantasyState() const { return useFantasy; }

    /// Listens to the game's fantasy switch (when allowed).
    void Awake() override;
    void OnDestroy() override;
    /// Builds the row from the set the level starts with.
    void Start() override;
    /// Runs a build that was asked for, or cut short, while the row was hidden.
    void OnEnable() override;

    /// The fantasy switch: takes the fantasy or the normal pictures and rebuilds the row.
    void ToggleFantasyMode(bool isOn);
    /// Destroys every cell of both rows, then gives up control for a frame so they are gone before new ones come.
    Engine::Routine ResetItemGroups();
    /// Builds the rows from the normal lists, with the normal locks and prices.
    Engine::Routine PopulateItemGroups();
    /// Builds the rows from the fantasy lists, with the fantasy locks and prices; every cell filled by position.
    Engine::Routine PopulateFantasyGroups();
    /// Shows the cell at `index` of the item row (Model) or the colour row (Color) as unlocked and chosen.
    /// Raises "Invalid ItemType in Function UnlockItemUI at " and the row's name for any other item type.
    void UnlockItemUI(ItemTypes itemType, int32_t index);

    /// The content object three levels below a row's scroll view (first child each time), or null.
    static Engine::GameObject* ContentOf(Engine::GameObject* scrollView);

private:
    struct Lists;
    Lists ListsFor(bool fantasy) const;
    void FindGroupParents();
    /// Asks for a build of the normal or fantasy set: now when the row is shown, else when it is shown again.
    void RequestBuild(bool fantasy);
    Engine::Routine Build(bool fantasy);
    void FillRow(Engine::GameObject* parent, Engine::GameObject* cellTemplate,
                 const ItemList::Sprites& pictures, ItemTypes itemType, bool selectorCells, bool fantasy);
    void FillCell(Engine::GameObject& cell, Engine::Sprite* picture, ItemTypes itemType, int32_t index,
                  bool viaSelector, bool fantasy);

    uint64_t buildSerial = 0;    // each build takes the next number; an older build stops at its next wait
    bool buildPending = false;   // a build was asked for and has not completed
    bool pendingFantasy = false;  // which set that build shows
};

}  // namespace Glimmora
