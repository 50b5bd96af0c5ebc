/*
 * Builds the on-screen controls for dressing the doll and wires them to the level's steps. Small
 * helpers make pictures, cells, scroll strips and tabs; BuildCategory assembles one category's
 * rows, hints and client wish from them, and two bars share BuildTabStrip for their tabs.
 * BuildCustomizeUI runs them in a fixed order: category panels first, then the bars, which add
 * tabs and sparkles to the same records, and last the copy of those records into the steps.
 * Choices travel from a row's selector to its step, while bar buttons go through the steps manager
 * or the category menu. BindCustomizeModels separately hands the doll's models and materials to
 * the steps.
 */
#include "scenes/CustomizeUI.h"

#include "core/RVType.h"
#include "core/StepLoader.h"
#include "core/Step.h"
#include "core/StepsManager.h"
#include "doll/Catogories.h"
#include "doll/CellParts.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/GroupSelector.h"
#include "doll/MainSelection.h"
#include "doll/PopulateGroupUI.h"
#include "doll/SelectorInfo.h"
#include "doll/TabAssociate.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIContentSizeFitter.h"
#include "engine/UIHorizontalLayoutGroup.h"
#include "engine/UIImage.h"
#include "engine/UIMask.h"
#include "engine/UIScrollRect.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"
#include "scenes/SceneKit.h"
#include "services/ConvertToRV.h"
#include "services/ToggleSFX.h"
#include "scenes/DollBuilder.h"

#include <functional>
#include <string>

namespace Glimmora::Scenes {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using CustomizeTypes = DataEnums::CustomizeTypes;

namespace {

// Cell sizes are tied to the row heights in BuildCategory: a 200 cell in the 232 high item row
// leaves 16 above and below, and a 100 cell in the 116 high colour row leaves 8. Change them
// together.
constexpr Vector2 kItemCellSize{200.0f, 200.0f};
constexpr Vector2 kColorCellSize{100.0f, 100.0f};
constexpr Vector2 kBarTabSize{160.0f, 120.0f};
constexpr Vector2 kMenuTabSize{200.0f, 200.0f};
constexpr float kCellSpacing = 16.0f;

const Color kCellColor{1.0f, 0.96f, 0.98f, 1.0f};
const Color kLockColor{0.15f, 0.1f, 0.2f, 0.55f};
const Color kCostColor{1.0f, 0.82f, 0.3f, 1.0f};
const Color kTickColor{0.3f, 0.8f, 0.4f, 1.0f};
const Color kBadgeColor{0.95f, 0.2f, 0.3f, 1.0f};
const Color kVideoColor{0.55f, 0.3f, 0.9f, 1.0f};
const Color kRowColor{1.0f, 1.0f, 1.0f, 0.35f};

// Takes a bare name and adds the folder, so "Cell" loads "Sprites/UI/Cell". ItemSprite below
// expects the whole path instead, as kTabs stores it.
Engine::Sprite* UISprite(const char* name) {
    return Engine::Resources::Load<Engine::Sprite>(std::string("Sprites/UI/") + name);
}

Engine::Sprite* ItemSprite(const std::string& path) { return Engine::Resources::Load<Engine::Sprite>(path); }

Engine::UI::Image* Picture(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                           const Color& color = Color::White()) {
    Engine::UI::Image* image = Image(name, parent, position, size, color);
    image->raycastTarget = false;  // taps land on the cell or the tab
    return image;
}

// The effect stays silent until something plays it, and one play is a single pass of one second
// because looping is off.
Engine::ParticleSystem* Effect(const std::string& name, GameObject* parent) {
    auto* effect = Object(name, parent)->AddComponent<Engine::ParticleSystem>();
    effect->main.playOnAwake = false;
    effect->main.loop = false;
    effect->main.duration = 1.0f;
    effect->main.startLifetime = 1.0f;
    return effect;
}

// ---- cell templates ------------------------------------------------------------------------------------

// A cell in the layout every row relies on (see CellParts): picture with its checkmark, lock with its cost,
// new-item marker.
GameObject* PlainCell(const std::string& name, Vector2 size) {
    // The order in which children are added matters: picture, lock and marker become children 0, 1
    // and 2 of the cell. Add new parts after them, as SelectorCell does, so that these positions
    // hold.
    GameObject* cell = GameObject::CreatePrefabWithTransform<Engine::RectTransform>(name);
    RectOf(cell)->SetSizeDelta(size);
    cell->SetLayer(5);
    auto* background = cell->AddComponent<Engine::UI::Image>();
    background->sprite = UISprite("Cell");
    background->color = kCellColor;
    auto* toggle = cell->AddComponent<Engine::UI::Toggle>();
    toggle->targetGraphic = background;
    cell->AddComponent<Engine::Animator>()->SetController(
        Engine::Resources::Load<Engine::AnimatorController>("Animations/ItemCell"));
    cell->AddComponent<ToggleSFX>();

    // Offsets in both directions are taken from the width alone, so the cell must be square. For a
    // 200 cell the picture is 160 wide, the checkmark sits 64 from the centre on each axis, and
    // the cost strip is 150 by 44, 72 from the centre.
    const float edge = size.x;
    Engine::UI::Image* picture = Picture("Picture", cell, {0.0f, 0.0f}, size * 0.8f);
    // The toggle shows and hides this graphic with its own state. It hangs under the picture, so
    // hiding the picture's object hides the checkmark too.
    toggle->graphic = Picture("Checkmark", picture->GetGameObject(), {edge * 0.32f, -edge * 0.32f}, size * 0.28f,
                              kTickColor);
    // The cost hangs under the lock, so switching the lock off removes the shade and the price
    // together. The lock starts visible, while the new-item marker starts hidden.
    GameObject* lock = Picture("Lock", cell, {0.0f, 0.0f}, size, kLockColor)->GetGameObject();
    GameObject* costHolder = Picture("CostHolder", lock, {0.0f, -edge * 0.36f}, {edge * 0.75f, edge * 0.22f},
                                     kCostColor)->GetGameObject();
    Text("Cost", costHolder, {0.0f, 0.0f}, "0", {edge * 0.75f, edge * 0.22f});
    Picture("New", cell, {-edge * 0.38f, edge * 0.38f}, size * 0.2f, kBadgeColor)->GetGameObject()->SetActive(false);
    return cell;
}

// A plain cell with the parts a rewarded-video cell shows, named by its SelectorInfo.
GameObject* SelectorCell(const std::string& name, Vector2 size) {
    GameObject* cell = PlainCell(name, size);
    const float edge = size.x;
    // The references are looked up through CellParts in the cell that PlainCell has just laid out,
    // so this has to follow that call. The parts made below are stored directly, as they belong to
    // this kind of cell alone.
    auto* selector = cell->AddComponent<SelectorInfo>();
    selector->theLock = CellParts::Lock(cell);
    selector->checkmark = CellParts::Checkmark(cell);
    selector->notification = CellParts::NewMarker(cell);
    selector->itemSprite = CellParts::Picture(cell);
    selector->itemCost = CellParts::CostText(cell);
    // The label has the same place and size as the cost strip, so it covers the price when both
    // are on. It starts hidden like the other video parts.
    GameObject* label = Picture("RVLabel", cell, {0.0f, -edge * 0.36f}, {edge * 0.75f, edge * 0.22f}, kVideoColor)
                            ->GetGameObject();
    Text("Watch", label, {0.0f, 0.0f}, "Watch", {edge * 0.75f, edge * 0.22f});
    label->SetActive(false);
    selector->rvLabel = label;
    Engine::UI::Image* notReady = Picture("RVNotReady", cell, {0.0f, 0.0f}, size, {0.5f, 0.5f, 0.5f, 0.6f});
    notReady->GetGameObject()->SetActive(false);
    selector->_rvImage = notReady;
    // Unlike the effects made by Effect, this particle system keeps its default play settings; it
    // is the inactive object that holds it back, and activating the object is what brings it in.
    GameObject* sparkle = Object("RVSparkle", cell);
    sparkle->AddComponent<Engine::ParticleSystem>();
    sparkle->SetActive(false);
    selector->rvParticle = sparkle;
    GameObject* tick = Picture("Tick", cell, {edge * 0.38f, edge * 0.38f}, size * 0.2f, kTickColor)->GetGameObject();
    tick->SetActive(false);
    selector->tick = tick;
    return cell;
}

// Made once per run and shared by every "Main" built after, like the scene's other templates.
struct CellTemplates {
    Ref<GameObject> plainCell;
    Ref<GameObject> selectorCell;
    Ref<GameObject> colorCell;
};

const CellTemplates& EnsureCellTemplates() {
    // Each template is checked on its own, so a call makes just the ones whose reference is empty
    // and returns the same set otherwise. Changing a returned template would change what later
    // categories are given.
    static CellTemplates templates;
    if (!templates.plainCell) templates.plainCell = PlainCell("ItemCell", kItemCellSize);
    if (!templates.selectorCell) templates.selectorCell = SelectorCell("SelectorCell", kItemCellSize);
    if (!templates.colorCell) templates.colorCell = PlainCell("ColorCell", kColorCellSize);
    return templates;
}

// ---- scroll views --------------------------------------------------------------------------------------

struct Strip {
    GameObject* view = nullptr;     // the scroll view
    GameObject* content = nullptr;  // what scrolls
    GameObject* items = nullptr;    // the parent of the cells or tabs
};

GameObject* LeftAnchored(const std::string& name, GameObject* parent, float height) {
    // The width starts at zero because LineOf's size fitter sets it from the children. With anchor
    // and pivot on the left edge, the object grows to the right and its first child stays at the
    // left of the view.
    GameObject* object = Panel(name, parent, {0.0f, 0.0f}, {0.0f, height});
    Engine::RectTransform* rect = RectOf(object);
    rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// A horizontal line of children that sizes itself to them.
void LineOf(GameObject* object, float spacing, float padding) {
    // The preferred width is the children plus the gaps plus the padding at both ends. Three 200
    // wide cells with 16 between them and no padding need 3 * 200 + 2 * 16 = 632.
    auto* line = object->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    line->spacing = spacing;
    line->padding = {padding, padding, 0.0f, 0.0f};
    line->childAlignment = Engine::UI::LayoutGroup::Alignment::MiddleLeft;
    object->AddComponent<Engine::UI::ContentSizeFitter>()->horizontalFit =
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
}

/// A horizontal scroll view whose items sit `depth` levels below it: 2 puts them on the scrolled content
/// itself, 3 (an item row) one level further down, as rows are found.
Strip ScrollStrip(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, int depth,
                  const Color& background) {
    Strip strip;
    strip.view = Panel(name, parent, position, size);
    strip.view->AddComponent<Engine::UI::Image>()->color = background;
    auto* scroll = strip.view->AddComponent<Engine::UI::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = Engine::UI::ScrollRect::MovementType::Clamped;
    GameObject* viewport = FullPanel("Viewport", strip.view);
    // The image is fully transparent but still there to be hit, so a drag that starts between two
    // cells scrolls the strip. The mask beside it cuts off whatever lies outside the viewport.
    viewport->AddComponent<Engine::UI::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.0f);  // drags land here
    viewport->AddComponent<Engine::UI::Mask>()->showMaskGraphic = false;
    strip.content = LeftAnchored("Content", viewport, size.y);
    LineOf(strip.content, kCellSpacing, kCellSpacing);
    // At depth 2 the items and the content are the same object. Code that fills a strip should use
    // items, and code that scrolls it should use content, so that both depths work.
    strip.items = strip.content;
    if (depth == 3) {
        strip.items = LeftAnchored("Cells", strip.content, size.y);
        LineOf(strip.items, kCellSpacing, 0.0f);
    }
    scroll->viewport = RectOf(viewport);
    scroll->content = RectOf(strip.content);
    return strip;
}

// ---- item group panels ---------------------------------------------------------------------------------

struct Category {
    CustomizeTypes kind;
    RVType rvType;
    const char* name;
    // False leaves the populate script without a colour row to fill, though the row object and its
    // selector are still made.
    bool colorRow;
};

GameObject* ItemRow(const std::string& name, GameObject* panel, Vector2 position, Vector2 size,
                    Game::GroupSelector*& selector) {
    // Depth 3 is required here, since PopulateGroupUI::ContentOf later looks for the cells
    // starting from the view this function returns. The toggle group and the selector's parent
    // both point at that inner object, where the cells belong.
    Strip strip = ScrollStrip(name, panel, position, size, 3, kRowColor);
    strip.items->AddComponent<Engine::UI::ToggleGroup>()->allowSwitchOff = true;  // nothing chosen at first
    selector = strip.view->AddComponent<Game::GroupSelector>();
    selector->_parent = strip.items->GetTransform();
    return strip.view;
}

CustomizeCategoryUI BuildCategory(const Category& category, GameObject* stepUI) {
    const CellTemplates& templates = EnsureCellTemplates();
    CustomizeCategoryUI ui;
    GameObject* panel = Panel(std::string(category.name) + "Items", stepUI, {0.0f, -720.0f}, {1080.0f, 420.0f});
    ui.customizeUI = panel;
    Game::GroupSelector* itemSelector = nullptr;
    // The item row must be made before the colour row, because it has to be child 0 of the panel
    // and the colour row child 1.
    GameObject* itemRow = ItemRow("ItemRow", panel, {0.0f, -100.0f}, {1040.0f, 232.0f}, itemSelector);
    itemSelector->doButtonFeedback = true;
    ui.itemSelector = itemSelector;
    // Child 1 is the colour row; a kind whose colours are not shown keeps an empty, see-through one there.
    Game::GroupSelector* colorSelector = nullptr;
    GameObject* colorRow = ItemRow("ColorRow", panel, {0.0f, 80.0f}, {1040.0f, 116.0f}, colorSelector);
    // ItemRow gave the view the usual row tint; this replaces it for every category, with or
    // without colours, so an empty row cannot be seen.
    colorRow->GetComponent<Engine::UI::Image>()->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    colorSelector->disableTapEffect = true;
    ui.colorSelector = colorSelector;

    auto* populate = panel->AddComponent<PopulateGroupUI>();
    populate->customizeTypeForThisGroup = category.kind;
    populate->allowFantasyMode = true;
    // The populate script gets the row's view, not the object that holds the cells. The video
    // script below gets that inner object from ContentOf, so the two work on the same cells.
    populate->modelGroupSelector = itemRow;
    populate->modelGroupTogglePrefab = templates.selectorCell;
    populate->colorGroupTogglePrefab = templates.colorCell;
    // Left unset for shoes and jewelry, whose entries in BuildCustomizeUI have colorRow false.
    if (category.colorRow) populate->colorGroupSelector = colorRow;
    ui.populate = populate;
    auto* videoCells = panel->AddComponent<ConvertToRV>();
    videoCells->rvType = category.rvType;
    videoCells->groupParent = PopulateGroupUI::ContentOf(itemRow)->GetTransform();
    videoCells->populateScript = populate;
    ui.videoCells = videoCells;

    GameObject* pointer = Picture("PointTutorial", itemRow, {-300.0f, -40.0f}, {90.0f, 120.0f},
                                  {1.0f, 0.9f, 0.8f, 1.0f})->GetGameObject();
    pointer->SetActive(false);
    ui.pointTutorial = pointer;

    // The goal, like the effects below, hangs under the step's UI and not under the panel, so
    // hiding the item panel leaves them alone. The checkmark inside has its own switch: both it
    // and the goal must be active before it can be seen.
    GameObject* goal = Image("GoalPanel", stepUI, {330.0f, 560.0f}, {260.0f, 300.0f}, {1.0f, 1.0f, 1.0f, 0.9f})
                           ->GetGameObject();
    Text("Wish", goal, {0.0f, 120.0f}, "Client wants", {240.0f, 50.0f});
    ui.goalSprite = Picture("GoalPicture", goal, {0.0f, -20.0f}, {200.0f, 200.0f});
    GameObject* match = Picture("Checkmark", goal, {100.0f, -120.0f}, {70.0f, 70.0f}, kTickColor)->GetGameObject();
    match->SetActive(false);
    ui.checkmark = match;
    goal->SetActive(false);
    ui.goalParent = goal;
    ui.clientOrderSparkle = Effect("OrderSparkle", stepUI);
    ui.clientOrderFail = Effect("OrderFail", stepUI);
    ui.clientOrderHearts = Effect("OrderHearts", stepUI);
    return ui;
}

// ---- category bars -------------------------------------------------------------------------------------

// The ten categories in the order of the bars' records, each with the picture its tab shows.
struct TabKind {
    CustomizeTypes kind;
    const char* name;
    const char* icon;
    // Names a field of Selections and not a particular tab, so one table can fill and read the
    // selections of either bar.
    Ref<GameObject> MainSelection::Selections::*select;
};

const TabKind kTabs[] = {
    {CustomizeTypes::Hair, "Hair", "Sprites/Hair/Hair 1", &MainSelection::Selections::hairSelect},
    {CustomizeTypes::Face, "Face", "Sprites/Face/Face 1", &MainSelection::Selections::faceSelect},
    {CustomizeTypes::Dress, "Dress", "Sprites/Dress/Dress 1", &MainSelection::Selections::dressSelect},
    {CustomizeTypes::Top, "Top", "Sprites/Top/Top 1", &MainSelection::Selections::topSelect},
    {CustomizeTypes::Bottom, "Bottom", "Sprites/Bottom/Bottom 1", &MainSelection::Selections::bottomSelect},
    {CustomizeTypes::TB_Belt, "TB_Belt", "Sprites/Top Belt/Top Belt 1", &MainSelection::Selections::tb_beltSelect},
    {CustomizeTypes::Dress_Belt, "Dress_Belt", "Sprites/Dress Belt/Dress Belt 1",
     &MainSelection::Selections::dress_beltSelect},
    {CustomizeTypes::Shoe, "Shoe", "Sprites/Shoe/Shoe 1", &MainSelection::Selections::shoeSelect},
    {CustomizeTypes::Jewelry, "Jewelry", "Sprites/Jewelry/Jewelry 1", &MainSelection::Selections::jewelrySelect},
    {CustomizeTypes::Accessory, "Accessory", "Sprites/Accessory/Accessory 1",
     &MainSelection::Selections::accessorySelect},
};

// A tab: background toggle, the picture in its frame (child 0), a label (child 1), the new-item badge (child 2).
// It starts hidden; a bar shows the tabs its level uses and removes the rest.
GameObject* Tab(const TabKind& kind, GameObject* parent, Vector2 size, Engine::UI::ToggleGroup* group,
                GameObject* step) {
    // Tabs are appended to the parent in the order they are made, so table order becomes sibling
    // order: Hair is 0, Top 3, Shoe 7 and Jewelry 8 until tabs are removed.
    GameObject* tab = Panel(kind.name, parent, {0.0f, 0.0f}, size);
    auto* background = tab->AddComponent<Engine::UI::Image>();
    background->sprite = UISprite("Tab");
    auto* toggle = tab->AddComponent<Engine::UI::Toggle>();
    toggle->targetGraphic = background;
    toggle->spriteState.pressedSprite = UISprite("Tab Pressed");
    toggle->spriteState.disabledSprite = UISprite("Tab Disabled");
    toggle->SetGroup(group);
    tab->AddComponent<ToggleSFX>();
    GameObject* frame = Panel("Frame", tab, {0.0f, size.y * 0.1f}, size * 0.6f);
    Engine::Sprite* icon = ItemSprite(kind.icon);
    Engine::UI::Image* picture = Picture("Icon", frame, {0.0f, 0.0f}, size * 0.6f);
    picture->sprite = icon;
    Text("Label", tab, {0.0f, -size.y * 0.36f}, kind.name, {size.x, size.y * 0.25f});
    Picture("Badge", tab, {size.x * 0.4f, size.y * 0.4f}, {36.0f, 36.0f}, kBadgeColor)
        ->GetGameObject()
        ->SetActive(false);
    auto* link = tab->AddComponent<TabAssociate>();
    link->stepAssociated = step;
    // Both states use the same picture, so selecting a tab does not change its icon; the pressed
    // and disabled looks come from the toggle's background sprites.
    link->unselected = icon;
    link->selected = icon;
    link->toggle = toggle;
    link->img = picture;
    tab->SetActive(false);
    return tab;
}

// Four of the ten categories have a step here. The others give null, as does one of the four when
// the loader holds no step for it, and the tab is then made with no associated step.
GameObject* StepObjectOf(CustomizeTypes kind, const StepLoader& loader) {
    Step* step = nullptr;
    switch (kind) {
        case CustomizeTypes::Hair: step = loader.customizeHair.Get(); break;
        case CustomizeTypes::Top: step = loader.customizeTop.Get(); break;
        case CustomizeTypes::Shoe: step = loader.customizeShoe.Get(); break;
        case CustomizeTypes::Jewelry: step = loader.customizeJewelry.Get(); break;
        default: break;
    }
    return step ? step->GetGameObject() : nullptr;
}

// The fields both bars share: the tabs on a scrolled strip between two limit markers.
template <class Bar>
void BuildTabStrip(Bar& bar, GameObject* parent, Vector2 size, Vector2 tabSize, const StepLoader& loader) {
    // Depth 2 puts the tabs directly on the scrolled content. The category menu depends on this,
    // as it reads a tab's sibling index as its position, so nothing else should be added to the
    // content.
    Strip strip = ScrollStrip("TabScroll", parent, {0.0f, 0.0f}, size, 2, Color(1.0f, 1.0f, 1.0f, 0.2f));
    auto* group = strip.content->AddComponent<Engine::UI::ToggleGroup>();
    group->allowSwitchOff = true;
    bar._scrollTransform = RectOf(strip.view);
    bar._scrollRect = strip.view->GetComponent<Engine::UI::ScrollRect>();
    bar._contentTransform = RectOf(strip.content);
    bar.groupParent = strip.content;
    // A tab scrolled into view stands a tab's width inside either edge.
    const float limit = size.x * 0.5f - tabSize.x;
    // The markers hang under the view and not the content, so they stay still while the tabs
    // scroll. In the main bar they stand at 380 - 160 = 220 either side of the centre, in the
    // category menu at 390 - 200 = 190.
    bar.minLeftPos = RectOf(Panel("MinLeftPos", strip.view, {-limit, 0.0f}, {2.0f, 2.0f}));
    bar.minRightPos = RectOf(Panel("MinRightPos", strip.view, {limit, 0.0f}, {2.0f, 2.0f}));
    // The member pointer stored in the table picks the field to fill, so a new category needs a
    // row in kTabs and a field in Selections, with no change here.
    for (const TabKind& kind : kTabs)
        bar.selections.*kind.select = Tab(kind, strip.content, tabSize, group, StepObjectOf(kind.kind, loader));
}

void OnClick(Engine::UI::Button* button, const Engine::Object* owner, std::function<void(StepsManager&)> action) {
    // The manager is looked up at each press and not when the button is built, so a press with no
    // manager alive does nothing, and a later manager is the one that gets the call.
    button->onClick.Add(owner, [action = std::move(action)] {
        if (StepsManager* steps = StepsManager::instance.Get()) action(*steps);
    });
}

MainSelection* BuildMainSelectionBar(GameObject* canvas, const StepLoader& loader, CustomizeUI& ui) {
    GameObject* object = Panel("MainSelection", canvas, {0.0f, -505.0f}, {1080.0f, 150.0f});
    // Child 0 is hidden while the level's first pass through the categories runs.
    Text("Header", object, {0.0f, 110.0f}, "Pick a category", {600.0f, 60.0f});
    auto* bar = object->AddComponent<MainSelection>();
    // Has to come after the header, which must stay child 0, and before the loop at the end, which
    // reads the tabs it stores.
    BuildTabStrip(*bar, object, {760.0f, 140.0f}, kBarTabSize, loader);
    Engine::UI::Button* previous = Button("PrevButton", object, {-470.0f, 0.0f}, "<", {120.0f, 120.0f});
    Engine::UI::Button* next = Button("NextButton", object, {470.0f, 0.0f}, ">", {120.0f, 120.0f});
    bar->prevButton = previous;
    bar->nextButtonImage = next->GetComponent<Engine::UI::Image>();
    bar->nextButtonSprite = UISprite("Next");
    bar->finishButtonSprite = UISprite("Finish");
    // The button starts with the "next" picture; the bar keeps the image and both sprites so that
    // it can swap to "finish".
    bar->nextButtonImage->sprite = bar->nextButtonSprite;
    Engine::UI::Button* tickFirst = Button("TickFirst", object, {440.0f, 125.0f}, "Done", {180.0f, 80.0f});
    Engine::UI::Button* tickSecond = Button("TickSecond", object, {440.0f, 125.0f}, "Done", {180.0f, 80.0f});
    // The two confirm buttons share one place and size, so just one should be active at a time.
    // The first is the one shown at the start.
    tickSecond->GetGameObject()->SetActive(false);
    bar->tickButtonForFirst = tickFirst->GetGameObject();
    bar->tickButtonForSecond = tickSecond->GetGameObject();
    // The steps manager moves between the categories; the bar follows it.
    OnClick(previous, bar, [](StepsManager& steps) { steps.PreviousStepForCustomize(); });
    OnClick(next, bar, [](StepsManager& steps) { steps.NextStep(); });
    // Either confirm leaves the categories for the step after them.
    OnClick(tickFirst, bar, [](StepsManager& steps) { steps.NextStepForSecondPart(); });
    OnClick(tickSecond, bar, [](StepsManager& steps) { steps.NextStepForSecondPart(); });
    GameObject* hint = Picture("NextPointTutorial", object, {470.0f, 110.0f}, {90.0f, 120.0f},
                               {1.0f, 0.9f, 0.8f, 1.0f})->GetGameObject();
    hint->SetActive(false);
    ui.nextCustomizePointTutorial = hint;
    // Only the four categories that have a record in the UI are linked to their tabs; the rest are
    // skipped. The sparkle is added after the tab's frame, label and badge, so it becomes child 3
    // and their positions stay valid.
    for (const TabKind& kind : kTabs) {
        CustomizeCategoryUI* category = kind.kind == CustomizeTypes::Hair      ? &ui.hair
                                        : kind.kind == CustomizeTypes::Top     ? &ui.top
                                        : kind.kind == CustomizeTypes::Shoe    ? &ui.shoe
                                        : kind.kind == CustomizeTypes::Jewelry ? &ui.jewelry
                                                                               : nullptr;
        if (!category) continue;
        GameObject* tab = (bar->selections.*kind.select).Get();
        category->tab = tab;
        category->sparkleOnButton = Effect("Sparkle", tab);
    }
    return bar;
}

Catogories* BuildCategoryMenu(GameObject* canvas, const StepLoader& loader) {
    GameObject* object = Panel("Catogories", canvas, {0.0f, -620.0f}, {1080.0f, 260.0f});
    auto* menu = object->AddComponent<Catogories>();
    BuildTabStrip(*menu, object, {780.0f, 230.0f}, kMenuTabSize, loader);
    // Uses groupParent, which BuildTabStrip has just set, to find the toggle group on the same
    // object.
    menu->toggleGroup = menu->groupParent->GetComponent<Engine::UI::ToggleGroup>();
    // A tab pressed by the player opens its category: its position is its place in the level's tabs.
    for (const TabKind& kind : kTabs) {
        GameObject* tab = (menu->selections.*kind.select).Get();
        Ref<Engine::Transform> where(tab->GetTransform());
        // The callback also fires with false for the tab being switched off, so the test on the
        // value keeps one change of tab from opening two categories. The index is read at the
        // press, after unused tabs are gone: with just Hair, Top and Shoe left, Shoe reports 2 and
        // not its table position 7.
        tab->GetComponent<Engine::UI::Toggle>()->onValueChanged.Add(
            menu, [menu = Ref<Catogories>(menu), where](bool on) {
                Catogories* live = menu.Get();
                if (on && live && where) live->PressOnSelectionToggle(where->GetSiblingIndex());
            });
    }
    Engine::UI::Button* previous = Button("PreviousButton", object, {-470.0f, 0.0f}, "<", {120.0f, 120.0f});
    Engine::UI::Button* next = Button("NextButton", object, {470.0f, 0.0f}, ">", {120.0f, 120.0f});
    menu->previousStepButton = previous;
    menu->nextStepButton = next;
    // The argument is the direction of the move, one category back or one forward.
    previous->onClick.Add(menu, [menu] { menu->PreviousOrNextCustomize(-1); });
    next->onClick.Add(menu, [menu] { menu->PreviousOrNextCustomize(1); });
    return menu;
}

}  // namespace

CustomizeUI BuildCustomizeUI(GameObject* canvas, StepsManager& manager, StepLoader& loader) {
    CustomizeUI ui;
    struct Entry {
        Category category;
        CustomizeStep* step;
        CustomizeCategoryUI* ui;
    };
    // The entries point into the local record that is returned by value, so these pointers must
    // not be kept past the end of this function.
    const Entry entries[] = {
        {{CustomizeTypes::Hair, RVType::Hair, "Hair", true}, loader.customizeHair.Get(), &ui.hair},
        {{CustomizeTypes::Top, RVType::Outfits, "Top", true}, loader.customizeTop.Get(), &ui.top},
        {{CustomizeTypes::Shoe, RVType::Shoe, "Shoe", false}, loader.customizeShoe.Get(), &ui.shoe},
        {{CustomizeTypes::Jewelry, RVType::Jewelry, "Jewelry", false}, loader.customizeJewelry.Get(), &ui.jewelry},
    };
    for (const Entry& entry : entries) {
        Engine::Transform* stepUI = entry.step ? manager.GetUI(entry.step) : nullptr;
        // A category without a step or without a UI for it is passed over, and its record keeps
        // its default values.
        if (!stepUI) continue;
        *entry.ui = BuildCategory(entry.category, stepUI->GetGameObject());
        entry.step->customizeUI = entry.ui->customizeUI;
    }
    // The selectors report chosen items to their steps.
    auto bind = [](const CustomizeCategoryUI& category, auto* step, auto change) {
        if (Game::GroupSelector* selector = category.itemSelector.Get(); selector && step)
            selector->_onIndexChange.Add(step, change);
    };
    bind(ui.hair, loader.customizeHair.Get(), &CustomizeHair::ChangeHairModel);
    bind(ui.top, loader.customizeTop.Get(), &CustomizeTop::ChangeTopModel);
    bind(ui.shoe, loader.customizeShoe.Get(), &CustomizeShoe::ChangeShoeModel);
    bind(ui.jewelry, loader.customizeJewelry.Get(), &CustomizeJewelry::ChangeJewelryModel);

    // Must follow the first loop, which assigns whole category records: building the bar earlier
    // would let that assignment wipe the tab and the sparkle it stores in them. It must also
    // precede the loop below, which copies the sparkle into the step.
    ui.bar = BuildMainSelectionBar(canvas, loader, ui);
    ui.categories = BuildCategoryMenu(canvas, loader);

    // The steps take what their screens show: hints, the client's wish and its effects.
    for (const Entry& entry : entries) {
        CustomizeStep* step = entry.step;
        if (!step) continue;
        // This runs for every step that exists, even if its panel was not built. Such a step gets
        // empty references here, apart from the sparkle, which comes from the bar.
        const CustomizeCategoryUI& category = *entry.ui;
        step->sparkleOnButton = category.sparkleOnButton;
        step->pointTutorial = category.pointTutorial;
        step->clientOrderSparkle = category.clientOrderSparkle;
        step->clientOrderFail = category.clientOrderFail;
        step->clientOrderHearts = category.clientOrderHearts;
        step->goalParent = category.goalParent;
        step->goalSprite = category.goalSprite;
        step->checkmark = category.checkmark;
    }
    if (CustomizeTop* top = loader.customizeTop.Get()) {
        top->nextCustomizePointTutorial = ui.nextCustomizePointTutorial;
        // Colour choices reach the same step as the top's item choices, but through a handler of
        // their own, so the two rows' indices are not mixed.
        if (Game::GroupSelector* colors = ui.top.colorSelector.Get())
            colors->_onIndexChange.Add(top, &CustomizeTop::ChangeTopColor);
    }
    return ui;
}

// Touches just the steps and the doll's content, with no use of the UI records. Each step is
// checked separately, so a level that lacks one still gets the models of the others.
void BindCustomizeModels(StepLoader& loader, const DollContent& doll) {
    if (CustomizeHair* hair = loader.customizeHair.Get()) {
        hair->hairModels = doll.hairModels;
        hair->hairFantasyModels = doll.hairFantasyModels;
        hair->hairColorMaterials = doll.hairColorMaterials;
        hair->hairFantasyColorMaterials = doll.hairFantasyColorMaterials;
    }
    if (CustomizeTop* top = loader.customizeTop.Get()) {
        top->topModels = doll.topModels;
        top->topFantasyModels = doll.topFantasyModels;
        // The colour row shows the fantasy colour pictures: its positions are those of the fantasy materials.
        top->topColorMaterials = doll.topFantasyColorMaterials;
    }
    if (CustomizeShoe* shoe = loader.customizeShoe.Get()) {
        shoe->shoeModels = doll.shoeModels;
        shoe->shoeFantasyModels = doll.shoeFantasyModels;
    }
    if (CustomizeJewelry* jewelry = loader.customizeJewelry.Get()) {
        jewelry->jewelryModels = doll.jewelryModels;
        jewelry->jewelryFantasyModels = doll.jewelryFantasyModels;
    }
}

}  // namespace Glimmora::Scenes
