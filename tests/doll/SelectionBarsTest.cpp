// The two category bars as the scene builds them: tabs placed in the level's order with their badges, the main
// selection bar following the steps manager through its buttons, the category menu jumping to a pressed tab's step,
// and the tab strip scrolled so the current tab stands inside its limits.
#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/StepLoader.h"
#include "core/StepMainSelection.h"
#include "doll/Catogories.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "doll/MainSelection.h"
#include "doll/SelectionStrip.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIScrollRect.h"
#include "engine/UIToggle.h"
#include "scenes/CustomizeUI.h"
#include "scenes/SceneKit.h"
#include "shop/ShopManager.h"
#include "tests/core/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using CustomizeTypes = DataEnums::CustomizeTypes;

// The levels built here share one layout: the intro is step 0, the customize steps follow from 1,
// then come the main selection and the posing step. With three categories those last two are steps
// 4 and 5, which is where the indices given to BeginStep come from. A test calls BuildLevel first,
// then lets the level start, and only then presses widgets or begins steps.
class SelectionBarsTest : public Testing::LevelTest {
protected:
    /// "Main" at level index 3 with the intro, a step per clothing kind of `kinds` (in that order), the main
    /// selection and the posing step, and the customization UI built for them.
    void BuildLevel(const std::vector<CustomizeTypes>& kinds, const std::function<void()>& more = {}) {
        // A test that loops over cases builds several levels on one fixture object, so the counts
        // of the previous level must not carry over.
        barsDone = 0;
        stepsBegun = 0;
        // The runtime owns the template and the item list. The raw pointers therefore hold only as
        // long as that runtime, and each build makes new ones.
        level = runtime->CreateOwned<LevelTemplate>();
        level->customizeSteps = kinds;
        items = runtime->CreateOwned<ItemList>();
        BuildMain(3, [this, kinds, more] {
            Engine::Screen::SetResolution(1080, 1920);
            auto* data = GameObject::Create("DataContainer")->AddComponent<DataContainer>();
            data->_levelData = level;
            data->_itemSpriteData = items;
            data->_fantasySpriteData = items;
            shop = GameObject::Create("ShopManager")->AddComponent<ShopManager>();
            GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            GameObject* canvas = Scenes::Canvas("Canvas");
            AddStep("Intro");
            auto* loader = GameObject::Create("StepLoader")->AddComponent<StepLoader>();
            // Counts only the kinds that get a step of their own, because the end index below is
            // derived from it.
            int customizeSteps = 0;
            for (CustomizeTypes kind : kinds) {
                // The count goes up before the kind is known and is put back in the last branch.
                // For top, face, shoe it runs 1, then 2 and back to 1, then 2: the face stays in
                // the level's list but adds no step.
                const int before = customizeSteps++;
                if (kind == CustomizeTypes::Hair) loader->customizeHair = AddStep<CustomizeHair>("CustomizeHair");
                else if (kind == CustomizeTypes::Top) loader->customizeTop = AddStep<CustomizeTop>("CustomizeTop");
                else if (kind == CustomizeTypes::Shoe) loader->customizeShoe = AddStep<CustomizeShoe>("CustomizeShoe");
                else if (kind == CustomizeTypes::Jewelry)
                    loader->customizeJewelry = AddStep<CustomizeJewelry>("CustomizeJewelry");
                else customizeSteps = before;
            }
            // The intro holds index 0, so the first customize step is 1 and the last one has the
            // same index as their number. The end index is inclusive: three categories give 1 to
            // 3. The steps have to be added in this order for the two indices to fit.
            manager->customizeStepStartIndex = 1;
            manager->customizeStepEndIndex = customizeSteps;
            manager->stepMainSelection = AddStep<StepMainSelection>("MainSelection");
            AddStep("Posing");
            ui = Scenes::BuildCustomizeUI(canvas, *manager.Get(), *loader);
            // Attached while the scene is still being built, so the count includes the
            // announcement the bar makes when it places its tabs in the first frames.
            ui.bar->PopulateDone.Add([this] { ++barsDone; });
            // Runs last, when the shop and both bars exist but no tab has been placed yet. A test
            // can therefore set flags here that the placing will read.
            if (more) more();
        });
        // Added once the level is built, yet early enough to hear the level's own start, so the
        // count stands at 1 when the intro has begun.
        manager->onNextStep.Add([this] { ++stepsBegun; });
    }

    static bool On(GameObject* tab) { return tab->GetComponent<Engine::UI::Toggle>()->IsOn(); }
    // The picture a tab currently shows, read from the toggle's target graphic. The cast is
    // unchecked, so that graphic has to be an Image.
    static Engine::Sprite* Look(GameObject* tab) {
        return static_cast<Engine::UI::Image*>(tab->GetComponent<Engine::UI::Toggle>()->targetGraphic.Get())
            ->sprite.Get();
    }
    static GameObject* Badge(GameObject* tab) { return SelectionStrip::Badge(tab); }
    GameObject* BarTab(CustomizeTypes kind) const { return ui.bar->selections.For(kind); }

    // Presses a widget through the input layer, so it has to be shown and reachable like one a
    // player touches. The widget must sit on a RectTransform, as the cast is unchecked.
    void Press(const Engine::Component* widget) {
        // Click only schedules the press and gives the frame of its last event. Stepping up to
        // that frame plays the whole press, however many frames it takes.
        const int64_t last =
            runtime->Service<Engine::InputDriver>().Click(*static_cast<Engine::RectTransform*>(widget->GetTransform()));
        while (runtime->frameCount < last) runtime->Step();
        // One more frame lets whatever the press set off take effect before the test looks.
        Frames(1);
    }
    /// Begins the step at `index` the way a step ends itself.
    void BeginStep(int index) {
        // NextStep moves on by one from the current index, so the index is set one short:
        // BeginStep(4) stores 3 and NextStep begins step 4. Going through NextStep also raises
        // onNextStep, which the bars and the step counter depend on.
        manager->currentStepIndex = index - 1;
        manager->NextStep();
        Frames(1);
    }

    LevelTemplate* level = nullptr;
    ItemList* items = nullptr;
    Ref<ShopManager> shop;
    Scenes::CustomizeUI ui;
    int barsDone = 0;
    int stepsBegun = 0;
};

// Both bars are built for each level, but a case looks at one of them. A kind falls in one of
// three groups: it has a tab, it is skipped while still taking a position, or it is an error that
// ends the placing.
TEST_F(SelectionBarsTest, EachBarPlacesATabPerCustomizeStepInTheLevelsOrder) {
    enum class Bar { Main, Menu };
    struct Case {
        const char* name;
        Bar bar;
        std::vector<CustomizeTypes> kinds;
        std::vector<std::string> tabs;
        // Null means that no tab may be on, which the loop below checks tab by tab.
        const char* switchedOn;  // the tab the bar switched on, or none
        const char* error;       // the line of a placement that fails, or none
    };
    using K = CustomizeTypes;
    const char* mainError = "Invalid CustomizeStep at PopulateSelectionUI on MainSelection";
    const char* menuError = "Invalid CustomizeStep at PopulateSelectionUI on Catogories (GameObject)";
    // Position counts and not just order: with face before hair, the hair tab is the first one
    // shown but stands at position 1, so the main bar switches nothing on. In the failing cases
    // the hair tab placed before the bad kind stays in the list and stays on.
    const std::vector<Case> cases = {
        {"main bar: top then hair", Bar::Main, {K::Top, K::Hair}, {"Top", "Hair"}, "Top", nullptr},
        {"main bar: a face step takes a position and shows no tab", Bar::Main, {K::Face, K::Hair}, {"Hair"}, nullptr,
         nullptr},
        {"main bar: every kind with a tab", Bar::Main, {K::Hair, K::Top, K::Dress_Belt, K::Shoe, K::Jewelry},
         {"Hair", "Top", "Dress_Belt", "Shoe", "Jewelry"}, "Hair", nullptr},
        {"main bar: a kind without a tab or skip rule", Bar::Main, {K::Hair, K::Skin}, {"Hair"}, "Hair", mainError},
        {"menu: no tab switched on when a top leads", Bar::Menu, {K::Top, K::Face, K::Shoe}, {"Top", "Shoe"}, nullptr,
         nullptr},
        {"menu: hair first is switched on", Bar::Menu, {K::Hair, K::Top}, {"Hair", "Top"}, "Hair", nullptr},
        {"menu: shoes first are switched on", Bar::Menu, {K::Shoe, K::Jewelry}, {"Shoe", "Jewelry"}, "Shoe", nullptr},
        {"menu: a dress has no tab or skip rule", Bar::Menu, {K::Hair, K::Dress}, {"Hair"}, "Hair", menuError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own runtime, so no object, listener or step of the previous level is
        // left. The simulator has to be installed again after that.
        FreshRuntime();
        InstallSimulator();
        // Opened before the level is built, as the error line is logged during the placing. It
        // closes with the case, so one case's error can't satisfy the next.
        Engine::LogCapture log;
        BuildLevel(c.kinds);
        // Enough frames for the bars to place their tabs and for the level to begin the intro.
        Frames(3);
        const bool main = c.bar == Bar::Main;
        const std::vector<Ref<GameObject>>& tabs = main ? ui.bar->selectionSteps : ui.categories->selectionSteps;
        GameObject* object = main ? ui.bar->GetGameObject() : ui.categories->GetGameObject();
        GameObject* parent = main ? ui.bar->groupParent.Get() : ui.categories->groupParent.Get();
        std::vector<std::string> names;
        // A tab that was destroyed but is still listed turns up as "gone" and fails the
        // comparison, where reading its name would break the test.
        for (const Ref<GameObject>& tab : tabs) names.push_back(tab ? tab->GetName() : "gone");
        EXPECT_EQ(names, c.tabs);
        for (const Ref<GameObject>& tab : tabs)
            EXPECT_EQ(On(tab.Get()), c.switchedOn && tab->GetName() == c.switchedOn) << tab->GetName();
        EXPECT_EQ(CurrentName(), "Intro");
        EXPECT_EQ(stepsBegun, 1) << "placing the tabs begins no step: only the level's start began the intro";
        // Checked in both directions: the cases without an error also require that the line is
        // absent. Only the line of the bar under test is looked for, since the other bar is given
        // the same kinds.
        EXPECT_EQ(log.ContainsFragment(main ? mainError : menuError), c.error != nullptr);
        EXPECT_EQ(object->ActiveSelf(), c.error != nullptr) << "a bar hides itself once its tabs are placed";
        // A placement that fails ends early and leaves the bar showing, so the removal of unused
        // tabs and the announcement are checked only for one that finishes.
        if (c.error) continue;
        EXPECT_EQ(parent->GetTransform()->ChildCount(), static_cast<int>(c.tabs.size()))
            << "the tabs the level does not use are gone";
        if (main) {
            EXPECT_EQ(barsDone, 1) << "the group selectors waiting for the tabs hear of them";
        }
    }
}

// A badge has two sources: the shop's flags for top and shoe, and the game manager's unlocked item
// for hair. The shop's flags are used up when the tabs are placed, so from then on the badge alone
// carries the news until its step runs.
TEST_F(SelectionBarsTest, NewItemBadgesStayUntilTheirCategoryFirstRuns) {
    BuildLevel({CustomizeTypes::Hair, CustomizeTypes::Top, CustomizeTypes::Shoe}, [this] {
        shop->newTop = true;
        shop->newShoe = true;
        gameManager->unlockedAnItem = true;
        gameManager->customizeTypeUnlocked = CustomizeTypes::Hair;
    });
    StartLevel();
    for (CustomizeTypes kind : {CustomizeTypes::Hair, CustomizeTypes::Top, CustomizeTypes::Shoe})
        EXPECT_TRUE(Badge(BarTab(kind))->ActiveSelf()) << ToString(kind);
    EXPECT_FALSE(shop->newTop);
    EXPECT_FALSE(shop->newShoe) << "each tab clears its own flag";

    // Steps 1 and 2 are hair and top, in the order of the kinds given above. Beginning one must
    // take away its own badge and leave the later ones.
    BeginStep(1);
    EXPECT_FALSE(Badge(BarTab(CustomizeTypes::Hair))->ActiveSelf());
    EXPECT_FALSE(gameManager->unlockedAnItem);
    EXPECT_TRUE(Badge(BarTab(CustomizeTypes::Top))->ActiveSelf()) << "the top step has not run yet";
    BeginStep(2);
    EXPECT_FALSE(Badge(BarTab(CustomizeTypes::Top))->ActiveSelf());
}

// Walks forward to the last category, one back, and out through the tick button. The order
// matters, because the second tick button appears only after the last category has been reached.
TEST_F(SelectionBarsTest, TheBarFollowsTheStepsManagerThroughItsButtons) {
    BuildLevel({CustomizeTypes::Hair, CustomizeTypes::Top, CustomizeTypes::Shoe});
    StartLevel();
    MainSelection& bar = *ui.bar.Get();
    GameObject* hair = BarTab(CustomizeTypes::Hair);
    GameObject* top = BarTab(CustomizeTypes::Top);
    GameObject* shoe = BarTab(CustomizeTypes::Shoe);
    auto* tabToggle = hair->GetComponent<Engine::UI::Toggle>();
    // Both pictures are taken from the hair tab and compared with all three tabs, which relies on
    // the tabs sharing the same sprites.
    Engine::Sprite* pressed = tabToggle->spriteState.pressedSprite.Get();
    Engine::Sprite* disabled = tabToggle->spriteState.disabledSprite.Get();
    Engine::UI::Button* next = bar.nextButtonImage->GetComponent<Engine::UI::Button>();
    Engine::UI::Button* previous = bar.prevButton.Get();
    GameObject* header = bar.GetTransform()->GetChild(0)->GetGameObject();
    // The bar hid itself after placing its tabs, so what shows it below can only be the customize
    // step.
    ASSERT_FALSE(bar.GetGameObject()->ActiveSelf());

    BeginStep(1);
    EXPECT_TRUE(bar.GetGameObject()->ActiveSelf()) << "the customize step shows the bar";
    EXPECT_TRUE(On(hair));
    EXPECT_EQ(Look(hair), pressed);
    EXPECT_EQ(Look(top), disabled);
    EXPECT_EQ(Look(shoe), disabled);
    EXPECT_FALSE(previous->Interactable()) << "the first category";
    EXPECT_EQ(bar.nextButtonImage->sprite.Get(), bar.nextButtonSprite.Get());
    EXPECT_TRUE(bar.tickButtonForFirst->ActiveSelf());
    EXPECT_FALSE(bar.tickButtonForSecond->ActiveSelf());
    EXPECT_FALSE(header->ActiveSelf()) << "hidden in the first pass";

    // The button moves the steps manager on, and the bar then marks the tab of the step that
    // began. Step 1 gives way to step 2, and the hair tab returns to the disabled picture.
    Press(next);
    EXPECT_EQ(CurrentName(), "CustomizeTop");
    EXPECT_TRUE(On(top));
    EXPECT_EQ(Look(top), pressed);
    EXPECT_EQ(Look(hair), disabled);
    EXPECT_TRUE(previous->Interactable());

    // Step 3 is the end index, so the same button now carries the finish picture, and having
    // reached it unlocks the second part.
    Press(next);
    EXPECT_EQ(CurrentName(), "CustomizeShoe");
    EXPECT_EQ(bar.nextButtonImage->sprite.Get(), bar.finishButtonSprite.Get()) << "the last category";
    EXPECT_TRUE(manager->canGoSecondPart);

    // Going back restores the next picture, as it depends on the current step. The tick buttons
    // depend on how far the player has been, so they stay swapped.
    Press(previous);
    EXPECT_EQ(CurrentName(), "CustomizeTop");
    EXPECT_EQ(bar.nextButtonImage->sprite.Get(), bar.nextButtonSprite.Get());
    EXPECT_TRUE(bar.tickButtonForSecond->ActiveSelf()) << "every category has been seen";
    EXPECT_FALSE(bar.tickButtonForFirst->ActiveSelf());

    // Pressed from step 2, the tick goes straight to step 4 and passes over the shoe step.
    Press(bar.tickButtonForSecond->GetComponent<Engine::UI::Button>());
    EXPECT_EQ(CurrentName(), "MainSelection");
    EXPECT_FALSE(bar.GetGameObject()->ActiveSelf()) << "the categories are left behind";
}

// A press begins a step, and the menu then switches on the tab of the step that began. The counts
// make sure this second change is not taken for another press, which would begin the step twice.
TEST_F(SelectionBarsTest, TheCategoryMenuBeginsAPressedTabsStepOnce) {
    BuildLevel({CustomizeTypes::Hair, CustomizeTypes::Top, CustomizeTypes::Shoe});
    StartLevel();
    Catogories& menu = *ui.categories.Get();
    BeginStep(4);
    ASSERT_EQ(CurrentName(), "MainSelection");
    // The menu has been hidden since it placed its tabs, and a press can't reach a hidden toggle.
    menu.MainSelectionSetState(true);
    Frames(1);

    int before = stepsBegun;
    Press(menu.selections.topSelect->GetComponent<Engine::UI::Toggle>());
    EXPECT_EQ(CurrentName(), "CustomizeTop");
    EXPECT_EQ(stepsBegun - before, 1) << "following the step does not press the tab again";
    // This index counts tabs from 0 while the steps manager counts the intro too, so tab 1 belongs
    // to step 2.
    EXPECT_EQ(menu.currentCustomizeIndex, 1);
    EXPECT_TRUE(menu.previousStepButton->Interactable());

    before = stepsBegun;
    Press(menu.nextStepButton.Get());
    EXPECT_EQ(CurrentName(), "CustomizeShoe");
    EXPECT_EQ(stepsBegun - before, 1);

    Engine::LogCapture log;
    // Tabs 0 to 2 exist. An index outside them is logged and must leave both the running step and
    // the current tab as they were.
    menu.PressOnSelectionToggle(7);
    EXPECT_TRUE(log.Contains("PressOnSelectionToggle: no tab 7 in selectionSteps (3 tabs) of Catogories"));
    EXPECT_EQ(CurrentName(), "CustomizeShoe");
    EXPECT_EQ(menu.currentCustomizeIndex, 2);

    // From the shoe step, index 3, the menu goes to the posing step, index 5, and does not return
    // to the main selection in between.
    Press(menu.nextStepButton.Get());
    EXPECT_EQ(CurrentName(), "Posing") << "next on the last tab leaves the outfit phase";
    EXPECT_FALSE(menu.GetGameObject()->ActiveSelf());

    // The menu is hidden by now, so the index is set by hand and the method is called directly
    // instead of pressing a button. Tab 0 with -1 would lead to -1, and no step may begin.
    menu.currentCustomizeIndex = 0;
    before = stepsBegun;
    menu.PreviousOrNextCustomize(-1);
    EXPECT_EQ(stepsBegun, before) << "nothing before the first tab";
}

TEST_F(SelectionBarsTest, FocusKeepsTheCurrentTabInsideTheLimitsAndTheScrollRange) {
    // Five tabs of 160 with 16 between and around make a strip of 896 in a window of 760: 136 to scroll. The
    // limits stand 220 either side of the window's centre; at the start tab k's centre is at -284 + 176k.
    using K = CustomizeTypes;
    // Start and expected are normalized scroll positions, 0 at the left end and 1 at the right;
    // focus is a position in selectionSteps.
    struct Case {
        const char* name;
        std::vector<CustomizeTypes> kinds;
        float start;
        int focus;
        float expected;
    };
    // From the start, tab 3 stands at -284 + 528 = 244, 24 past the limit of 220, hence 24/136.
    // Tab 4 stands at 420 and would need 200, more than the 136 there is, so it stops at 1. From
    // the far end everything stands 136 further left: tab 1 at -244 needs 24 back, and tab 0 at
    // -420 needs 200 and stops at 0.
    const std::vector<Case> cases = {
        {"a strip that fits its window never scrolls", {K::Hair, K::Top, K::Shoe}, 0.0f, 0, 0.0f},
        {"a tab inside the limits", {K::Hair, K::Top, K::Dress_Belt, K::Shoe, K::Jewelry}, 0.0f, 1, 0.0f},
        {"a tab past the right limit lands on it", {K::Hair, K::Top, K::Dress_Belt, K::Shoe, K::Jewelry}, 0.0f, 3,
         24.0f / 136.0f},
        {"the last tab stops at the end of the strip", {K::Hair, K::Top, K::Dress_Belt, K::Shoe, K::Jewelry}, 0.0f, 4,
         1.0f},
        {"the first tab from the far end stops at the start", {K::Hair, K::Top, K::Dress_Belt, K::Shoe, K::Jewelry},
         1.0f, 0, 0.0f},
        {"a tab past the left limit lands on it", {K::Hair, K::Top, K::Dress_Belt, K::Shoe, K::Jewelry}, 1.0f, 1,
         1.0f - 24.0f / 136.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRuntime();
        InstallSimulator();
        BuildLevel(c.kinds);
        Frames(3);
        MainSelection& bar = *ui.bar.Get();
        // The bar hid itself after placing its tabs. It is shown again and given a frame, so the
        // strip has its layout before a scroll position is set on it.
        bar.GetGameObject()->SetActive(true);
        Frames(1);
        Engine::UI::ScrollRect& scroll = *bar._scrollRect.Get();
        scroll.SetHorizontalNormalizedPosition(c.start);
        const Engine::Vector2 contentBefore = bar._contentTransform->AnchoredPosition();
        const float vertical = scroll.VerticalNormalizedPosition();
        GameObject* tab = bar.selectionSteps[static_cast<size_t>(c.focus)].Get();
        bar.FocusOnSelection(tab);
        // Read right after the call with no frame between, so the focus has to move the strip at
        // once.
        EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), c.expected, 1e-4f);
        EXPECT_EQ(scroll.VerticalNormalizedPosition(), vertical) << "only the strip's own axis moves";
        // Three tabs take 3 x 160 + 4 x 16 = 544 of the 760. With nothing to scroll the normalized
        // position says little, so the content itself must not have moved.
        if (c.kinds.size() == 3) {
            EXPECT_EQ(bar._contentTransform->AnchoredPosition(), contentBefore);
        }
        // The tab's centre goes through world space into the scroll window's own space, where 0 is
        // the middle of the window.
        const float centre =
            SelectionStrip::GetWorldPointInWidget(
                *bar._scrollTransform.Get(),
                SelectionStrip::GetWidgetWorldPoint(*static_cast<Engine::RectTransform*>(tab->GetTransform())))
                .x;
        // Half the window is 380 and half a tab 80, so a centre within 300 of the middle shows the
        // whole tab. The last tab ends at 420 - 136 = 284, beyond the limit of 220 but still
        // inside.
        if (c.kinds.size() == 5) {
            EXPECT_GE(centre, -380.0f + 80.0f - 0.5f) << "the tab is wholly in the window";
            EXPECT_LE(centre, 380.0f - 80.0f + 0.5f);
        }
    }
}

}  // namespace
}  // namespace Glimmora
