// The unlock ranges as the three displays show them: the hub's bar, the end-of-level panel and the calendar.
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "modes/Ending.h"
#include "shop/MoneyOutroScript.h"
#include "shop/UnlockCell.h"
#include "shop/UnlockCustomize.h"
#include "shop/UnlockMenu.h"
#include "shop/UnlockProgress.h"
#include "tests/modes/LevelEndFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Glimmora::UnlockCell;
using Glimmora::UnlockParamData;
using Glimmora::UnlockParams;
using Glimmora::Testing::LevelEndSetup;
using Glimmora::Testing::LevelEndTest;
using Kind = Glimmora::DataEnums::CustomizeTypes;

// Adds ranges and sprites to the level-end scene. The displays, buttons and game manager the tests
// look at come from the base fixture and are used after EndLevel has built the scene.
class UnlockProgressTest : public LevelEndTest {
protected:
    // Each call gives a distinct sprite, so a test can tell by address which picture is shown.
    Engine::Sprite* MakeSprite() {
        sprites.push_back(std::make_unique<Engine::Sprite>());
        return sprites.back().get();
    }
    /// A range of one unlock of `kind`, with its own pictures.
    UnlockParams Range(int start, int end, Kind kind = Kind::Hair, const char* name = "New Hair") {
        UnlockParams range;
        range.startLevel = start;
        range.endLevel = end;
        range.unlockableData.push_back({MakeSprite(), MakeSprite(), kind, name});
        return range;
    }
    /// The scene at level number `level`, the ending begun and given time to fill its bar.
    void EndLevel(int level, std::vector<UnlockParams> unlocks, bool fantasy = false, bool withCalendar = false) {
        LevelEndSetup setup;
        // Tests speak of level numbers starting at 1, while the setup takes an index starting at
        // 0: level 5 is index 4.
        setup.levelIndex = level - 1;
        setup.unlocks = std::move(unlocks);
        setup.fantasyLevel = fantasy;
        setup.calendar = withCalendar;
        Build(setup);
        BeginEnding();
    }
    std::string BarText() const { return unlock->unlockPercentageText->GetText(); }

    // Owns the sprites, since the ranges are only given raw pointers. Holding them by unique_ptr
    // keeps those pointers valid when the vector grows.
    std::vector<std::unique_ptr<Engine::Sprite>> sprites;
};

// Range 3 to 7 spans five levels. Before level 5 is counted, levels 3 and 4 are done, 2 of 5 or
// 40%; with it, 3 of 5 or 60%. The hub shows the first figure and the end panel moves from the
// first to the second.
TEST_F(UnlockProgressTest, TheHubShowsTheRangeBeforeTheLevelAndTheEndPanelCountsIt) {
    EndLevel(5, {Range(1, 2), Range(3, 7)});
    EXPECT_TRUE(hubBar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hubBar->unlockPercentageText->GetText(), "40%");
    EXPECT_FLOAT_EQ(hubBar->unlockSlider->Value(), 0.4f);

    // Indexes start at 0, so 1 is the range from 3 to 7; the range from 1 to 2 is already over at
    // level 5.
    EXPECT_EQ(unlock->indexForUnlock, 1);
    EXPECT_GE(unlock->unlockSlider->Value(), 0.4f) << "the panel fills from the value before this level";
    // Read before any further time passes, so the bar may have moved only slightly from 0.4. The
    // slider runs from 0 to 1, whereas Percentage() runs to 100.
    EXPECT_LT(unlock->unlockSlider->Value(), 0.45f);
    Seconds(1.0);
    EXPECT_EQ(BarText(), "60%");
    EXPECT_FLOAT_EQ(unlock->Percentage(), 60.0f);
    EXPECT_TRUE(unlock->unlockUIObj->ActiveSelf());
}

TEST_F(UnlockProgressTest, NoRangeAppliesOnAFantasyLevelOrOutsideEveryRange) {
    struct Case {
        const char* name;
        int level;
        bool fantasy;
        int start;
        int end;
    };
    const Case cases[] = {
        {"fantasy variant", 5, true, 3, 7},
        {"past every range", 9, false, 3, 7},
        {"a range that ends before it starts", 5, false, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own level-end scene, so it starts on a fresh runtime and sees no
        // flag set by the case before.
        FreshRuntime();
        EndLevel(c.level, {Range(c.start, c.end)}, c.fantasy);
        Seconds(1.0);
        EXPECT_FALSE(hubBar->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(unlock->showUnlock);
        EXPECT_FALSE(unlock->unlockUIObj->ActiveSelf());
        // Without a range, finishing the level must not report an unlock to the game manager
        // either.
        EXPECT_FALSE(gameManager->unlockedAnItem);
    }
}

// Level 7 is the last of range 3 to 7, so the count reaches 5 of 5 and the item is unlocked.
// Leaving the level then goes through the announcement before the next step starts.
TEST_F(UnlockProgressTest, FinishingARangeUnlocksItsItemsAndTheMoneyScreenOpensTheAnnouncement) {
    UnlockParams top = Range(3, 7, Kind::Top, "New Top");
    // Taken before the range is copied into the setup; the copy refers to the same sprite, so the
    // address can be compared later.
    Engine::Sprite* unlockedPicture = top.unlockableData.front().unlockedItemSprite.Get();
    EndLevel(7, {top});
    Seconds(1.0);
    EXPECT_EQ(BarText(), "100%");
    EXPECT_EQ(unlock->unlockImage->sprite.Get(), unlockedPicture) << "the bar popped the unlocked picture";
    EXPECT_TRUE(gameManager->unlockedAnItem);
    EXPECT_EQ(gameManager->customizeTypeUnlocked, Kind::Top);

    Click(ending->nextButton.Get());
    Seconds(2.0);
    EXPECT_TRUE(unlock->unlockPanel->ActiveSelf());
    EXPECT_EQ(unlock->unlockItemTextInPanel->GetText(), "New Top");
    EXPECT_EQ(after->starts, 0) << "the announcement waits for its next control";
    Click(unlock->unlockNextButton.Get());
    // Calls the handler directly, as a repeated press would. The count of 1 below shows that the
    // next step was still started only once.
    unlock->UnlockNextButtonFunction();  // a second call does nothing more
    Seconds(4.0);
    EXPECT_EQ(after->starts, 1);
}

// A cell shows the end level of its range as its day. At level 8 the ranges ending at 4, 6 and 7
// are unlocked, and those ending at 10 or later are still locked. The DollHouse range and the
// range from 9 to 8 get no cell.
TEST_F(UnlockProgressTest, TheCalendarHasACellPerUnlockInRowsOfThree) {
    // Ranges 0 to 7: an idle location (no cell), then seven unlocks, one of them spanning no level.
    EndLevel(8,
             {Range(1, 2, Kind::DollHouse, "Beach"), Range(3, 4), Range(5, 6, Kind::Top, "New Top"),
              Range(7, 7, Kind::Shoe, "New Shoe"), Range(9, 8), Range(9, 10, Kind::Jewelry, "New Jewelry"),
              Range(11, 12), Range(13, 14, Kind::Top, "New Top"), Range(15, 16, Kind::Shoe, "New Shoe")},
             false, true);
    ASSERT_NE(calendar.Get(), nullptr);
    struct Cell {
        int number;
        const char* label;
        const char* day;
        bool unlocked;
    };
    const Cell cells[] = {
        {1, "New Hair", "Day 4", true},      {2, "New Top", "Day 6", true},    {3, "New Shoe", "Day 7", true},
        {4, "New Jewelry", "Day 10", false}, {5, "New Hair", "Day 12", false}, {6, "New Top", "Day 14", false},
        {7, "New Shoe", "Day 16", false},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.number);
        UnlockCell* cell = calendar->FindCell(c.number);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->labelText->GetText(), c.label);
        EXPECT_EQ(cell->dayText->GetText(), c.day);
        EXPECT_EQ(cell->spriteHolder->color, c.unlocked ? cell->unlockedColor : cell->lockedColor);
        EXPECT_EQ(cell->dayDisplay->ActiveSelf(), !c.unlocked);
    }
    // Seven unlocks are rounded up to full rows of three, which gives nine cells. The last two
    // exist without a banner, and there is no tenth.
    EXPECT_EQ(calendar->numberOfCells, 9);
    for (int empty : {8, 9}) {
        ASSERT_NE(calendar->FindCell(empty), nullptr) << empty;
        EXPECT_FALSE(calendar->FindCell(empty)->banner->ActiveSelf()) << "only its background: " << empty;
    }
    EXPECT_EQ(calendar->FindCell(10), nullptr);
    // The cells after the skipped ranges keep their numbering: range 5 (New Jewelry) is cell 4.
    EXPECT_EQ(calendar->CheckForDollHouseSkips(5 + 1), 4);
}

// Follows one unlock over time: locked while the ending runs, a moving sprite shortly after
// leaving, then the unlocked picture in the cell, and last the next step.
TEST_F(UnlockProgressTest, AnUnlockFliesIntoItsCalendarCellWhenTheLevelIsLeft) {
    UnlockParams hair = Range(3, 4);
    Engine::Sprite* unlockedPicture = hair.unlockableData.front().unlockedItemSprite.Get();
    EndLevel(4, {Range(1, 2, Kind::DollHouse, "Beach"), hair}, false, true);
    // The hair range is second in the list but gets cell 1, because the DollHouse range before it
    // takes no number.
    UnlockCell* cell = calendar->FindCell(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->spriteHolder->color, cell->lockedColor) << "not unlocked before the level is done";

    Click(ending->nextButton.Get());
    Click(unlock->unlockNextButton.Get());
    // Short enough to catch the sprite in flight; after the 2 seconds below it must have landed
    // and be hidden again.
    Seconds(0.2);
    EXPECT_TRUE(calendar->unlockMenuPanel->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(calendar->movingSprite->GetGameObject()->ActiveSelf());
    Seconds(2.0);
    EXPECT_FALSE(calendar->movingSprite->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cell->spriteHolder->sprite.Get(), unlockedPicture);
    EXPECT_EQ(cell->spriteHolder->color, cell->unlockedColor);
    EXPECT_TRUE(cell->lightCycle->ActiveSelf()) << "the calendar focused the new unlock";
    Seconds(2.0);
    EXPECT_EQ(after->starts, 1);
}

// The name comes from the first unlock if there is one, else from the first idle item as theme and
// name, else it is "No Name". Adding an unlock to the idle range therefore replaces its name.
TEST(UnlockParamsTest, ARangeIsNamedByItsFirstUnlockOrItsIdleItem) {
    UnlockParams empty;
    EXPECT_EQ(empty.GetTypeName(), "No Name");
    EXPECT_EQ(empty.GetUnlockedSprite(), nullptr);
    UnlockParams idle;
    idle.idleItemUnlockableData.push_back({{}, Glimmora::DataEnums::IdleThemeTypes::Beach, "Location"});
    EXPECT_EQ(idle.GetTypeName(), "Beach : Location");
    idle.unlockableData.push_back({{}, {}, Kind::DollHouse, "Beach Location"});
    EXPECT_EQ(idle.GetTypeName(), "Beach Location");
}

}  // namespace
