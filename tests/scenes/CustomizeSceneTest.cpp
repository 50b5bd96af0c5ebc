// The customization of the real scene "Main", with the game's own item lists and shop: every cell shows the item,
// lock and price at its position; a tapped locked cell is bought, refused, or unlocked by a rewarded video as the
// simulated player treats videos; a choice dresses the doll and keeps its worth; the fantasy switch swaps models
// and rebuilds each row once; and the screen's parts stand where a player can reach them.
#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "core/Step.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "core/TurnOff.h"
#include "doll/CellParts.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeStep.h"
#include "doll/CustomizeTop.h"
#include "doll/DollAnim.h"
#include "doll/MainSelection.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/UIToggle.h"
#include "services/AdManager.h"
#include "shop/ShopManager.h"
#include "tests/scenes/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;

// Runs the booted game instead of a scene made for the test. The helpers hide the differences
// between the four customize steps, whose fields have different names, so that one test body can
// cover hair, tops, shoes and jewellery. Most of them expect Launch to have run and a step to have
// been opened.
class CustomizeSceneTest : public Testing::GameTest {
protected:
    /// A fresh run of the game at `levelIndex`, up to the level's first step, with videos treated as `ads` says.
    void Launch(int levelIndex, Harvane::QeltPlugins::SdkAdsMode ads = Harvane::QeltPlugins::SdkAdsMode::Watch) {
        // The old runtime is replaced before anything else, so money, purchases and unlocks from
        // an earlier case cannot carry over. The way videos behave is fixed for the whole run at
        // this point.
        FreshRuntime();
        Harvane::QeltPlugins::SdkSimulatorSettings sdk;
        sdk.adsMode = ads;
        Boot(levelIndex, sdk);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Step();
    }

    StepLoader* Loader() const { return Steps() ? Steps()->stepLoader.Get() : nullptr; }
    ShopManager& Shop() const { return *ShopManager::instance.Get(); }

    // Needs a loaded scene, since the loader is used without a check. Kinds other than the four
    // listed give null, which Open passes on to its caller.
    CustomizeStep* StepOf(CustomizeTypes kind) const {
        switch (kind) {
            case CustomizeTypes::Hair: return Loader()->customizeHair.Get();
            case CustomizeTypes::Top: return Loader()->customizeTop.Get();
            case CustomizeTypes::Shoe: return Loader()->customizeShoe.Get();
            case CustomizeTypes::Jewelry: return Loader()->customizeJewelry.Get();
            default: return nullptr;
        }
    }

    /// Begins the customize step of `kind`, as the steps before it would on ending, and lets its row build.
    CustomizeStep* Open(CustomizeTypes kind) {
        CustomizeStep* step = StepOf(kind);
        if (!step) return nullptr;
        // The manager is placed one before the wanted step, so that NextStep begins exactly that
        // one: for a step that is child 5, the index becomes 4. This depends on step numbers being
        // the same as the order of the children.
        Steps()->currentStepIndex = step->GetTransform()->GetSiblingIndex() - 1;
        Steps()->NextStep();
        Frames(4);
        return step;
    }

    static PopulateGroupUI* RowOf(const CustomizeStep* step) {
        return step->customizeUI->GetComponent<PopulateGroupUI>();
    }
    // Cells are found by their place in the row, which the tests treat as the item's position in
    // its list.
    static GameObject* Cell(const CustomizeStep* step, int index) {
        return CellParts::Child(RowOf(step)->modelGroupParent.Get(), index);
    }
    static bool LockShown(GameObject* cell) { return CellParts::Lock(cell)->ActiveSelf(); }

    // Clicks a cell through the input layer as a finger would, so whatever covers the cell or
    // switches it off counts. The fade gets up to 5 seconds to go and the click up to 1 second to
    // be played, and one more frame lets its effects show.
    void Tap(GameObject* cell) {
        // The shared fade takes the touches while it plays.
        RunUntil([] { return !(TurnOff::instance && TurnOff::instance->GetGameObject()->ActiveInHierarchy()); }, 5.0);
        auto& driver = runtime->Service<Engine::InputDriver>();
        driver.Click(*static_cast<Engine::RectTransform*>(cell->GetTransform()));
        RunUntil([&driver] { return !driver.HasPending(); }, 1.0);
        Frames(1);
    }

    /// The state of the doll's wiggle layer.
    static std::string DollWiggle() {
        // Missing parts are reported as text instead of failing here, so a failed comparison says
        // whether the animator or the layer was absent.
        const Engine::Animator* animator = DollAnim::instance ? DollAnim::instance->anim.Get() : nullptr;
        if (!animator || !animator->Controller()) return "no animator";
        const std::vector<Engine::AnimatorLayer>& layers = animator->Controller()->layers;
        for (size_t i = 0; i < layers.size(); ++i)
            if (layers[i].name == "Wiggle Layer") return animator->CurrentStateName(static_cast<int>(i));
        return "no wiggle layer";
    }

    /// The models of the step's list in use.
    static const CustomizeStep::Models& ModelsOf(const CustomizeStep* step, bool fantasy) {
        // The casts are tried in turn and whatever remains is taken to be jewellery. A step of any
        // other kind must not be passed, as the last cast would give null and be dereferenced.
        if (auto* hair = dynamic_cast<const CustomizeHair*>(step)) return fantasy ? hair->hairFantasyModels : hair->hairModels;
        if (auto* top = dynamic_cast<const CustomizeTop*>(step)) return fantasy ? top->topFantasyModels : top->topModels;
        if (auto* shoe = dynamic_cast<const CustomizeShoe*>(step)) return fantasy ? shoe->shoeFantasyModels : shoe->shoeModels;
        auto* jewelry = dynamic_cast<const CustomizeJewelry*>(step);
        return fantasy ? jewelry->jewelryFantasyModels : jewelry->jewelryModels;
    }
    /// The positions of the shown models of both lists, fantasy ones after "f".
    static std::string ShownModels(const CustomizeStep* step) {
        // With regular model 2 and fantasy model 0 both shown the result is "2 f0", and with
        // nothing shown it is empty. A space in the text therefore means that more than one item
        // is worn.
        std::string shown;
        for (bool fantasy : {false, true}) {
            const CustomizeStep::Models& list = ModelsOf(step, fantasy);
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]->ActiveSelf()) shown += (shown.empty() ? "" : " ") + std::string(fantasy ? "f" : "") + std::to_string(i);
        }
        return shown;
    }
    // What the current choice adds to the doll's worth, which each kind of step keeps under its
    // own name. As in ModelsOf, jewellery is the remaining case.
    static int32_t PriceOf(const CustomizeStep* step) {
        if (auto* hair = dynamic_cast<const CustomizeHair*>(step)) return hair->HairPrice;
        if (auto* top = dynamic_cast<const CustomizeTop*>(step)) return top->OutfitPrice;
        if (auto* shoe = dynamic_cast<const CustomizeShoe*>(step)) return shoe->ShoePrice;
        return dynamic_cast<const CustomizeJewelry*>(step)->JewelryPrice;
    }
    static int32_t IndexOf(const CustomizeStep* step) {
        if (auto* hair = dynamic_cast<const CustomizeHair*>(step)) return hair->currentHairIndex;
        if (auto* top = dynamic_cast<const CustomizeTop*>(step)) return top->currentTopIndex;
        if (auto* shoe = dynamic_cast<const CustomizeShoe*>(step)) return shoe->currentShoeIndex;
        return dynamic_cast<const CustomizeJewelry*>(step)->currentJewelryIndex;
    }
    /// Where the level template's starting look dresses the doll: the start picture's position in the regular
    /// list of `step`'s kind (0 without one).
    static int32_t StartIndexOf(const CustomizeStep* step) {
        const LevelTemplate* level = DataContainer::CurrentLevelData();
        const ItemList* items = DataContainer::instance ? DataContainer::instance->_itemSpriteData.Get() : nullptr;
        if (!level || !items) return 0;
        // Jewellery is assumed first and replaced when one of the casts below succeeds. Each of
        // those lines sets the picture and its list together through the comma operator, so the
        // two cannot drift apart.
        const Engine::Sprite* start = level->startJewelry.Get();
        const ItemList::Sprites* list = &items->jewelryList;
        if (dynamic_cast<const CustomizeHair*>(step)) start = level->startHair.Get(), list = &items->hairList;
        if (dynamic_cast<const CustomizeTop*>(step)) start = level->startTop.Get(), list = &items->topList;
        if (dynamic_cast<const CustomizeShoe*>(step)) start = level->startShoe.Get(), list = &items->shoeList;
        int32_t found = 0;
        // The loop does not stop at a match, so a picture listed twice gives its last position. A
        // picture that is not in the list gives 0.
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].Get() == start) found = static_cast<int32_t>(i);
        return found;
    }
    static GameObject* ColorCell(const CustomizeStep* step, int index) {
        return CellParts::Child(RowOf(step)->colorGroupParent.Get(), index);
    }

    /// The rewarded-video table lists hair item `index`; the rows mark their cells anew.
    void HairVideoAt(int index) {
        // The table is replaced, not extended, so this is the one regular hair item offered for a
        // video. Rows that already exist do not notice the change, so the fantasy switch is sent
        // in its off position to have them built again, and four frames let that finish.
        AdManager::instance->regularCustomize.regularHairRVs = {index};
        GameManager::instance->InvokeFantasyToggle(false);
        Frames(4);
    }

};

TEST_F(CustomizeSceneTest, EveryCellShowsTheItemLockAndPriceOfItsPosition) {
    struct Case {
        const char* name;
        int levelIndex;  // a level whose customization has the kind
        CustomizeTypes kind;
        // A pointer to a member lets each case name the picture list it is compared with, while
        // the list itself is fetched from the container after the launch.
        ItemList::Sprites ItemList::*list;
    };
    const std::vector<Case> cases = {
        {"hair", 0, CustomizeTypes::Hair, &ItemList::hairList},
        {"tops", 0, CustomizeTypes::Top, &ItemList::topList},
        {"shoes", 6, CustomizeTypes::Shoe, &ItemList::shoeList},
        {"jewellery", 6, CustomizeTypes::Jewelry, &ItemList::jewelryList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(c.levelIndex);
        const CustomizeStep* step = Open(c.kind);
        ASSERT_NE(step, nullptr);
        const ItemList::Sprites& pictures = DataContainer::instance->_itemSpriteData.Get()->*c.list;
        // The count is asserted first, because the loop below uses one index for both the cells
        // and the pictures.
        ASSERT_EQ(RowOf(step)->modelGroupParent->GetTransform()->ChildCount(), static_cast<int>(pictures.size()));
        for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
            SCOPED_TRACE(i);
            GameObject* cell = Cell(step, i);
            EXPECT_EQ(CellParts::Picture(cell)->sprite.Get(), pictures[static_cast<size_t>(i)].Get());
            // The shop is the reference for the lock and the price. The price text is compared for
            // locked cells alone, as an item already owned has nothing left to pay.
            const bool locked = Shop().CheckLockedState(c.kind, ItemTypes::Model, i);
            EXPECT_EQ(LockShown(cell), locked);
            if (locked) {
                EXPECT_EQ(CellParts::CostText(cell)->GetText(),
                          std::to_string(Shop().GetCost(c.kind, ItemTypes::Model, i)));
            }
        }
    }
}

TEST_F(CustomizeSceneTest, ALockedCellTappedIsBoughtOnlyWhenTheBalanceHoldsItsPrice) {
    struct Case {
        const char* name;
        int balance;
        bool bought;
    };
    // The two balances lie on either side of the item's price: 500 covers it and 100 does not.
    for (const Case& c : {Case{"enough money", 500, true}, Case{"not enough money", 100, false}}) {
        SCOPED_TRACE(c.name);
        Launch(0);
        auto* hair = static_cast<CustomizeHair*>(Open(CustomizeTypes::Hair));
        ASSERT_NE(hair, nullptr);
        const int item = 3;
        // The item must be locked to begin with, otherwise the tap would merely choose it and no
        // purchase would take place.
        ASSERT_TRUE(Shop().CheckLockedState(CustomizeTypes::Hair, ItemTypes::Model, item));
        const int price = Shop().GetCost(CustomizeTypes::Hair, ItemTypes::Model, item);
        // The balance is set directly and after the step has opened, so the amounts compared below
        // start from a known number.
        Shop().balance = c.balance;
        Engine::LogCapture log;
        Tap(Cell(hair, item));
        EXPECT_EQ(Shop().balance, c.bought ? c.balance - price : c.balance);
        EXPECT_EQ(Shop().CheckLockedState(CustomizeTypes::Hair, ItemTypes::Model, item), !c.bought);
        // The shop's record and the cell's lock are checked separately, because a purchase has to
        // change both.
        EXPECT_EQ(LockShown(Cell(hair, item)), !c.bought);
        EXPECT_EQ(CellParts::Checkmark(Cell(hair, item))->Enabled(), c.bought) << "only an item owned shows chosen";
        EXPECT_EQ(hair->currentHairIndex, c.bought ? item : StartIndexOf(hair)) << "a failed purchase keeps the starting look";
        EXPECT_EQ(log.Contains("Not Enough Money"), !c.bought);
        Frames(4);  // the wiggle blends in
        EXPECT_EQ(DollWiggle(), "Wiggle") << "the doll answers every tap";
    }
}

TEST_F(CustomizeSceneTest, AVideoCellIsUnlockedByAWatchedVideoAndUnusableWhileNoneCanBeShown) {
    using Ads = Harvane::QeltPlugins::SdkAdsMode;
    struct Case {
        const char* name;
        Ads ads;
        bool usable;
        bool unlocked;
        const char* line;
    };
    // A watched video unlocks the item. A skipped one leaves it locked and writes a message. When
    // no video can load, the toggle is not interactable and the tap has no effect. A null `line`
    // means that no message is checked.
    for (const Case& c : {Case{"watched", Ads::Watch, true, true, nullptr},
                          Case{"skipped", Ads::Skip, true, false, "Didn't finish ad"},
                          Case{"never loads", Ads::Unavailable, false, false, nullptr}}) {
        SCOPED_TRACE(c.name);
        Launch(0, c.ads);
        auto* hair = static_cast<CustomizeHair*>(Open(CustomizeTypes::Hair));
        ASSERT_NE(hair, nullptr);
        const int item = 4;
        HairVideoAt(item);
        // At 60 frames per second this is a little over three seconds.
        Frames(200);  // the simulated videos load; a cell waiting for one asks again every few seconds
        GameObject* cell = Cell(hair, item);
        EXPECT_EQ(cell->GetComponent<Engine::UI::Toggle>()->Interactable(), c.usable);
        // There is money enough to buy the item outright, so an unchanged balance proves that a
        // video cell does not fall back to a purchase.
        Shop().balance = 10000;
        // The level's starting look dresses the doll before the step; an item not had leaves it so.
        const int startIndex = hair->currentHairIndex;
        // The look before the tap is recorded, because the two cases that fail must end with the
        // same model and index and not with a default.
        const std::string startModels = ShownModels(hair);
        Engine::LogCapture log;
        Tap(cell);
        // Five seconds of frames let the simulated video run to its end, since the reward arrives
        // after the tap and not during it.
        Frames(300);  // the video plays
        EXPECT_EQ(Shop().balance, 10000) << "a video cell is never bought";
        EXPECT_EQ(Shop().CheckLockedState(CustomizeTypes::Hair, ItemTypes::Model, item), !c.unlocked);
        EXPECT_EQ(LockShown(Cell(hair, item)), !c.unlocked);
        EXPECT_EQ(hair->currentHairIndex, c.unlocked ? item : startIndex);
        EXPECT_EQ(ShownModels(hair), c.unlocked ? std::to_string(item) : startModels) << "the doll wears what was unlocked";
        EXPECT_EQ(hair->HairPrice, c.unlocked ? Shop().RvCustomizationPrice() : 0)
            << "a watched video is worth more than the free choice it repeats";
        // The level's note that a video was watched depends on the reward, so a skipped video does
        // not set it.
        EXPECT_EQ(Steps()->hasWatchedAnyRV, c.unlocked);
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
    }
}

TEST_F(CustomizeSceneTest, AChoiceDressesTheDollInItAndKeepsWhatItAddsToTheDollsWorth) {
    struct Case {
        const char* name;
        int levelIndex;
        CustomizeTypes kind;
        int item;
        int balance;
        bool chosen;
        // Points at the shop field that holds the expected worth, so the test follows the shop's
        // own amounts instead of repeating them. Null stands for a worth of 0.
        int32_t ShopManager::*price;  // what the choice adds; none: nothing
    };
    // The list covers the ways a choice can end. Hair 0 costs nothing and adds nothing, hair 2
    // adds the free amount even with an empty purse, and hair 3 adds the paid amount with 5000 but
    // changes nothing with 0.
    const std::vector<Case> cases = {
        {"the first hair is free and worth nothing", 0, CustomizeTypes::Hair, 0, 0, true, nullptr},
        {"another free hair", 0, CustomizeTypes::Hair, 2, 0, true, &ShopManager::freeCustomizationPrice},
        {"a bought hair", 0, CustomizeTypes::Hair, 3, 5000, true, &ShopManager::paidCustomizationPrice},
        {"a hair too dear keeps the first", 0, CustomizeTypes::Hair, 3, 0, false, nullptr},
        {"a free top", 0, CustomizeTypes::Top, 1, 0, true, &ShopManager::freeCustomizationPrice},
        {"a bought top", 0, CustomizeTypes::Top, 3, 5000, true, &ShopManager::paidCustomizationPrice},
        {"a free shoe", 6, CustomizeTypes::Shoe, 2, 0, true, &ShopManager::freeCustomizationPrice},
        {"a bought jewel", 6, CustomizeTypes::Jewelry, 3, 5000, true, &ShopManager::paidCustomizationPrice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(c.levelIndex);
        CustomizeStep* step = Open(c.kind);
        ASSERT_NE(step, nullptr);
        const int start = IndexOf(step);
        const std::string startModels = ShownModels(step);
        // ShownModels puts a space between entries, so finding none means that at most one item is
        // worn at the start.
        EXPECT_EQ(startModels.find(' '), std::string::npos) << "the doll starts in one item: " << startModels;
        Shop().balance = c.balance;
        Tap(Cell(step, c.item));
        EXPECT_EQ(IndexOf(step), c.chosen ? c.item : start);
        // The whole text is compared, so a model that was left on beside the new one would fail
        // here as well.
        EXPECT_EQ(ShownModels(step), c.chosen ? std::to_string(c.item) : startModels) << "exactly one item worn";
        EXPECT_EQ(PriceOf(step), c.price ? Shop().*c.price : 0);
    }
}

TEST_F(CustomizeSceneTest, TheFantasySwitchDressesTheFirstFantasyItemAndRebuildsEachRowOnce) {
    Launch(0);
    auto* hair = static_cast<CustomizeHair*>(Open(CustomizeTypes::Hair));
    ASSERT_NE(hair, nullptr);
    // A position other than 0 is chosen first. Otherwise the later checks could not tell a
    // position that was kept from one that was reset.
    Tap(Cell(hair, 2));
    ASSERT_EQ(ShownModels(hair), "2");
    const auto rowSize = [&] { return RowOf(hair)->modelGroupParent->GetTransform()->ChildCount(); };
    const auto fantasyPictures = static_cast<int>(DataContainer::instance->_fantasySpriteData->hairList.size());
    // Switches in quick succession, as a player flicking the switch would: each row ends with one build's cells.
    GameManager::instance->InvokeFantasyToggle(true);
    // One frame lets the first build get under way before the next switch interrupts it. The two
    // switches after it come within the same frame, so the off state is replaced before it has had
    // a frame of its own.
    Frames(1);
    GameManager::instance->InvokeFantasyToggle(false);
    GameManager::instance->InvokeFantasyToggle(true);
    Frames(4);
    // The row must hold exactly one list's worth of cells. Cells left from an interrupted build
    // would make the count too high.
    EXPECT_EQ(rowSize(), fantasyPictures) << "no cells of a cancelled build stay";
    EXPECT_TRUE(hair->fantasyMode);
    // The switch puts on the first fantasy model while `currentHairIndex` still says 2, so the
    // position and the model shown do not match until the next tap.
    EXPECT_EQ(ShownModels(hair), "f0");
    EXPECT_EQ(hair->currentHairIndex, 2) << "the position stays until the next choice";
    Tap(Cell(hair, 1));
    EXPECT_EQ(ShownModels(hair), "f1");
    GameManager::instance->InvokeFantasyToggle(false);
    Frames(4);
    EXPECT_EQ(rowSize(), static_cast<int>(DataContainer::instance->_itemSpriteData->hairList.size()));
    // Going back puts on the first regular item again, neither the 2 chosen before the switch nor
    // the 1 chosen in fantasy.
    EXPECT_EQ(ShownModels(hair), "0");
}

TEST_F(CustomizeSceneTest, TheTopsColoursAreFantasyItemsBoughtFromTheFantasyLists) {
    // Colours are priced at nothing, so a locked one is always bought.
    struct Case {
        const char* name;
        int colour;
        int balance;
        bool worn;
    };
    // Colour 1 is worn with an empty purse. Colour 4 goes through a purchase, with 5000 in the
    // balance.
    for (const Case& c : {Case{"a free colour", 1, 0, true}, Case{"a locked colour bought", 4, 5000, true}}) {
        SCOPED_TRACE(c.name);
        Launch(0);
        auto* top = static_cast<CustomizeTop*>(Open(CustomizeTypes::Top));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(RowOf(top)->colorGroupParent->GetTransform()->ChildCount(), 0) << "no colours outside fantasy";
        GameManager::instance->InvokeFantasyToggle(true);
        Frames(4);
        // The row has to match the step's list of materials, as the same colour number later picks
        // both the cell and the material.
        ASSERT_EQ(RowOf(top)->colorGroupParent->GetTransform()->ChildCount(),
                  static_cast<int>(top->topColorMaterials.size()));
        // Both lock states and the cost are read before the tap, because a purchase changes the
        // fantasy state and the checks below need the earlier values.
        const bool locked = Shop().CheckFantasyLockedState(CustomizeTypes::Top, ItemTypes::Color, c.colour);
        const int cost = Shop().GetFantasyCost(CustomizeTypes::Top, ItemTypes::Color, c.colour);
        const bool regularLock = Shop().CheckLockedState(CustomizeTypes::Top, ItemTypes::Color, c.colour);
        EXPECT_EQ(LockShown(ColorCell(top, c.colour)), locked) << "the cell shows the fantasy lock";
        Shop().balance = c.balance;
        Engine::LogCapture log;
        Tap(ColorCell(top, c.colour));
        // Money changes hands only for a colour that was locked, so the free one must leave the
        // balance as it was.
        const bool bought = locked && c.worn;
        EXPECT_EQ(Shop().balance, bought ? c.balance - cost : c.balance) << "the fantasy price is paid";
        EXPECT_EQ(Shop().CheckFantasyLockedState(CustomizeTypes::Top, ItemTypes::Color, c.colour), locked && !c.worn);
        EXPECT_EQ(Shop().CheckLockedState(CustomizeTypes::Top, ItemTypes::Color, c.colour), regularLock)
            << "the regular colour list is not touched";
        EXPECT_EQ(LockShown(ColorCell(top, c.colour)), locked && !c.worn);
        EXPECT_EQ(log.Contains("Not Enough Money"), !c.worn);
        // The material is compared by identity with the entry in the step's list, which needs the
        // shared material and not a copy made for this renderer.
        const Engine::Material* worn = top->CurrentTop()->GetComponent<Engine::MeshRenderer>()->SharedMaterial();
        EXPECT_EQ(worn == top->topColorMaterials[static_cast<size_t>(c.colour)].Get(), c.worn);
    }
}

TEST_F(CustomizeSceneTest, AFreeTopPointsAtTheNextButtonInTheFirstLevelAndShowsAnInterstitialFromTheThird) {
    struct Case {
        int levelIndex;
        bool hint;
        bool interstitial;
    };
    // The indices start at 0, so these are the first three levels. The hint belongs to index 0 and
    // the interstitial to index 2, while index 1 has neither and shows that the two do not meet.
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.levelIndex);
        Launch(c.levelIndex);
        auto* top = static_cast<CustomizeTop*>(Open(CustomizeTypes::Top));
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(top->pointTutorial);
        Engine::LogCapture log;
        Tap(Cell(top, 1));
        // The pointer at the items goes away with the first choice in all three levels, whether or
        // not the hint at the next button takes its place.
        EXPECT_FALSE(top->pointTutorial->ActiveSelf());
        EXPECT_EQ(top->nextCustomizePointTutorial->ActiveSelf(), c.hint);
        EXPECT_EQ(log.ContainsFragment("interstitial for SelectFreeOutfit"), c.interstitial);
        // Leaving the step has to hide the hint too, otherwise it would go on pointing over the
        // following step.
        Steps()->NextStep();
        Frames(2);
        EXPECT_FALSE(top->nextCustomizePointTutorial->ActiveSelf()) << "the hint goes with the step";
    }
}

TEST_F(CustomizeSceneTest, AVideoThatEndsAfterItsStepIsGoneChangesNothing) {
    Launch(0);
    auto* hair = static_cast<CustomizeHair*>(Open(CustomizeTypes::Hair));
    ASSERT_NE(hair, nullptr);
    HairVideoAt(4);
    Frames(200);
    // The tap starts the video and the step is destroyed right after it, so the video's result
    // arrives when the step that asked for it no longer exists.
    Tap(Cell(hair, 4));
    Engine::Destroy(hair->GetGameObject());
    Frames(300);
    // Neither the shop nor the steps manager may record a reward by then, even though both outlive
    // the step and the video was watched.
    EXPECT_TRUE(Shop().CheckLockedState(CustomizeTypes::Hair, ItemTypes::Model, 4));
    EXPECT_FALSE(Steps()->hasWatchedAnyRV);
}

TEST_F(CustomizeSceneTest, TheCustomizeScreenFitsThePhoneAndItsPartsDoNotOverlap) {
    // The renderer draws the 3D scene only, so the screen is checked by the rectangles a player would see.
    Launch(0);
    const CustomizeStep* top = Open(CustomizeTypes::Top);
    ASSERT_NE(top, nullptr);
    const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                              static_cast<float>(Engine::Screen::Height())};
    // The cast is unchecked, so this may be used for screen objects alone, those placed by a
    // RectTransform.
    auto rectOf = [](const GameObject* object) {
        return static_cast<const Engine::RectTransform*>(object->GetTransform())->ScreenRect();
    };
    // Half a pixel is allowed on each side for rounding: on a screen 1080 wide, a part ending at
    // 1080.4 still counts as inside.
    auto inside = [](const Engine::Rect& inner, const Engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    };
    // Two rectangles are apart as soon as one of the four sides separates them. Touching is
    // allowed, and so is an overlap of up to half a pixel: if one ends at 100 and the other starts
    // at 99.6, they pass.
    auto apart = [](const Engine::Rect& a, const Engine::Rect& b) {
        return a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f || a.y + a.height <= b.y + 0.5f ||
               b.y + b.height <= a.y + 0.5f;
    };
    const MainSelection& bar = *MainSelection::instance.Get();
    ASSERT_TRUE(bar.GetGameObject()->ActiveInHierarchy());
    // The rows are found by their order in the step's UI, items first and colours second, so a new
    // panel put before them would shift both.
    GameObject* itemRow = top->customizeUI->GetTransform()->GetChild(0)->GetGameObject();
    GameObject* colorRow = top->customizeUI->GetTransform()->GetChild(1)->GetGameObject();
    // The strip that holds the tabs is measured, not the whole bar, because the previous and next
    // buttons are compared with it below.
    const Engine::Rect barRect = rectOf(bar._scrollTransform->GetGameObject());
    for (const GameObject* part : std::initializer_list<const GameObject*>{
             itemRow, colorRow, bar.GetGameObject(), bar.prevButton->GetGameObject(),
             bar.nextButtonImage->GetGameObject(), bar.tickButtonForFirst.Get()})
        EXPECT_TRUE(inside(rectOf(part), screen)) << part->GetName();
    EXPECT_TRUE(apart(barRect, rectOf(itemRow))) << "the tabs stand clear of the items";
    EXPECT_TRUE(apart(barRect, rectOf(colorRow)));
    EXPECT_TRUE(apart(rectOf(itemRow), rectOf(colorRow)));
    EXPECT_TRUE(apart(barRect, rectOf(bar.prevButton->GetGameObject())));
    EXPECT_TRUE(apart(barRect, rectOf(bar.nextButtonImage->GetGameObject())));
    // Screen rectangles are measured from the bottom, so the larger y is the higher one.
    EXPECT_GT(rectOf(bar.GetGameObject()).y, rectOf(colorRow).y) << "the bar stands above the rows";
    // The first cells are whole on screen, inside their row; every tab of the level is inside the strip.
    const Engine::Rect rowRect = rectOf(itemRow);
    // Four cells are checked and not the whole row, because cells further along may lie outside
    // the visible part.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(inside(rectOf(Cell(top, i)), rowRect)) << "cell " << i;
    for (const Engine::Ref<GameObject>& tab : bar.selectionSteps)
        EXPECT_TRUE(inside(rectOf(tab.Get()), barRect)) << tab->GetName();
}

}  // namespace
}  // namespace Glimmora
