// Item rows: one cell per picture of the kind's list, each with the shop's lock and price at the same position;
// rebuilt on the fantasy switch, one build at a time.
#include "doll/CellParts.h"
#include "doll/PopulateGroupUI.h"
#include "engine/Log.h"
#include "engine/UIImage.h"
#include "tests/doll/ItemRowFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Sprite;
using CustomizeTypes = DataEnums::CustomizeTypes;
using ItemTypes = DataEnums::ItemTypes;
using Sprites = ItemList::Sprites;
using Testing::RowSetup;

// Turns the cells on screen into positions and price strings, so a test can compare a whole row
// with one expected list.
class PopulateGroupUITest : public Testing::ItemRowTest {
protected:
    /// What the player sees on each cell of a row: its picture's position in `list`, its lock and its price.
    struct Shown {
        std::vector<int> pictures;
        std::vector<std::string> costs;  // "" for an unlocked cell
    };
    // The list passed in has to belong to the mode the row is in. Reading a fantasy row against
    // the regular pictures gives -1 for its cells.
    Shown ItemRow(const Sprites& list) const { return Read(list, false); }
    Shown ColorRow(const Sprites& list) const { return Read(list, true); }

    // Finds each cell's picture in the list by pointer. A correct row of three reads {0, 1, 2}, a
    // swapped one {1, 0, 2}, and a picture from elsewhere gives -1. Should a sprite occur twice in
    // the list, the later position wins, so the lists need distinct pictures.
    Shown Read(const Sprites& list, bool colors) const {
        Shown shown;
        const int count = colors ? ColorCellCount() : ItemCellCount();
        for (int i = 0; i < count; ++i) {
            GameObject* cell = colors ? ColorCell(i) : ItemCell(i);
            int position = -1;
            for (size_t j = 0; j < list.size(); ++j)
                if (list[j].Get() == PictureOf(cell)) position = static_cast<int>(j);
            shown.pictures.push_back(position);
            shown.costs.push_back(CostShown(cell));
        }
        return shown;
    }

    /// Lock and price lists of `count` free items.
    void FreeHair(int count, int fantasyCount) {
        // The sizes should match the picture lists, because locks and prices are read at the same
        // positions as the pictures. For five regular and three fantasy pictures the call is
        // FreeHair(5, 3).
        locked.hairLockedList.assign(static_cast<size_t>(count), false);
        costs.hairCostList.assign(static_cast<size_t>(count), 0);
        fantasyLocked.hairLockedList.assign(static_cast<size_t>(fantasyCount), false);
        fantasyCosts.hairCostList.assign(static_cast<size_t>(fantasyCount), 0);
    }

    // The expected reading of a complete row in order: Positions(4) is {0, 1, 2, 3}.
    static std::vector<int> Positions(int count) {
        std::vector<int> positions;
        for (int i = 0; i < count; ++i) positions.push_back(i);
        return positions;
    }
};

// Each case builds a screen of its own, switches to fantasy if asked, and compares the item row
// and, where expected, the colour row with the lists they should come from.
TEST_F(PopulateGroupUITest, CellsShowTheKindsPicturesWithTheShopsLocksAndPricesAtTheSamePositions) {
    struct Case {
        const char* name;
        RowSetup setup;
        bool fantasy;
        // A member pointer names the list without tying it to one ItemList, so the check can apply
        // it to the regular or the fantasy data, whichever the case uses.
        Sprites ItemList::*list;
        Sprites ItemList::*colorList;  // null: no colour cells
        std::vector<std::string> costs;
        std::vector<std::string> colorCosts;
    };
    // The expected prices follow from the lists set in the loop below. Regular hair is locked at
    // positions 2 and 3 with prices 300 and 350, which gives {"", "", "300", "350"}. A "0" is a
    // locked cell without a price, which is a different result from the "" of an unlocked one.
    const std::vector<Case> cases = {
        {"hair", {.kind = CustomizeTypes::Hair}, false, &ItemList::hairList, nullptr, {"", "", "300", "350"}, {}},
        {"hair cells without SelectorInfo keep their positions", {.kind = CustomizeTypes::Hair, .selectorCells = false},
         false, &ItemList::hairList, nullptr, {"", "", "300", "350"}, {}},
        {"regular tops have no colour row", {.kind = CustomizeTypes::Top, .colorRow = true}, false, &ItemList::topList,
         nullptr, {"", "120", "", ""}, {}},
        {"fantasy tops add their colours, locked by the top colour list at no price",
         {.kind = CustomizeTypes::Top, .colorRow = true}, true, &ItemList::topList, &ItemList::topColorList,
         {"", "", "900", ""}, {"", "0", "", ""}},
        {"fantasy hair adds its colours, every colour locked", {.kind = CustomizeTypes::Hair, .colorRow = true}, true,
         &ItemList::hairList, &ItemList::hairColorList, {"", "800", "", ""}, {"0", "0", "0", "0"}},
        {"fantasy cells are filled by position", {.kind = CustomizeTypes::Shoe}, true, &ItemList::shoeList, nullptr,
         {"", "", "", "70"}, {}},
        {"dye colours are items of the item row", {.kind = CustomizeTypes::HairDye, .colorRow = true}, false,
         &ItemList::hairDyeColorList, nullptr, {"25", "", "", ""}, {}},
        {"right leg list unless the row is for the left", {.kind = CustomizeTypes::Legs}, false,
         &ItemList::RightlegsList, nullptr, {"", "", "", ""}, {}},
        {"left arm list", {.kind = CustomizeTypes::Arms, .leftArm = true}, false, &ItemList::LeftarmsList, nullptr,
         {"", "", "", ""}, {}},
        {"jackets bring their colours in every mode", {.kind = CustomizeTypes::Jacket, .colorRow = true}, false,
         &ItemList::jacketList, &ItemList::jacketColorList, {"", "", "", ""}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime keeps the cells, pictures and build count of the previous case out of this
        // one, so it must come before any data is filled in.
        NewRun();
        locked.hairLockedList = {false, false, true, true};
        costs.hairCostList = {0, 0, 300, 350};
        locked.topLockedList = {false, true, false, false};
        costs.topCostList = {0, 120, 0, 0};
        locked.hairDyeColorLockedList = {true, false, false, false};
        costs.hairDyeColorCostList = {25, 0, 0, 0};
        // The fantasy values differ from the regular ones on purpose of the check: regular tops
        // are locked at position 1 for 120, fantasy tops at position 2 for 900. A row reading the
        // wrong mode's lists would therefore show the wrong cell locked.
        fantasyLocked.topLockedList = {false, false, true, false};
        fantasyCosts.topCostList = {0, 0, 900, 0};
        // No price list for top colours is set, so the locked colour at position 1 is expected to
        // read "0".
        fantasyLocked.topColorLockedList = {false, true, false, false};
        fantasyLocked.hairLockedList = {false, true, false, false};
        fantasyCosts.hairCostList = {0, 800, 0, 0};
        locked.shoeLockedList = {false, false, false, false};
        costs.shoeCostList = {0, 0, 0, 0};
        fantasyLocked.shoeLockedList = {false, false, false, true};
        fantasyCosts.shoeCostList = {0, 0, 0, 70};
        // Every list has four pictures of its own, so a cell that shows another list's picture reads as -1.
        for (ItemList* data : {items, fantasyItems})
            for (Sprites ItemList::*list : {&ItemList::hairList, &ItemList::topList, &ItemList::shoeList,
                                            &ItemList::hairDyeColorList, &ItemList::RightlegsList,
                                            &ItemList::LeftlegsList, &ItemList::LeftarmsList,
                                            &ItemList::RightarmsList, &ItemList::jacketList,
                                            &ItemList::jacketColorList, &ItemList::topColorList,
                                            &ItemList::hairColorList})
                data->*list = Pictures(4);
        // The regular row is built first even in a fantasy case, because the switch can be thrown
        // only once the screen exists.
        Build(c.setup);
        UntilBuilt();
        if (c.fantasy) {
            game->InvokeFantasyToggle(true);
            UntilBuilt();
        }
        // The pictures are looked up in the data of the mode that was last built, so cells left
        // over from the other mode would read as -1.
        const ItemList& data = c.fantasy ? *fantasyItems : *items;
        const Shown row = ItemRow(data.*c.list);
        EXPECT_EQ(row.pictures, Positions(4));
        EXPECT_EQ(row.costs, c.costs);
        if (c.colorList) {
            const Shown colors = ColorRow(data.*c.colorList);
            EXPECT_EQ(colors.pictures, Positions(4));
            EXPECT_EQ(colors.costs, c.colorCosts);
        } else {
            EXPECT_EQ(ColorCellCount(), 0);
        }
        // A fantasy case counts the first regular build and the one after the switch. A higher
        // number would mean the row had been built more often than asked.
        EXPECT_EQ(builds, c.fantasy ? 2 : 1);
    }
}

// Follows the build frame by frame. Build itself runs the first frame, so the announcement is due
// on the third frame in all, even though there are no cells to make.
TEST_F(PopulateGroupUITest, AnEmptyListGivesAnEmptyRowAndStillEndsTheBuild) {
    Build({.kind = CustomizeTypes::Jewelry});
    EXPECT_EQ(builds, 0);
    Frames(1);
    EXPECT_EQ(builds, 0) << "one frame between the reset and the cells";
    Frames(1);
    EXPECT_EQ(builds, 1) << "and one between the cells and the listeners";
    EXPECT_EQ(ItemCellCount(), 0);

    NewRun();
    // The capture has to exist before the build starts, or the message could be logged before
    // anything listens for it.
    Engine::LogCapture log;
    // With no group selector there is nothing to announce the build to, and the row is expected to
    // log that and carry on.
    Build({.kind = CustomizeTypes::Jewelry, .listenToRow = false});
    Frames(3);
    EXPECT_TRUE(log.Contains("Nothing to invoke on Panel (GameObject)"));
}

// The first case fails on its very first build. The second builds a regular row of three cells and
// fails only after the switch to fantasy, which shows that the failing build also clears the cells
// already there.
TEST_F(PopulateGroupUITest, AKindWithoutARowEndsTheBuildWithItsError) {
    struct Case {
        const char* name;
        CustomizeTypes kind;
        bool fantasy;
    };
    for (const Case& c : {Case{"no kind", CustomizeTypes::Null, false},
                          Case{"a make-up kind has no fantasy row", CustomizeTypes::EyeShadow, true}}) {
        SCOPED_TRACE(c.name);
        NewRun();
        items->eyeShadowList = Pictures(3);
        locked.eyeShadowLockedList = {false, false, false};
        costs.eyeShadowCostList = {0, 0, 0};
        Engine::LogCapture log;
        Build({.kind = c.kind});
        // With no kind set no announcement arrives, so this call uses up its frame limit, which is
        // enough for the error to be logged.
        UntilBuilt();
        if (c.fantasy) {
            game->InvokeFantasyToggle(true);
            // A fixed number of frames is used because the failing build will not raise builds.
            Frames(4);
        }
        EXPECT_TRUE(log.ContainsFragment("Invalid CustomizeType at Panel"));
        EXPECT_EQ(ItemCellCount(), 0);
        // The single build counted in the fantasy case is the regular one from before the switch.
        EXPECT_EQ(builds, c.fantasy ? 1 : 0) << "the failed build tells no one";
    }
}

// The two sets differ in size, five and three, so leftover or missing cells show up in the number
// of positions read and not just in the pictures.
TEST_F(PopulateGroupUITest, TheFantasySwitchReplacesTheCellsOneFrameLater) {
    items->hairList = Pictures(5);
    fantasyItems->hairList = Pictures(3);
    FreeHair(5, 3);
    Build();
    UntilBuilt();
    ASSERT_EQ(ItemCellCount(), 5);

    // Switching on, off and on again checks growing as well as shrinking, and that a set can be
    // built a second time.
    for (bool fantasy : {true, false, true}) {
        SCOPED_TRACE(fantasy ? "on" : "off");
        const Sprites& expected = fantasy ? fantasyItems->hairList : items->hairList;
        game->InvokeFantasyToggle(fantasy);
        // The state flips within the call itself, before any frame has run; the cells follow
        // later.
        EXPECT_EQ(row->FantasyState(), fantasy);
        Frames(1);
        EXPECT_EQ(ItemRow(expected).pictures, Positions(static_cast<int>(expected.size())))
            << "the old cells are gone and the new set is there";
        // The cells are in place already, so this waits for the announcement and then checks that
        // it left them unchanged.
        UntilBuilt();
        EXPECT_EQ(ItemRow(expected).pictures, Positions(static_cast<int>(expected.size())));
    }
}

// Two switches in quick succession end in regular mode, so the five regular pictures are the right
// result wherever the first build was interrupted.
TEST_F(PopulateGroupUITest, ASwitchDuringABuildCancelsItSoTheRowHoldsOneSet) {
    struct Case {
        const char* name;
        int framesBeforeSecondSwitch;  // after the first switch
    };
    for (const Case& c : {Case{"before the new cells are made", 0},
                          Case{"after the new cells were made, before they are announced", 1}}) {
        SCOPED_TRACE(c.name);
        NewRun();
        items->hairList = Pictures(5);
        fantasyItems->hairList = Pictures(3);
        FreeHair(5, 3);
        Build();
        UntilBuilt();
        // Counting from here leaves out the build made when the screen was set up.
        const int before = builds;
        game->InvokeFantasyToggle(true);
        // With 0 frames the second switch comes right after the first. With 1 frame the three
        // fantasy cells already exist and must be cleared away again.
        Frames(c.framesBeforeSecondSwitch);
        game->InvokeFantasyToggle(false);
        // Six frames leave room for a second announcement, so a cancelled build that still
        // finished would be counted.
        Frames(6);
        EXPECT_EQ(ItemRow(items->hairList).pictures, Positions(5)) << "no cell twice, none of the fantasy set";
        EXPECT_EQ(builds - before, 1) << "only the last build tells its listeners";
    }
}

// Covers two ways of hiding the row: before a build is requested, and in the middle of one that
// has already started.
TEST_F(PopulateGroupUITest, ABuildAskedForWhileTheRowIsHiddenRunsWhenItIsShown) {
    items->hairList = Pictures(5);
    fantasyItems->hairList = Pictures(3);
    FreeHair(5, 3);
    Build();
    UntilBuilt();
    panel->SetActive(false);
    game->InvokeFantasyToggle(true);
    // Frames pass while the panel is inactive, so the request has to be remembered until the panel
    // is shown.
    Frames(4);
    panel->SetActive(true);
    UntilBuilt();
    EXPECT_EQ(ItemRow(fantasyItems->hairList).pictures, Positions(3));

    // A build cut short by hiding the row finishes once it is shown again.
    game->InvokeFantasyToggle(false);
    // One frame takes the build past making its cells but not as far as the announcement, so
    // hiding the panel now interrupts it halfway.
    Frames(1);
    panel->SetActive(false);
    Frames(3);
    panel->SetActive(true);
    UntilBuilt();
    EXPECT_EQ(ItemRow(items->hairList).pictures, Positions(5));
}

// Starts with all cells locked in both rows, so an unlock that reaches a wrong cell or the wrong
// row changes one of the six flags.
TEST_F(PopulateGroupUITest, UnlockItemUIShowsOnlyTheNamedCellUnlocked) {
    fantasyItems->topList = Pictures(3);
    fantasyItems->topColorList = Pictures(3);
    fantasyLocked.topLockedList = {true, true, true};
    fantasyCosts.topCostList = {10, 20, 30};
    fantasyLocked.topColorLockedList = {true, true, true};
    Build({.kind = CustomizeTypes::Top, .colorRow = true});
    game->InvokeFantasyToggle(true);
    UntilBuilt();
    // Gives six flags, the three item cells first and the three colour cells after them. Colour
    // cell 1 is therefore at index 4 and item cell 2 at index 2.
    auto lockedCells = [this] {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(LockShown(ItemCell(i)));
        for (int i = 0; i < 3; ++i) shown.push_back(LockShown(ColorCell(i)));
        return shown;
    };
    // The checkmarks are turned off by hand so that the one UnlockItemUI turns on can be
    // recognised.
    for (int i = 0; i < 3; ++i) CellParts::Checkmark(ColorCell(i))->SetEnabled(false);

    row->UnlockItemUI(ItemTypes::Color, 1);
    EXPECT_EQ(lockedCells(), (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_TRUE(CellParts::Checkmark(ColorCell(1))->Enabled());
    EXPECT_FALSE(CellParts::Checkmark(ColorCell(0))->Enabled());
    // The colour unlocked before must stay unlocked, so two flags are now false: index 2 and index
    // 4.
    row->UnlockItemUI(ItemTypes::Model, 2);
    EXPECT_EQ(lockedCells(), (std::vector<bool>{true, true, false, true, false, true}));

    Engine::LogCapture log;
    // Position 3 is just past the end of a row of three and -1 just before its start. Both are
    // expected to be logged without an exception.
    row->UnlockItemUI(ItemTypes::Model, 3);
    row->UnlockItemUI(ItemTypes::Color, -1);
    EXPECT_TRUE(log.Contains("UnlockItemUI: no cell 3 in the Model row of Panel"));
    EXPECT_TRUE(log.Contains("UnlockItemUI: no cell -1 in the Color row of Panel"));
    // An item type that has no row is handled differently from a bad position: it throws.
    // ADD_FAILURE catches the case in which the call returns normally.
    try {
        row->UnlockItemUI(ItemTypes::Fabric, 0);
        ADD_FAILURE() << "a fabric has no row";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Invalid ItemType in Function UnlockItemUI at Panel");
    }
    EXPECT_EQ(lockedCells(), (std::vector<bool>{true, true, false, true, false, true})) << "nothing else changed";
}

}  // namespace
}  // namespace Glimmora
