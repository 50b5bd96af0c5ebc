// The scene "Main" as the game builds it: what its authored settings make the level do.
#include "core/ItemList.h"
#include "core/ParticleController.h"
#include "core/StepLoader.h"
#include "doll/CustomizeHair.h"
#include "doll/PopulateGroupUI.h"
#include "doll/SelectorInfo.h"
#include "engine/Assets.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "services/AdManager.h"
#include "tests/services/StartedClips.h"
#include "shop/ShopCatalog.h"
#include "shop/ShopManager.h"
#include "tests/scenes/GameFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

// Most tests here compare two sources that are authored apart, such as the advertisement lists and
// the shop's locks, so a change to the data alone can break them.
class MainSceneTest : public Testing::GameTest {
protected:
    /// The sounds started from now on are written down.
    Testing::StartedClips& ListenToSounds() {
        // The audio system takes ownership of the device, so the reference is taken before the
        // move. It stays usable only while that output is installed, and must not be kept across a
        // new runtime or another SetOutput.
        auto output = std::make_unique<Testing::StartedClips>();
        Testing::StartedClips& device = *output;
        runtime->Service<Engine::AudioSystem>().SetOutput(std::move(output));
        return device;
    }
};

TEST_F(MainSceneTest, TheLevelsTasksReportTheirMiniLevelsAndTheCustomizationBlockCountsAsOne) {
    Boot(-1);  // the first level: cutting the dirty dress, then hair and top
    StepsManager* steps = Steps();
    std::vector<std::string> played;
    // The name is noted before NextStep leaves the step, so the last one is recorded too. The loop
    // ends only because NextStep raises the index on each pass.
    while (steps->currentStepIndex < steps->totalStepsInTransform) {
        played.push_back(steps->currentStep->GetName());
        steps->NextStep();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"CutDress", "CustomizeHair", "CustomizeTop", "MainSelection",
                                                "NewPosing", "Box", "Outro"}));
    // The number counts mini levels and not steps: "NewPosing" is the fifth step played but mini
    // level 3. The customization steps share one pair of events, while "MainSelection", "Box" and
    // "Outro" send none under their own names. Each mini level is completed before the next one
    // starts.
    EXPECT_EQ(MiniLevelEvents(), (std::vector<std::string>{
                                     "miniLevelStarted CutDress 1", "miniLevelCompleted CutDress 1",
                                     "miniLevelStarted Customizations 2", "miniLevelCompleted Customizations 2",
                                     "miniLevelStarted NewPosing 3", "miniLevelCompleted NewPosing 3"}));
}

TEST_F(MainSceneTest, EveryItemARewardedVideoUnlocksIsALockedItemOfItsList) {
    using Locks = std::vector<bool> Shops::ItemLockedList::*;
    // Pointers to members let one row select the same list from either the regular or the fantasy
    // data. The row for Shoe with `fantasy` true reads shoeList from the fantasy sprites and
    // shoeLockedList from the shop's fantasyLockedList.
    struct Case {
        RVType kind;
        bool fantasy;
        ItemList::Sprites ItemList::*pictures;
        Locks locks;
    };
    using L = Shops::ItemLockedList;
    // Thirteen regular kinds and five fantasy ones. The table is kept by hand: a kind with no row
    // here goes unchecked.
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
        // An empty list would make the loop below pass without testing an item.
        EXPECT_FALSE(offered.empty());
        const size_t items = ((c.fantasy ? *fantasy : *normal).*c.pictures).size();
        const std::vector<bool>& locked = (c.fantasy ? shop->fantasyLockedList : shop->itemLockedList).*c.locks;
        for (int index : offered) {
            // The range checks are ASSERTs because the index is used on `locked` right after them;
            // a bad index ends the whole test, later cases included. Pictures and locks are
            // separate lists that may differ in length, so an index has to fit both.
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
            // Held in a named local because the pairs below keep pointers into it, which must stay
            // valid for the whole inner loop.
            const NarrativeChoices offered = ads->GetNarrativeChoiceAds(static_cast<int>(n), static_cast<int>(cycle));
            const auto& locks = narratives[n].choiceData[cycle];
            for (const auto& [choices, lockList] :
                 {std::pair{&offered.basicChoiceRVs, &locks.basicChoicesLockedList},
                  std::pair{&offered.punkChoiceRVs, &locks.punkChoicesLockedList},
                  std::pair{&offered.coolChoiceRVs, &locks.coolChoicesLockedList}}) {
                EXPECT_FALSE(choices->empty());
                // No separate check for negatives is needed: cast to size_t, -1 becomes the
                // largest value and fails the upper bound.
                for (int choice : *choices) {
                    ASSERT_LT(static_cast<size_t>(choice), lockList->size());
                    EXPECT_TRUE((*lockList)[static_cast<size_t>(choice)]);
                }
            }
        }
    }
}

TEST_F(MainSceneTest, ButtonsAndEffectsOfTheHubSound) {
    // Installed before Boot, so the counts cover the whole run. Finding one "Button" after the
    // click therefore also means that starting the level played none.
    Testing::StartedClips& sounds = ListenToSounds();
    Boot(3);
    auto played = [&sounds](const char* clip) { return std::ranges::count(sounds.started, std::string(clip)); };
    Click(Hub()->unlocksButton.Get());
    EXPECT_EQ(played("Button"), 1);

    ParticleController::instance->PlayScreenConfetti();
    Engine::GameObject* confetti = ParticleController::instance->screenConfetti->GetGameObject();
    EXPECT_TRUE(confetti->ActiveSelf());
    EXPECT_EQ(played("Confetti"), 1);
    // The object was seen active just above, so this wait can only end by the effect hiding itself
    // within five seconds of game time.
    EXPECT_TRUE(RunUntil([confetti] { return !confetti->ActiveSelf(); }, 5.0)) << "the burst hides once it is over";
}

TEST_F(MainSceneTest, ACustomizationListMarksTheItemsARewardedVideoUnlocksOnceItIsBuilt) {
    Boot(-1);  // the first level customizes the hair
    CustomizeHair* hair = Steps()->StepLoader()->customizeHair.Get();
    ASSERT_NE(hair, nullptr);
    auto* row = hair->customizeUI->GetComponent<PopulateGroupUI>();
    ASSERT_NE(row, nullptr);
    // The hair step's row is built when its step first shows it.
    Steps()->currentStepIndex = hair->GetTransform()->GetSiblingIndex() - 1;
    // NextStep moves on from the current index, so the index was set to one before the hair step's
    // place among its siblings: for a step at place 5 it is set to 4. This enters the step
    // directly, without playing those before it.
    Steps()->NextStep();
    // The row's parent may not exist yet in the first frames, hence the null test before counting.
    // Running out of time is caught by the count asserted below.
    RunUntil([row] { return row->modelGroupParent && row->modelGroupParent->GetTransform()->ChildCount() == 24; }, 2.0);
    // The condition never holds, so this simply runs 0.2 seconds, time for the finished cells to
    // receive their marks.
    RunUntil([] { return false; }, 0.2);
    Engine::Transform* cells = row->modelGroupParent->GetTransform();
    ASSERT_EQ(cells->ChildCount(), 24);
    const std::vector<int>& offered = AdManager::instance->RegularHairRVs();
    for (int i = 0; i < 24; ++i) {
        const bool listed = std::find(offered.begin(), offered.end(), i) != offered.end();
        const bool locked = ShopManager::instance->CheckLockedState(DataEnums::CustomizeTypes::Hair,
                                                                    DataEnums::ItemTypes::Model, i);
        const SelectorInfo* selector = cells->GetChild(i)->GetGameObject()->GetComponent<SelectorInfo>();
        ASSERT_NE(selector, nullptr);
        // Compared for equality, so both directions are tested: a listed hair that is already
        // unlocked must not show the label, nor may a locked hair that no video offers. Only a
        // hair that is both listed and locked shows it.
        EXPECT_EQ(selector->rvLabel->ActiveSelf(), listed && locked) << "hair " << i;
    }
}

}  // namespace
}  // namespace Glimmora
