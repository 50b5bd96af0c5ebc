/*
 * Sets up a customization screen with item rows for tests, drives it and reads back what its cells
 * show. NewRun supplies a fresh runtime and empty data assets; a test then fills the authored
 * fields, and Build hands them to the managers it creates inside a scene load. A finished row
 * build is announced through populateUIDone, which raises builds, and UntilBuilt steps frames
 * until that count moves. The cell readers that take an index go through row, so they need Build
 * to have run first.
 */
#include "tests/doll/ItemRowFixture.h"

#include "doll/CellParts.h"
#include "doll/SelectorInfo.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/EventSystem.h"
#include "engine/Screen.h"
#include "engine/UIHorizontalLayoutGroup.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"
#include "scenes/SceneKit.h"

namespace Glimmora::Testing {

using Engine::GameObject;
using Engine::Vector2;
namespace Kit = Glimmora::Scenes;

namespace {

// A scroll view whose content object is three levels below it, as rows are found.
GameObject* RowView(const std::string& name, GameObject* panel, Vector2 position, Vector2 size) {
    // The nesting is view, Viewport, Content, Cells. The toggle group and the layout group sit on
    // the innermost object, the one that is to hold the cells, while the caller gets the outermost
    // one and finds the holder again through PopulateGroupUI::ContentOf.
    GameObject* view = Kit::Panel(name, panel, position, size);
    GameObject* viewport = Kit::FullPanel("Viewport", view);
    GameObject* content = Kit::FullPanel("Content", viewport);
    GameObject* cells = Kit::FullPanel("Cells", content);
    // With switching off allowed, the group accepts a state in which no cell is selected.
    cells->AddComponent<Engine::UI::ToggleGroup>()->allowSwitchOff = true;
    auto* line = cells->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    line->spacing = 10.0f;
    line->childAlignment = Engine::UI::LayoutGroup::Alignment::MiddleLeft;
    return view;
}

}  // namespace

// The first run is prepared here, so a test with a single case can fill level, items and the other
// fields without calling NewRun itself.
ItemRowTest::ItemRowTest() { NewRun(); }

// The data assets belong to the runtime, so they are created again after FreshRuntime has replaced
// it. The lock and price lists, balance and hairVideoPositions are not reset here: a table case
// that depends on them has to assign them again.
void ItemRowTest::NewRun() {
    FreshRuntime();
    level = runtime->CreateOwned<LevelTemplate>();
    items = runtime->CreateOwned<ItemList>();
    fantasyItems = runtime->CreateOwned<ItemList>();
    chosen.clear();
    builds = 0;
}

// Sprites are told apart by pointer, which is why a separate object is made for each position. The
// runtime owns them, so they have to be made after the NewRun of the case that uses them.
std::vector<Engine::Ref<Engine::Sprite>> ItemRowTest::Pictures(int count) {
    std::vector<Engine::Ref<Engine::Sprite>> made;
    for (int i = 0; i < count; ++i) made.emplace_back(runtime->CreateOwned<Engine::Sprite>());
    return made;
}

// Builds a new prefab on each call, so the item row and the colour row get separate templates. The
// child names and their nesting matter, because the CellParts lookups are given just the cell and
// have to find the parts below it.
GameObject* ItemRowTest::CellTemplate(bool selectorCells, bool animator) {
    GameObject* cell = GameObject::CreatePrefabWithTransform<Engine::RectTransform>("Cell");
    Kit::RectOf(cell)->SetSizeDelta({100.0f, 100.0f});
    auto* background = cell->AddComponent<Engine::UI::Image>();
    auto* toggle = cell->AddComponent<Engine::UI::Toggle>();
    toggle->targetGraphic = background;
    if (animator)
        cell->AddComponent<Engine::Animator>()->SetController(
            Engine::Resources::Load<Engine::AnimatorController>("Animations/ItemCell"));
    Engine::UI::Image* picture = Kit::Image("Picture", cell, {0.0f, 0.0f}, {80.0f, 80.0f});
    picture->raycastTarget = false;
    Engine::UI::Image* tick = Kit::Image("Checkmark", picture->GetGameObject(), {30.0f, -30.0f}, {20.0f, 20.0f});
    tick->raycastTarget = false;
    toggle->graphic = tick;
    GameObject* lock = Kit::Panel("Lock", cell, {0.0f, 0.0f}, {100.0f, 100.0f});
    GameObject* holder = Kit::Panel("CostHolder", lock, {0.0f, -30.0f}, {80.0f, 20.0f});
    Kit::Text("Cost", holder, {0.0f, 0.0f}, "", {80.0f, 20.0f});
    GameObject* marker = Kit::Panel("New", cell, {-40.0f, 40.0f}, {20.0f, 20.0f});
    // The marker starts hidden, so a cell that shows it must have had it switched on after
    // copying.
    marker->SetActive(false);
    if (selectorCells) {
        auto* info = cell->AddComponent<SelectorInfo>();
        info->theLock = lock;
        info->checkmark = tick;
        info->notification = marker;
        info->itemSprite = picture;
        // The text is looked up through the cell, so the Lock, CostHolder and Cost objects must
        // already be in place at this point.
        info->itemCost = CellParts::CostText(cell);
        GameObject* label = Kit::InactiveObject("RVLabel", cell);
        info->rvLabel = label;
        GameObject* badge = Kit::Panel("RVNotReady", cell, {0.0f, 0.0f}, {100.0f, 100.0f});
        info->_rvImage = badge->AddComponent<Engine::UI::Image>();
        info->_rvImage->raycastTarget = false;
        badge->SetActive(false);
        info->rvParticle = Kit::InactiveObject("RVSparkle", cell);
    }
    return cell;
}

// Everything is created inside the scene load callback, the managers and their data first and the
// row after them. The optional more callback runs last, when all fields of the screen are set but
// no frame has run yet, so a test can still adjust the scene there.
void ItemRowTest::Build(const RowSetup& s, const std::function<void()>& more) {
    // The setup and the callback are captured by copy, so the lambda does not depend on the
    // caller's temporaries, such as the default arguments.
    LoadScene("Customize", [this, s, more] {
        Engine::Screen::SetResolution(1080, 1920);
        game = GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto* data = GameObject::Create("DataContainer")->AddComponent<DataContainer>();
        data->_levelData = level;
        data->_itemSpriteData = items;
        data->_fantasySpriteData = fantasyItems;
        shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
        shop->itemLockedList = locked;
        shop->itemCostList = costs;
        shop->fantasyLockedList = fantasyLocked;
        shop->fantasyCostList = fantasyCosts;
        shop->balance = balance;
        ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
        ads->disableAds = s.disableAds;
        ads->regularCustomize.regularHairRVs = hairVideoPositions;
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvasObject = Kit::Canvas("Canvas");
        panel = Kit::Panel("Panel", canvasObject.Get(), {0.0f, -600.0f}, {1080.0f, 400.0f});
        GameObject* itemRow = RowView("ItemRow", panel.Get(), {0.0f, -60.0f}, {1040.0f, 120.0f});
        GameObject* colorRow = RowView("ColorRow", panel.Get(), {0.0f, 100.0f}, {1040.0f, 120.0f});

        // The marker first or last: whichever hears the builds first, a video cell stays unusable.
        auto addConverter = [&] {
            if (!s.withConverter) return;
            converter = panel->AddComponent<ConvertToRV>();
            converter->rvType = RVType::Hair;
            converter->groupParent = PopulateGroupUI::ContentOf(itemRow)->GetTransform();
            converter->populateScript = row;
        };
        // Component order on the panel decides who hears a build first, so the converter is added
        // either before PopulateGroupUI or, at the end, after the selector and its listeners.
        if (!s.converterLast) addConverter();
        auto* populate = panel->AddComponent<PopulateGroupUI>();
        populate->customizeTypeForThisGroup = s.kind;
        populate->allowFantasyMode = s.allowFantasyMode;
        populate->leftLeg = s.leftLeg;
        populate->leftArm = s.leftArm;
        populate->modelGroupSelector = itemRow;
        populate->modelGroupTogglePrefab = CellTemplate(s.selectorCells, s.cellAnimator);
        // Colour cells are made without SelectorInfo whatever the setup says.
        populate->colorGroupTogglePrefab = CellTemplate(false, s.cellAnimator);
        // The ColorRow view exists in either case; without this assignment the row is simply not
        // told about it.
        if (s.colorRow) populate->colorGroupSelector = colorRow;
        row = populate;
        // A converter added first was created before this row existed, so its link is filled in
        // now. One added last picks up row by itself in addConverter.
        if (converter) converter->populateScript = populate;
        // Both counters depend on this branch: without it chosen stays empty and builds stays 0,
        // so UntilBuilt runs through its whole frame limit.
        if (s.listenToRow) {
            auto* itemSelector = itemRow->AddComponent<Game::GroupSelector>();
            itemSelector->_parent = PopulateGroupUI::ContentOf(itemRow)->GetTransform();
            itemSelector->doButtonFeedback = s.doButtonFeedback;
            itemSelector->_onIndexChange.Add([this](int32_t position) { chosen.push_back(position); });
            selector = itemSelector;
            populate->populateUIDone.Add([this] { ++builds; });
        }
        if (s.converterLast) addConverter();
        if (more) more();
    });
    Frames(1);
}

// Waits for the next announcement, not for one that has already happened. With builds at 1 it
// steps until the count is 2 or maxFrames have run, then adds one frame, so the default takes at
// most 11 frames. Running out of frames is not reported; the test has to check builds or the
// cells.
void ItemRowTest::UntilBuilt(int maxFrames) {
    const int before = builds;
    for (int i = 0; i < maxFrames && builds == before; ++i) Frames(1);
    Frames(1);  // layout and hit-testing see the new cells
}

GameObject* ItemRowTest::ItemCell(int index) const { return CellParts::Child(row->modelGroupParent.Get(), index); }
GameObject* ItemRowTest::ColorCell(int index) const { return CellParts::Child(row->colorGroupParent.Get(), index); }

// A row that has no parent object for its cells counts as having 0 cells, so tests can compare the
// number without a null check.
int ItemRowTest::ItemCellCount() const {
    GameObject* parent = row->modelGroupParent.Get();
    return parent ? parent->GetTransform()->ChildCount() : 0;
}

int ItemRowTest::ColorCellCount() const {
    GameObject* parent = row->colorGroupParent.Get();
    return parent ? parent->GetTransform()->ChildCount() : 0;
}

// Null stands both for a cell without a picture part and for a picture without a sprite.
Engine::Sprite* ItemRowTest::PictureOf(GameObject* cell) {
    Engine::UI::Image* picture = CellParts::Picture(cell);
    return picture ? picture->sprite.Get() : nullptr;
}

// Looks at the lock's own active flag, so hiding the panel above it does not change the answer.
bool ItemRowTest::LockShown(GameObject* cell) {
    GameObject* lock = CellParts::Lock(cell);
    return lock && lock->ActiveSelf();
}

// Keeps three cases apart: "" for a cell that is not locked, "?" for a locked cell without a cost
// text, and otherwise the text itself. A locked cell priced at zero therefore reads "0" and not
// "".
std::string ItemRowTest::CostShown(GameObject* cell) {
    if (!LockShown(cell)) return "";
    Engine::UI::Text* cost = CellParts::CostText(cell);
    return cost ? cost->GetText() : "?";
}

void ItemRowTest::Tap(GameObject* cell) {
    // Click queues the input and returns the frame by which it has played out, so the loop steps
    // up to that frame. The extra frame afterwards gives the reactions to the tap time to run.
    const int64_t last = Driver().Click(*static_cast<Engine::RectTransform*>(cell->GetTransform()));
    while (runtime->frameCount < last) runtime->Step();
    Frames(1);
}

}  // namespace Glimmora::Testing
