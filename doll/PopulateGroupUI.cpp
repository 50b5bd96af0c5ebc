/*
 * Fills the item row of one customize kind, and its colour row where there is one, with a cell for
 * each picture. Start, OnEnable and the fantasy switch all go through RequestBuild, which starts a
 * coroutine: it clears the old cells, waits a frame, picks the lists, creates the cells and raises
 * populateUIDone a frame later. buildSerial lets a newer build replace one that is still waiting,
 * while buildPending remembers a request that has not been completed. Lock and cost are read from
 * the shop as cells are filled; a purchase afterwards changes its one cell through UnlockItemUI.
 */
#include "doll/PopulateGroupUI.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/StepsManager.h"
#include "doll/CellParts.h"
#include "doll/MainSelection.h"
#include "doll/ObjectText.h"
#include "doll/SelectorInfo.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Glimmora {

using Engine::GameObject;
using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;

// The pointers borrow from itemData or from kNoPictures and own nothing, so Build uses them up
// before it waits again.
struct PopulateGroupUI::Lists {
    const ItemList::Sprites* items = nullptr;
    const ItemList::Sprites* colors = nullptr;  // none for kinds without colours
    bool selectorCells = false;                 // filled through the cell's SelectorInfo when it has one
};

namespace {

using Sprites = ItemList::Sprites;

// One kind's lists. A kind missing from the table has no row.
struct KindLists {
    CustomizeTypes kind;
    // Pointers to members rather than to lists, so one entry serves both the regular and the
    // fantasy ItemList.
    Sprites ItemList::*items;
    // Null when the table gives the kind no colour row; ListsFor still adds one for Hair and Top
    // in fantasy mode.
    Sprites ItemList::*colors;
    bool selectorCells;
    bool fantasy;  // also built from the fantasy lists
};

// Legs and arms choose between their left and right lists by the row's setting; the table names the left one.
constexpr KindLists kKinds[] = {
    {CustomizeTypes::Skin, &ItemList::skinToneList, nullptr, false, true},
    {CustomizeTypes::Hair, &ItemList::hairList, nullptr, true, true},
    {CustomizeTypes::Face, &ItemList::faceList, nullptr, false, true},
    {CustomizeTypes::Jacket, &ItemList::jacketList, &ItemList::jacketColorList, false, true},
    {CustomizeTypes::Top, &ItemList::topList, nullptr, true, true},
    {CustomizeTypes::Bottom, &ItemList::bottomList, &ItemList::bottomColorList, false, true},
    {CustomizeTypes::TB_Belt, &ItemList::TB_beltList, nullptr, false, true},
    {CustomizeTypes::Dress, &ItemList::dressList, &ItemList::dressColorList, false, true},
    {CustomizeTypes::Dress_Belt, &ItemList::dress_beltList, nullptr, false, true},
    {CustomizeTypes::Shoe, &ItemList::shoeList, nullptr, true, true},
    {CustomizeTypes::Jewelry, &ItemList::jewelryList, nullptr, true, true},
    {CustomizeTypes::Accessory, &ItemList::accessoryList, nullptr, false, true},
    {CustomizeTypes::Legs, &ItemList::LeftlegsList, nullptr, false, true},
    {CustomizeTypes::Arms, &ItemList::LeftarmsList, nullptr, false, true},
    {CustomizeTypes::BodyPaint, &ItemList::bodyPaintList, nullptr, true, true},
    {CustomizeTypes::EyeShadow, &ItemList::eyeShadowList, nullptr, true, false},
    {CustomizeTypes::EyeLash, &ItemList::eyeLashList, nullptr, true, false},
    {CustomizeTypes::EyeBrow, &ItemList::eyeBrowList, nullptr, true, false},
    {CustomizeTypes::EyeBall, &ItemList::eyeballList, nullptr, true, false},
    {CustomizeTypes::LipPaint, &ItemList::lipPaintList, nullptr, true, false},
    // Dye colours are items of their kind: they sit in the item row and are asked about as models.
    {CustomizeTypes::HairDye, &ItemList::hairDyeColorList, nullptr, true, false},
    {CustomizeTypes::DollBox, &ItemList::dollBoxList, nullptr, false, true},
    {CustomizeTypes::FakeEyelash, &ItemList::fakeEyelashList, nullptr, true, false},
};

// Stands in for a list when there is no item data: FillRow then loops zero times and needs no null
// check.
const Sprites kNoPictures;

}  // namespace

void PopulateGroupUI::Awake() {
    if (!allowFantasyMode) return;
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Add(this, &PopulateGroupUI::ToggleFantasyMode);
}

void PopulateGroupUI::OnDestroy() {
    if (GameManager* game = GameManager::instance.Get())
        game->ToggleFantasyMode.Remove(this, &PopulateGroupUI::ToggleFantasyMode);
}

// The bar takes its fantasy flag in Awake, so it can be read here. A row that does not allow
// fantasy builds the regular set whatever the flag says.
void PopulateGroupUI::Start() {
    // A fantasy switch that came before the first frame already asked for its set.
    if (buildSerial > 0 || buildPending) return;
    const MainSelection* bar = MainSelection::instance.Get();
    const bool fantasy = bar && bar->fantasyMode && allowFantasyMode;
    if (DataContainer* data = DataContainer::instance.Get())
        itemData = fantasy ? data->_fantasySpriteData : data->_itemSpriteData;
    RequestBuild(fantasy);
}

// Takes up a request made while the row was hidden, or a build that had not finished. The
// HasStarted test leaves the first enabling to Start, which has yet to choose itemData.
void PopulateGroupUI::OnEnable() {
    if (buildPending && HasStarted()) RequestBuild(pendingFantasy);
}

void PopulateGroupUI::ToggleFantasyMode(bool isOn) {
    useFantasy = isOn;
    // The data is switched before the build is requested, because ListsFor reads itemData during
    // the build rather than receiving it as an argument.
    if (DataContainer* data = DataContainer::instance.Get())
        itemData = isOn ? data->_fantasySpriteData : data->_itemSpriteData;
    RequestBuild(isOn);
}

void PopulateGroupUI::RequestBuild(bool fantasy) {
    // Set before the coroutine starts, since Build clears the flag itself when it finds no row
    // content or finishes.
    buildPending = true;
    pendingFantasy = fantasy;
    // A hidden row cannot run a sequence; OnEnable asks again.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(fantasy ? PopulateFantasyGroups() : PopulateItemGroups());
}

// The cells' parent is the first child three levels below the scroll view.
GameObject* PopulateGroupUI::ContentOf(GameObject* scrollView) {
    return CellParts::Child(CellParts::Child(CellParts::Child(scrollView, 0), 0), 0);
}

// A parent that is already set is kept. The item row is required, and Build stops without it; the
// colour row is optional.
void PopulateGroupUI::FindGroupParents() {
    if (!modelGroupParent) modelGroupParent = ContentOf(modelGroupSelector.Get());
    if (!colorGroupParent && colorGroupSelector) colorGroupParent = ContentOf(colorGroupSelector.Get());
}

// Clears both rows and then waits a frame so that the destroyed cells are gone before new ones are
// added. Cells are found by child index later: with three old cells still present, item 0 would be
// child 3. The loop itself needs the children to keep their places while it runs.
Engine::Routine PopulateGroupUI::ResetItemGroups() {
    for (GameObject* parent : {modelGroupParent.Get(), colorGroupParent.Get()}) {
        if (!parent) continue;
        Engine::Transform* row = parent->GetTransform();
        for (int i = 0; i < row->ChildCount(); ++i) Engine::Destroy(row->GetChild(i)->GetGameObject());
    }
    co_await Engine::NextFrame();
}

Engine::Routine PopulateGroupUI::PopulateItemGroups() { return Build(false); }

Engine::Routine PopulateGroupUI::PopulateFantasyGroups() { return Build(true); }

PopulateGroupUI::Lists PopulateGroupUI::ListsFor(bool fantasy) const {
    const ItemList* data = itemData.Get();
    for (const KindLists& entry : kKinds) {
        // A kind without fantasy lists, such as EyeShadow, is passed over when fantasy is asked
        // for and ends in the exception below, as does a kind missing from the table.
        if (entry.kind != customizeTypeForThisGroup || (fantasy && !entry.fantasy)) continue;
        Sprites ItemList::*items = entry.items;
        if (entry.kind == CustomizeTypes::Legs && !leftLeg) items = &ItemList::RightlegsList;
        if (entry.kind == CustomizeTypes::Arms && !leftArm) items = &ItemList::RightarmsList;
        Sprites ItemList::*colors = entry.colors;
        // Hair and Top have a colour row in fantasy mode only, so their table entries name none.
        if (fantasy && entry.kind == CustomizeTypes::Hair) colors = &ItemList::hairColorList;
        if (fantasy && entry.kind == CustomizeTypes::Top) colors = &ItemList::topColorList;
        // Null colours mean that the kind has no colour row, while kNoPictures means a row with
        // nothing to show. Selector cells are used for the regular set only; fantasy cells are
        // filled by position.
        return Lists{data ? &(data->*items) : &kNoPictures,
                     colors ? (data ? &(data->*colors) : &kNoPictures) : nullptr,
                     entry.selectorCells && !fantasy};
    }
    throw std::invalid_argument("Invalid CustomizeType at " + GetName());
}

Engine::Routine PopulateGroupUI::Build(bool fantasy) {
    // Each build keeps its own number and compares it after each wait. If a fantasy switch starts
    // build 2 while build 1 waits, build 1 finds 1 != 2 and ends, so the row is not filled twice.
    // A new wait in this method needs the same check after it.
    const uint64_t serial = ++buildSerial;
    auto superseded = [this, serial] { return serial != buildSerial; };
    FindGroupParents();
    if (!modelGroupParent) {
        // A group marker whose row is not part of the scene yet: nothing to build.
        Engine::Log::Info("PopulateGroupUI: no item row content under " + GetName());
        // The request counts as settled, so enabling the row does not try again; a later fantasy
        // switch does.
        buildPending = false;
        co_return;
    }
    co_await ResetItemGroups();
    if (superseded()) co_return;
    // The level's start marks the steps it does not play before this point and removes them a few frames later:
    // the row of such a step waits instead of filling cells that would be destroyed unseen. Should its step be
    // placed after all, the row is filled once the removal is over.
    auto removedUnseen = [self = Engine::Ref<PopulateGroupUI>(this)] {
        const StepsManager* steps = StepsManager::instance.Get();
        const PopulateGroupUI* row = self.Get();
        // Gives false once the manager or the row is gone, so the wait cannot hang on an object
        // that no longer exists.
        return steps && row && steps->IsRemovedUnseen(*row->GetTransform());
    };
    if (removedUnseen()) {
        co_await Engine::WaitWhile(removedUnseen);
        if (superseded()) co_return;
    }
    if (!itemData) Engine::Log::Warning("PopulateGroupUI: no item pictures for " + GetName() + "; the row stays empty");
    const Lists lists = ListsFor(fantasy);
    FillRow(modelGroupParent.Get(), modelGroupTogglePrefab.Get(), *lists.items, ItemTypes::Model, lists.selectorCells,
            fantasy);
    // The colour row needs both a list and a parent; its cells are filled by position even for
    // selector kinds.
    if (lists.colors && colorGroupParent)
        FillRow(colorGroupParent.Get(), colorGroupTogglePrefab.Get(), *lists.colors, ItemTypes::Color, false, fantasy);
    co_await Engine::NextFrame();
    if (superseded()) co_return;
    // Cleared only now, so a build that stopped at one of the waits is still pending and OnEnable
    // can start it again.
    buildPending = false;
    if (!populateUIDone.HasHandlers()) {
        Engine::Log::Info("Nothing to invoke on " + ObjectText(GetGameObject()));
        co_return;
    }
    populateUIDone.Invoke();
}

void PopulateGroupUI::FillRow(GameObject* parent, GameObject* cellTemplate, const Sprites& pictures,
                              ItemTypes itemType, bool selectorCells, bool fantasy) {
    if (!cellTemplate) {
        Engine::Log::Warning(fmt::format("PopulateGroupUI: no {} cell template on {}", ToString(itemType), GetName()));
        return;
    }
    auto* group = parent->GetComponent<Engine::UI::ToggleGroup>();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Cells are added in picture order to an emptied parent, so child index and item index
        // agree. The shop queries and UnlockItemUI both rely on this.
        GameObject* cell = Engine::Instantiate(cellTemplate, parent->GetTransform());
        if (auto* toggle = cell->GetComponent<Engine::UI::Toggle>()) toggle->SetGroup(group);
        // A cell of a selector kind without a SelectorInfo is filled by position like a plain one, so every cell
        // keeps the position of the item it shows.
        FillCell(*cell, pictures[i].Get(), itemType, static_cast<int32_t>(i),
                 selectorCells && cell->GetComponent<SelectorInfo>(), fantasy);
    }
}

// The caller passes viaSelector as true only for a cell that has a SelectorInfo, because it is
// used below without a null check. Without a shop the cell is shown as unlocked.
void PopulateGroupUI::FillCell(GameObject& cell, Engine::Sprite* picture, ItemTypes itemType, int32_t index,
                               bool viaSelector, bool fantasy) {
    const CustomizeTypes kind = customizeTypeForThisGroup;
    bool locked = false;
    int32_t cost = 0;
    if (const ShopManager* shop = ShopManager::instance.Get()) {
        locked = fantasy ? shop->CheckFantasyLockedState(kind, itemType, index)
                         : shop->CheckLockedState(kind, itemType, index);
        // The price is asked for locked items only. An unlocked cell keeps the cost text of its
        // template, as the text is written under the same condition.
        if (locked) cost = fantasy ? shop->GetFantasyCost(kind, itemType, index) : shop->GetCost(kind, itemType, index);
    }
    const std::string costText = std::to_string(cost);
    if (viaSelector) {
        SelectorInfo* selector = cell.GetComponent<SelectorInfo>();
        if (Engine::UI::Image* image = selector->itemSprite.Get()) image->sprite = picture;
        selector->SetLockState(locked);
        if (Engine::UI::Text* text = selector->itemCost.Get(); text && locked) text->SetText(costText);
        return;
    }
    if (Engine::UI::Image* image = CellParts::Picture(&cell)) image->sprite = picture;
    if (GameObject* lock = CellParts::Lock(&cell)) lock->SetActive(locked);
    if (Engine::UI::Text* text = CellParts::CostText(&cell); text && locked) text->SetText(costText);
}

// Accepts models and colours only and throws for another item type. The index is the item's
// position: Color with index 2 means the third child of the colour row.
void PopulateGroupUI::UnlockItemUI(ItemTypes itemType, int32_t index) {
    if (itemType != ItemTypes::Model && itemType != ItemTypes::Color)
        throw std::invalid_argument("Invalid ItemType in Function UnlockItemUI at " + GetName());
    GameObject* row = (itemType == ItemTypes::Color ? colorGroupParent : modelGroupParent).Get();
    GameObject* cell = CellParts::Child(row, index);
    // A row that is not filled yet has no such cell. That is only logged, since the next build
    // reads the lock state from the shop again.
    if (!cell) {
        Engine::Log::Warning(fmt::format("UnlockItemUI: no cell {} in the {} row of {}", index, ToString(itemType),
                                         GetName()));
        return;
    }
    if (GameObject* lock = CellParts::Lock(cell)) lock->SetActive(false);
    if (Engine::UI::Image* checkmark = CellParts::Checkmark(cell)) checkmark->SetEnabled(true);
}

}  // namespace Glimmora
