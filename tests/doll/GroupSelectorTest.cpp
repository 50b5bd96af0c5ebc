// A tap on an item cell, through the input layer: the row's selector reports the cell's position after its
// feedback, a locked cell never shows as chosen, and a rewarded-video cell stays unusable until a video is ready.
#include "doll/CellParts.h"
#include "doll/GroupSelector.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/UIImage.h"
#include "engine/UIToggle.h"
#include "engine/UIToggleGroup.h"
#include "tests/doll/ItemRowFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using CustomizeTypes = DataEnums::CustomizeTypes;
using Testing::RowSetup;

// The tests compare the whole list of reported positions, so a missing report, a repeated one and
// a wrong order all show up.
class GroupSelectorTest : public Testing::ItemRowTest {
protected:
    /// Four hair items, the third locked for 300.
    void FourHairItems() {
        // The lists run in parallel, one entry per picture: entry 2 is the locked hair and, in the
        // cost list, its price. The fantasy lists have the same length but lock nothing.
        items->hairList = Pictures(4);
        fantasyItems->hairList = Pictures(4);
        locked.hairLockedList = {false, false, true, false};
        costs.hairCostList = {0, 0, 300, 0};
        fantasyLocked.hairLockedList = {false, false, false, false};
        fantasyCosts.hairCostList = {0, 0, 0, 0};
    }

    static bool IsOn(GameObject* cell) { return cell->GetComponent<Engine::UI::Toggle>()->IsOn(); }
    static bool Usable(GameObject* cell) { return cell->GetComponent<Engine::UI::Toggle>()->Interactable(); }
};

TEST_F(GroupSelectorTest, ATappedCellReportsItsPositionAndFromThenOnOneCellStaysChosen) {
    FourHairItems();
    Build();
    UntilBuilt();
    auto* group = row->modelGroupParent->GetComponent<Engine::UI::ToggleGroup>();
    EXPECT_TRUE(group->allowSwitchOff) << "nothing is chosen before the first tap";

    Tap(ItemCell(3));
    EXPECT_EQ(chosen, (std::vector<int>{3}));
    // Once a cell is chosen the group no longer permits an empty choice, which is why the second
    // tap on cell 3 leaves it on instead of switching it off.
    EXPECT_FALSE(group->allowSwitchOff);
    Tap(ItemCell(3));
    EXPECT_EQ(chosen, (std::vector<int>{3, 3})) << "tapping the chosen cell chooses it again";
    EXPECT_TRUE(IsOn(ItemCell(3)));
    Tap(ItemCell(0));
    EXPECT_EQ(chosen, (std::vector<int>{3, 3, 0})) << "the cell switched off reports nothing";
    EXPECT_FALSE(IsOn(ItemCell(3)));
}

TEST_F(GroupSelectorTest, ALockedCellNeverShowsItsCheckmarkAndTheNewMarkerGoesOnTheTap) {
    FourHairItems();
    Build();
    UntilBuilt();
    // Two markers are shown so that clearing the tapped cell's marker can be told from clearing
    // them all.
    CellParts::NewMarker(ItemCell(2))->SetActive(true);
    CellParts::NewMarker(ItemCell(1))->SetActive(true);

    Tap(ItemCell(2));
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_FALSE(CellParts::Checkmark(ItemCell(2))->Enabled()) << "locked";
    EXPECT_FALSE(CellParts::NewMarker(ItemCell(2))->ActiveSelf());
    EXPECT_TRUE(CellParts::NewMarker(ItemCell(1))->ActiveSelf()) << "only the tapped cell's marker";

    // No tap comes in between: cell 2 is still the chosen one, and its lock alone kept the
    // checkmark hidden.
    row->UnlockItemUI(DataEnums::ItemTypes::Model, 2);
    EXPECT_TRUE(CellParts::Checkmark(ItemCell(2))->Enabled()) << "the unlock shows it chosen";
    Tap(ItemCell(1));
    EXPECT_TRUE(CellParts::Checkmark(ItemCell(1))->Enabled());
}

TEST_F(GroupSelectorTest, AfterARebuildEveryTapIsReportedOnce) {
    FourHairItems();
    Build();
    UntilBuilt();
    // Going to the fantasy items and back builds the row again each time. A listener left over
    // from an earlier build would put a second entry in the list after a single tap.
    game->InvokeFantasyToggle(true);
    UntilBuilt();
    game->InvokeFantasyToggle(false);
    UntilBuilt();
    Tap(ItemCell(1));
    EXPECT_EQ(chosen, (std::vector<int>{1}));
}

TEST_F(GroupSelectorTest, ACellWithoutAnimatorIsReportedAndTheTapStillCounts) {
    FourHairItems();
    // Has to exist before the build and the tap, so that a message from either is captured.
    Engine::LogCapture log;
    Build({.doButtonFeedback = true, .cellAnimator = false});
    UntilBuilt();
    Tap(ItemCell(1));
    EXPECT_TRUE(log.ContainsFragment("Missing Animator Component in "));
    EXPECT_EQ(chosen, (std::vector<int>{1}));

    // The same tap on cells that do have an animator. The run starts over, so the items are filled
    // in again before Build.
    NewRun();
    FourHairItems();
    Build({.doButtonFeedback = true});
    UntilBuilt();
    Tap(ItemCell(1));
    EXPECT_EQ(selector->buttonAnim.Get(), ItemCell(1)->GetComponent<Engine::Animator>());
    EXPECT_EQ(selector->buttonAnim->CurrentStateName(), "Pressed");
}

TEST_F(GroupSelectorTest, AVideoCellStaysUnusableUntilAVideoIsReadyWhicheverListenerRunsFirst) {
    // The order in which the two parts are added decides whose listener runs first, and the result
    // has to be the same both ways.
    for (bool converterFirst : {true, false}) {
        SCOPED_TRACE(converterFirst ? "marker added before the selector" : "marker added after the selector");
        NewRun();
        InstallSimulator();
        MakeBridge();
        FourHairItems();
        // Position 2 is also the cell that FourHairItems locks, so the video cell here is a locked
        // one.
        hairVideoPositions = {2};
        Build({.withConverter = true, .converterLast = !converterFirst, .disableAds = false});
        UntilBuilt();
        EXPECT_FALSE(Usable(ItemCell(2))) << "no video has loaded yet";
        EXPECT_TRUE(Usable(ItemCell(1)));
        // This tap must leave the list empty; otherwise the single entry expected at the end could
        // not be credited to the later tap.
        Tap(ItemCell(2));
        EXPECT_TRUE(chosen.empty()) << "an unusable cell does not report";
        LetAdsLoad();
        Frames(200);
        EXPECT_TRUE(Usable(ItemCell(2))) << "a video is ready";
        Tap(ItemCell(2));
        EXPECT_EQ(chosen, (std::vector<int>{2}));
    }
}

}  // namespace
}  // namespace Glimmora
