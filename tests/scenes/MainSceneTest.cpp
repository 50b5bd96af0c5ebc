// The scene "Main" as the game builds it: what its authored settings make the level do.
#include "core/ItemList.h"
#include "engine/Assets.h"
#include "services/AdManager.h"
#include "shop/ShopCatalog.h"
#include "tests/scenes/GameFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Glimmora {
namespace {

class MainSceneTest : public Testing::GameTest {};

TEST_F(MainSceneTest, TheLevelsTasksReportTheirMiniLevelsAndTheCustomizationBlockCountsAsOne) {
    Boot(-1);  // the first level: cutting the dirty dress, then hair and top
    StepsManager* steps = Steps();
    std::vector<std::string> played;
    while (steps->currentStepIndex < steps->totalStepsInTransform) {
        played.push_back(steps->currentStep->GetName());
        steps->NextStep();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"CutDress", "CustomizeHair", "CustomizeTop", "MainSelection",
                                                "Posing", "DollBox", "Outro"}));
    EXPECT_EQ(MiniLevelEvents(), (std::vector<std::string>{
                                     "miniLevelStarted CutDress 1", "miniLevelCompleted CutDress 1",
                                     "miniLevelStarted Customizations 2", "miniLevelCompleted Customizations 2",
                                     "miniLevelStarted Posing 3", "miniLevelCompleted Posing 3"}));
}

TEST_F(MainSceneTest, EveryItemARewardedVideoUnlocksIsALockedItemOfItsList) {
    using Locks = std::vector<bool> Shops::ItemLockedList::*;
    struct Case {
        RVType kind;
        bool fantasy;
        ItemList::Sprites ItemList::*pictures;
        Locks locks;
    };
    using L = Shops::ItemLockedList;
    const Case cases[] = {
        {RVType::Hair, false, &ItemList::hairList, &L::hairLockedList},
        {RVType::Outfits, false, &ItemList::topList, &L::topLockedList},
        {RVType::Shoe, false, &ItemList::shoeList, &L::shoeLockedList},
        {RVType::Jewelry, false, &ItemList::jewelryList, &L::jewelryLockedList},
        {RVType::DollBox, false, &ItemList::dollBoxList, &L::dollBoxLockedList},
        {RVType::EyeShadow, false, &ItemList::eyeShadowList, &L::eyeShadowLockedList},
        {RVType::EyeLash, false, &ItemList::eyeLashList, &L::eyeLashLockedList},
        {RVType::EyeBrow, false, &ItemList::eyeBrowList, &L::eyeBrowLockedList},
        {RVType::DollEyes, false, &ItemList::eyeballList, &L::eyeballLockedList},
        {RVType::LipPaint, false, &ItemList::lipPaintList, &L::lipPaintLockedList},
        {RVType::FakeEyelash, false, &ItemList::fakeEyelashList, &L::fakeEyelashLockedList},
        {RVType::BodyPaint, false, &ItemList::bodyPaintList, &L::bodyPaintLockedList},
        {RVType::HairDye, false, &ItemList::hairDyeColorList, &L::hairDyeColorLockedList},
        {RVType::Hair, true, &ItemList::hairList, &L::hairLockedList},
        {RVType::Outfits, true, &ItemList::topList, &L::topLockedList},
        {RVType::Shoe, true, &ItemList::shoeList, &L::shoeLockedList},
        {RVType::Jewelry, true, &ItemList::jewelryList, &L::jewelryLockedList},
        {RVType::DollBox, true, &ItemList::dollBoxList, &L::dollBoxLockedList},
    };
    Boot(3);
    const AdManager* ads = AdManager::instance.Get();
    ASSERT_NE(ads, nullptr);
    EXPECT_GT(ads->RvRewardMultiplier(), 1);
    const auto* normal = Engine::Resources::Load<ItemList>("Items/ItemSprites");
    const auto* fantasy = Engine::Resources::Load<ItemList>("Items/FantasySpriteData");
    const auto* shop = Engine::Resources::Load<Shops::ShopCatalog>(Shops::ShopCatalog::kPath);
    ASSERT_TRUE(normal && fantasy && shop);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.kind), c.fantasy ? "fantasy" : "regular"));
        const std::vector<int>& offered = ads->GetRVList(c.kind, c.fantasy);
        EXPECT_FALSE(offered.empty());
        const size_t items = ((c.fantasy ? *fantasy : *normal).*c.pictures).size();
        const std::vector<bool>& locked = (c.fantasy ? shop->fantasyLockedList : shop->itemLockedList).*c.locks;
        for (int index : offered) {
            ASSERT_GE(index, 0);
            ASSERT_LT(static_cast<size_t>(index), items);
            ASSERT_LT(static_cast<size_t>(index), locked.size());
            EXPECT_TRUE(locked[static_cast<size_t>(index)]) << "item " << index << " is free anyway";
        }
    }
    const auto& narratives = shop->narrativeItemList.normalNarrativeLockedList;
    for (size_t n = 0; n < narratives.size(); ++n) {
        for (size_t cycle = 0; cycle < narratives[n].choiceData.size(); ++cycle) {
            SCOPED_TRACE(fmt::format("narrative {} cycle {}", n, cycle));
            const NarrativeChoices offered = ads->GetNarrativeChoiceAds(static_cast<int>(n), static_cast<int>(cycle));
            const auto& locks = narratives[n].choiceData[cycle];
            for (const auto& [choices, lockList] :
                 {std::pair{&offered.basicChoiceRVs, &locks.basicChoicesLockedList},
                  std::pair{&offered.punkChoiceRVs, &locks.punkChoicesLockedList},
                  std::pair{&offered.coolChoiceRVs, &locks.coolChoicesLockedList}}) {
                EXPECT_FALSE(choices->empty());
                for (int choice : *choices) {
                    ASSERT_LT(static_cast<size_t>(choice), lockList->size());
                    EXPECT_TRUE((*lockList)[static_cast<size_t>(choice)]);
                }
            }
        }
    }
}

}  // namespace
}  // namespace Glimmora
