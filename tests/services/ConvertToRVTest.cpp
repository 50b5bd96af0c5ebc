/*
 * Builds a row of four selector cells and checks which of them a converter turns into cells
 * unlocked by a rewarded video. A cell is converted when its position is listed in the
 * advertisement manager and its lock is active; the others keep their cost and stay usable.
 * BuildRow loads the scene and records each cell's parts, which the tests then inspect by
 * position. The simulator and bridge are needed only where a video has to become ready.
 */
#include "doll/SelectorInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "services/AdManager.h"
#include "services/ConvertToRV.h"
#include "tests/services/SdkFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using namespace Glimmora;

namespace {

// Plain pointers to objects that the scene owns. A cell built without a selector keeps them all
// null, so tests must not look inside it.
struct Cell {
    SelectorInfo* selector = nullptr;
    UI::Toggle* toggle = nullptr;
    GameObject* lock = nullptr;
    GameObject* costHolder = nullptr;
    GameObject* rvLabel = nullptr;
    GameObject* rvParticle = nullptr;
    GameObject* rvBadge = nullptr;
};

class ConvertToRVTest : public Testing::SdkTest {
protected:
    // A row of four cells, locked at the positions in `locked`, with a marker for hair; the advertisement
    // manager lists positions 1 and 3 for a rewarded video.
    void BuildRow(std::vector<int> locked, bool disableAds = false, bool plainCellAt2 = false) {
        // The builder copies the settings, since it runs later, when the scene is loaded, and
        // captures the fixture to fill in the cells and the converter.
        runtime->Scenes().Register("Row", [this, locked, disableAds, plainCellAt2] {
            auto* ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
            ads->disableAds = disableAds;
            // Leaves position 0 as the one that is not listed. Position 2 is included, which is
            // why a plain cell there gets reported.
            ads->regularCustomize.regularHairRVs = {1, 3, 2};
            GameObject* row = GameObject::Create("HairRow");
            for (int i = 0; i < 4; ++i) {
                GameObject* object = GameObject::Create("Cell", row);
                if (plainCellAt2 && i == 2) {
                    // The empty entry keeps the index in cells equal to the position in the row;
                    // without it cell 3 would be found at index 2.
                    cells.push_back({});
                    continue;
                }
                Cell cell;
                cell.toggle = object->AddComponent<UI::Toggle>();
                cell.selector = object->AddComponent<SelectorInfo>();
                cell.lock = GameObject::Create("Lock", object);
                cell.lock->SetActive(std::find(locked.begin(), locked.end(), i) != locked.end());
                cell.costHolder = GameObject::Create("CostHolder", object);
                // The selector receives just the cost text. The holder that the tests expect to be
                // hidden is its parent and is not handed over directly.
                cell.selector->itemCost = GameObject::Create("Cost", cell.costHolder)->AddComponent<UI::Text>();
                cell.rvLabel = GameObject::Create("RV", object);
                // Label and particle start hidden, so finding them active later proves the
                // conversion. The badge starts visible and is expected to disappear once a video
                // is ready.
                cell.rvLabel->SetActive(false);
                cell.rvParticle = GameObject::Create("Sparkle", object);
                cell.rvParticle->SetActive(false);
                cell.rvBadge = GameObject::Create("Badge", object);
                cell.selector->theLock = cell.lock;
                cell.selector->rvLabel = cell.rvLabel;
                cell.selector->rvParticle = cell.rvParticle;
                cell.selector->_rvImage = cell.rvBadge->AddComponent<UI::Image>();
                cell.selector->checkmark = GameObject::Create("Tick", object)->AddComponent<UI::Image>();
                cells.push_back(cell);
            }
            // The converter sits on its own object outside the row and reaches the cells through
            // groupParent. The object's name appears in the message checked below.
            converter = GameObject::Create("HairPanel")->AddComponent<ConvertToRV>();
            converter->rvType = RVType::Hair;
            converter->groupParent = row->GetTransform();
        });
        runtime->Scenes().LoadScene("Row");
        Frames(2);
    }

    std::vector<Cell> cells;
    ConvertToRV* converter = nullptr;
};

TEST_F(ConvertToRVTest, ListedLockedCellsBecomeVideoCellsUsableOnceAVideoIsReady) {
    InstallSimulator();
    MakeBridge();
    // Covers three situations: cell 1 is listed and locked, cell 3 is listed but unlocked, and
    // cell 0 is neither.
    BuildRow({1, 2});
    const Cell& video = cells[1];
    EXPECT_FALSE(video.costHolder->ActiveSelf());
    EXPECT_TRUE(video.rvLabel->ActiveSelf());
    EXPECT_TRUE(video.rvParticle->ActiveSelf());
    EXPECT_FALSE(video.toggle->Interactable()) << "no video has loaded yet";
    EXPECT_TRUE(video.rvBadge->ActiveSelf());
    for (int unchanged : {0, 3}) {
        EXPECT_TRUE(cells[unchanged].costHolder->ActiveSelf()) << "cell " << unchanged;
        EXPECT_FALSE(cells[unchanged].rvLabel->ActiveSelf()) << "an unlisted or unlocked cell stays as it was";
        EXPECT_TRUE(cells[unchanged].toggle->Interactable());
    }
    // The test makes no call on the converter here, so the toggle must follow the video's
    // readiness by itself within a few frames.
    LetAdsLoad();
    Frames(5);
    EXPECT_TRUE(video.toggle->Interactable()) << "the video became ready";
    EXPECT_FALSE(video.rvBadge->ActiveSelf());
}

TEST_F(ConvertToRVTest, WithAdvertisementsOffNothingChanges) {
    // Positions 1 and 3 are both listed and locked, so it is the disabled advertisements that keep
    // them unchanged.
    BuildRow({1, 3}, true);
    for (const Cell& cell : cells) {
        EXPECT_TRUE(cell.costHolder->ActiveSelf());
        EXPECT_FALSE(cell.rvLabel->ActiveSelf());
        EXPECT_TRUE(cell.toggle->Interactable());
    }
}

TEST_F(ConvertToRVTest, AListedCellWithoutSelectorIsReportedAndSkipped) {
    // Capturing starts before the row is built because the message is logged while the scene loads
    // and starts.
    LogCapture log;
    BuildRow({1, 3}, false, true);
    EXPECT_TRUE(log.Contains("No SelectorInfo found in HairPanel"));
    EXPECT_TRUE(cells[1].rvLabel->ActiveSelf()) << "the other listed cells are still converted";
}

TEST_F(ConvertToRVTest, UnlockedCellsAreMarkedByPosition) {
    BuildRow({1, 3});
    converter->SetTargetSelectorParticle(1);
    converter->SelectItemCheckmark(1);
    converter->UnlockItemStandalone(1);
    converter->UnlockItemStandalone(7);  // past the row: nothing
    EXPECT_FALSE(cells[1].rvParticle->ActiveSelf());
    // A tick shows only if its object is active and its image is enabled, so both are checked.
    EXPECT_TRUE(cells[1].selector->checkmark->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(cells[1].selector->checkmark->Enabled());
    EXPECT_FALSE(cells[1].lock->ActiveSelf());
    // Cell 3 was locked as well; its lock must survive the unlocking of cell 1.
    EXPECT_TRUE(cells[3].lock->ActiveSelf());
}

}  // namespace
