// The authored level data: every template and fantasy variant loads, its lists agree with each other and with the
// item pictures, and the item lists agree with the shop's lock lists.
#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/ItemList.h"
#include "core/LevelDataCatalog.h"
#include "core/LevelTemplate.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "shop/ShopCatalog.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Glimmora {
namespace {

using Engine::Resources;
using EntreeTypes = DataEnums::EntreeTypes;
using CustomizeTypes = DataEnums::CustomizeTypes;
using OrderType = DataEnums::ClientOrderType;
using Sprites = ItemList::Sprites;

constexpr int kLevelCount = GameManager::kLevelCount;

// Compares by identity, not by look: the sprite has to be the very object the list refers to. A
// null sprite is found only in a list that has an empty entry itself.
bool Contains(const Sprites& list, const Engine::Sprite* sprite) {
    return std::ranges::any_of(list, [sprite](const Engine::Ref<Engine::Sprite>& s) { return s.Get() == sprite; });
}

bool HasStage(const LevelTemplate& level, std::initializer_list<EntreeTypes> stages) {
    return std::ranges::any_of(stages, [&](EntreeTypes stage) { return level.IsFixing(stage); });
}

bool HasStep(const LevelTemplate& level, CustomizeTypes step) {
    return std::ranges::find(level.customizeSteps, step) != level.customizeSteps.end();
}

// Loads the catalog and the shop's lists anew for each test. A gtest constructor cannot end a test
// with ASSERT, so whether they were found is for the test bodies to assert.
class LevelDataTest : public Testing::EngineTest {
protected:
    LevelDataTest() {
        catalog = Resources::Load<LevelDataCatalog>(LevelDataCatalog::kPath);
        shop = Resources::Load<Shops::ShopCatalog>(Shops::ShopCatalog::kPath);
    }

    // One template with the number it was asked for by. `level` may be null after a failed load;
    // the entry is kept so that a test can still name the level.
    struct Loaded {
        int number = 0;
        bool fantasy = false;
        LevelTemplate* level = nullptr;
    };

    /// Every template, the fantasy variants after their normal one.
    std::vector<Loaded> AllTemplates() {
        std::vector<Loaded> all;
        auto& assets = runtime->Service<Engine::AssetDatabase>();
        // A normal template is loaded without asking whether it exists, so a missing one shows up
        // as an entry to fail on. A fantasy variant is optional and is asked for first. If only
        // level 2 had one, the list would run 1, 2, 2 fantasy, 3 and so on.
        for (int number = 1; number <= kLevelCount; ++number) {
            all.push_back({number, false, Resources::Load<LevelTemplate>(DataContainer::TemplateName(number, false))});
            const std::string fantasy = DataContainer::TemplateName(number, true);
            if (assets.Exists(fantasy)) all.push_back({number, true, Resources::Load<LevelTemplate>(fantasy)});
        }
        return all;
    }

    /// The list an order of that kind is checked against.
    static const Sprites* OrderList(const ItemList& items, OrderType kind) {
        // Answers a pointer into `items`, so the caller picks the normal or the fantasy pictures
        // by the list it passes. Outfit orders use the top list. Kinds without a list here, such
        // as Custom and Bonus, answer null, and the caller then skips the picture check.
        switch (kind) {
            case OrderType::Hair: return &items.hairList;
            case OrderType::Outfit: return &items.topList;
            case OrderType::Shoes: return &items.shoeList;
            case OrderType::Jewelry: return &items.jewelryList;
            case OrderType::EyeShadow: return &items.eyeShadowList;
            case OrderType::EyeLash: return &items.eyeLashList;
            case OrderType::EyeBrow: return &items.eyeBrowList;
            case OrderType::EyeBall: return &items.eyeballList;
            case OrderType::LipPaint: return &items.lipPaintList;
            case OrderType::HairDye: return &items.hairDyeColorList;
            case OrderType::BodyPaint: return &items.bodyPaintList;
            case OrderType::FakeEyelash: return &items.fakeEyelashList;
            default: return nullptr;
        }
    }

    /// Whether the level has the step that checks an order of that kind.
    static bool CanCheck(const LevelTemplate& level, OrderType kind) {
        // Dressing orders need their customize step, and makeup orders need a stage. Five of the
        // makeup kinds accept either their own stage or NewMakeup; hair dye, body paint and fake
        // eyelashes accept just their own. An EyeBrow order thus passes in a level with NewMakeup
        // alone, while a FakeEyelash order there does not.
        switch (kind) {
            case OrderType::Hair: return HasStep(level, CustomizeTypes::Hair);
            case OrderType::Outfit: return HasStep(level, CustomizeTypes::Top);
            case OrderType::Shoes: return HasStep(level, CustomizeTypes::Shoe);
            case OrderType::Jewelry: return HasStep(level, CustomizeTypes::Jewelry);
            case OrderType::EyeShadow: return HasStage(level, {EntreeTypes::EyeShadowOnly, EntreeTypes::NewMakeup});
            case OrderType::EyeLash: return HasStage(level, {EntreeTypes::EyeLashOnly, EntreeTypes::NewMakeup});
            case OrderType::EyeBrow: return HasStage(level, {EntreeTypes::EyeBrowOnly, EntreeTypes::NewMakeup});
            case OrderType::EyeBall: return HasStage(level, {EntreeTypes::EyeBallOnly, EntreeTypes::NewMakeup});
            case OrderType::LipPaint: return HasStage(level, {EntreeTypes::LipPaintOnly, EntreeTypes::NewMakeup});
            case OrderType::HairDye: return HasStage(level, {EntreeTypes::HairDye});
            case OrderType::BodyPaint: return HasStage(level, {EntreeTypes::BodyPaint});
            case OrderType::FakeEyelash: return HasStage(level, {EntreeTypes::FakeEyelashOnly});
            case OrderType::Custom: return true;
            case OrderType::Bonus: return level.bonusLevel;
            // A kind that has no case here counts as one no level can check, so an order of a new
            // kind fails the consistency test until it is added.
            default: return false;
        }
    }

    LevelDataCatalog* catalog = nullptr;
    Shops::ShopCatalog* shop = nullptr;
};

TEST_F(LevelDataTest, EveryTemplateLoadsWithoutAWarning) {
    // The capture has to exist before the templates load, or their messages would be missed.
    Engine::LogCapture log;
    const std::vector<Loaded> all = AllTemplates();
    for (const Loaded& t : all) EXPECT_NE(t.level, nullptr) << "level " << t.number << (t.fantasy ? " fantasy" : "");
    // Normal templates give exactly kLevelCount entries, loaded or not, so one more means at least
    // one fantasy variant was found.
    EXPECT_GT(all.size(), static_cast<size_t>(kLevelCount)) << "some levels have a fantasy variant";
    for (const Engine::LogLine& line : log.Lines())
        EXPECT_LT(line.level, Engine::LogLevel::Warning) << line.text;
}

TEST_F(LevelDataTest, TemplatesAreConsistent) {
    ASSERT_NE(catalog, nullptr);
    const ItemList& items = *catalog->itemSpriteData.Get();
    const ItemList& fantasyItems = *catalog->fantasySpriteData.Get();
    const std::set<CustomizeTypes> allowedSteps = {CustomizeTypes::Hair, CustomizeTypes::Top, CustomizeTypes::Shoe,
                                                   CustomizeTypes::Jewelry};
    const std::set<EntreeTypes> soonStages = {EntreeTypes::DirtyDress, EntreeTypes::DirtyBody, EntreeTypes::MessyHair,
                                              EntreeTypes::MessyFace, EntreeTypes::CombHair};
    for (const Loaded& t : AllTemplates()) {
        // Ends the whole test at the first template that did not load, because the checks below
        // follow the pointer.
        ASSERT_NE(t.level, nullptr);
        const LevelTemplate& level = *t.level;
        SCOPED_TRACE(level.Path());
        // These lists run in parallel: one sequence entry for each order, and one getKey entry for
        // each stage. Adding to one means adding to its partner.
        EXPECT_EQ(level.clientSequence.size(), level.clientOrders.size());
        EXPECT_EQ(level.getKey.size(), level.entreeStepsAvailable.size());
        EXPECT_FALSE(level.customizeSteps.empty());
        for (CustomizeTypes step : level.customizeSteps) EXPECT_TRUE(allowedSteps.count(step)) << ToString(step);
        EXPECT_EQ(level.fantasyCustomize, t.fantasy);
        // A fantasy template is held to the fantasy pictures for its orders and its starting
        // clothes alike, so a sprite found only in the normal lists fails there.
        const ItemList& dressed = t.fantasy ? fantasyItems : items;
        for (const ClientOrder& order : level.clientOrders) {
            SCOPED_TRACE(ToString(order.orderType));
            EXPECT_TRUE(CanCheck(level, order.orderType)) << "an order kind the level cannot check";
            EXPECT_NE(order.displaySprite.Get(), nullptr);
            EXPECT_EQ(order.isFantasy, t.fantasy);
            if (const Sprites* list = OrderList(dressed, order.orderType)) {
                EXPECT_TRUE(Contains(*list, order.orderItemSprite.Get())) << "the goal is one of the kind's pictures";
            }
        }
        EXPECT_TRUE(Contains(dressed.hairList, level.startHair.Get()));
        EXPECT_TRUE(Contains(dressed.topList, level.startTop.Get()));
        EXPECT_TRUE(Contains(dressed.shoeList, level.startShoe.Get()));
        EXPECT_TRUE(Contains(dressed.jewelryList, level.startJewelry.Get()));
        // Makeup textures only have to be present; unlike the clothes above they are not looked up
        // in a list.
        for (const auto* texture : {&level.startEyeShadow, &level.startEyeLash, &level.startEyeBrow,
                                    &level.startLipPaint, &level.startLeftEyeTex, &level.startRightEyeTex})
            EXPECT_NE(texture->Get(), nullptr);
        EXPECT_NE(level.startSkinTone.Get(), nullptr);
        EXPECT_NE(level.setBackgroundMat.Get(), nullptr);
        // Each flag counts as 0 or 1. A plain level adds up to 0 and passes, one mode gives 1, and
        // a level with both an auction and a narrative gives 2 and fails.
        const int modes = int(level.bonusLevel) + int(level.isRevengeLevel) + int(level.isChallengeLevel) +
                          int(level.hasAuction) + int(level.hasNarrative);
        EXPECT_LE(modes, 1) << "one way to end or leave the level at most";
        // The two limits add up: levels 1 to 3 have at most two stages, drawn from the early set,
        // while levels 4 and 5 are bound just by the count.
        if (t.number <= 5) {
            EXPECT_LE(level.entreeStepsAvailable.size(), 2u);
        }
        if (t.number <= 3) {
            for (EntreeTypes stage : level.entreeStepsAvailable) EXPECT_TRUE(soonStages.count(stage));
        }
        if (level.hasNarrative) {
            const auto& locks = shop->narrativeItemList.normalNarrativeLockedList;
            // The narrative's index picks its entry in the shop's lock lists; fantasy variants are
            // looked up in the same normal list.
            const int index = level.narrativeData.NarrativeIndex();
            ASSERT_LT(index, static_cast<int>(locks.size()));
            const auto& cycles = locks[static_cast<size_t>(index)].choiceData;
            // Has to stop the test on a mismatch: the loop counts lock cycles but also indexes the
            // dialogues with that number.
            ASSERT_EQ(level.narrativeData.Dialogues().size(), cycles.size());
            for (size_t c = 0; c < cycles.size(); ++c) {
                EXPECT_EQ(level.narrativeData.Dialogues()[c].basicChoices.size(), cycles[c].basicChoicesLockedList.size());
                EXPECT_EQ(level.narrativeData.Dialogues()[c].punkChoices.size(), cycles[c].punkChoicesLockedList.size());
                EXPECT_EQ(level.narrativeData.Dialogues()[c].coolChoices.size(), cycles[c].coolChoicesLockedList.size());
            }
        }
    }
}

TEST_F(LevelDataTest, TheLevelSequenceHasItsLandmarks) {
    LevelTemplate* first = Resources::Load<LevelTemplate>("Level Data/Level 1");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->showClients) << "the very first level begins at once";
    EXPECT_TRUE(first->clientOrders.empty());
    std::map<std::string, std::vector<int>> flagged;
    size_t firstLength = 0;
    size_t lastLength = 0;
    for (int number = 1; number <= kLevelCount; ++number) {
        // Only normal templates are counted here; a fantasy variant shares its level's number and
        // would add that number twice.
        LevelTemplate* level = Resources::Load<LevelTemplate>(DataContainer::TemplateName(number, false));
        ASSERT_NE(level, nullptr);
        if (level->BonusLevel()) flagged["bonus"].push_back(number);
        if (level->IsRevengeLevel()) flagged["revenge"].push_back(number);
        if (level->IsChallengeLevel()) flagged["challenge"].push_back(number);
        if (level->HasAuction()) flagged["auction"].push_back(number);
        if (level->HasNarrative()) flagged["narrative"].push_back(number);
        const size_t length = level->entreeStepsAvailable.size() + level->customizeSteps.size();
        // Sums the first five and the last five levels. With 100 levels, for example, the second
        // sum would take 96 to 100.
        if (number <= 5) firstLength += length;
        if (number > kLevelCount - 5) lastLength += length;
    }
    EXPECT_LT(firstLength, lastLength) << "early levels are shorter";
    // These names have to match the keys used above. Numbers were added in rising order, so the
    // first in a list is the earliest level of that mode, and checking it against 5 covers the
    // rest as well.
    for (const char* kind : {"bonus", "revenge", "challenge", "auction", "narrative"}) {
        EXPECT_GE(flagged[kind].size(), 2u) << kind;
        EXPECT_GT(flagged[kind].front(), 5) << kind << " not among the first levels";
    }
}

TEST_F(LevelDataTest, ItemListsMatchTheShopsLockLists) {
    ASSERT_NE(catalog, nullptr);
    ASSERT_NE(shop, nullptr);
    // Pairs a picture list with its lock list through pointers to members, so one row serves the
    // normal and the fantasy objects alike. A new kind of item needs a row here to be compared.
    struct Pair {
        const char* name;
        Sprites ItemList::*pictures;
        std::vector<bool> Shops::ItemLockedList::*locks;
    };
    const Pair pairs[] = {
        {"hair", &ItemList::hairList, &Shops::ItemLockedList::hairLockedList},
        {"face", &ItemList::faceList, &Shops::ItemLockedList::faceLockedList},
        {"top", &ItemList::topList, &Shops::ItemLockedList::topLockedList},
        {"shoe", &ItemList::shoeList, &Shops::ItemLockedList::shoeLockedList},
        {"jewelry", &ItemList::jewelryList, &Shops::ItemLockedList::jewelryLockedList},
        {"body paint", &ItemList::bodyPaintList, &Shops::ItemLockedList::bodyPaintLockedList},
        {"top colour", &ItemList::topColorList, &Shops::ItemLockedList::topColorLockedList},
        {"hair dye", &ItemList::hairDyeColorList, &Shops::ItemLockedList::hairDyeColorLockedList},
        {"eye shadow", &ItemList::eyeShadowList, &Shops::ItemLockedList::eyeShadowLockedList},
        {"eye lash", &ItemList::eyeLashList, &Shops::ItemLockedList::eyeLashLockedList},
        {"eye brow", &ItemList::eyeBrowList, &Shops::ItemLockedList::eyeBrowLockedList},
        {"eyeball", &ItemList::eyeballList, &Shops::ItemLockedList::eyeballLockedList},
        {"lip paint", &ItemList::lipPaintList, &Shops::ItemLockedList::lipPaintLockedList},
        {"fake eyelash", &ItemList::fakeEyelashList, &Shops::ItemLockedList::fakeEyelashLockedList},
        {"doll box", &ItemList::dollBoxList, &Shops::ItemLockedList::dollBoxLockedList},
    };
    const ItemList& items = *catalog->itemSpriteData.Get();
    const ItemList& fantasyItems = *catalog->fantasySpriteData.Get();
    for (const Pair& p : pairs) {
        EXPECT_EQ((items.*p.pictures).size(), (shop->itemLockedList.*p.locks).size()) << p.name;
        EXPECT_EQ((fantasyItems.*p.pictures).size(), (shop->fantasyLockedList.*p.locks).size()) << "fantasy " << p.name;
        for (const auto& sprite : items.*p.pictures) EXPECT_NE(sprite.Get(), nullptr) << p.name;
    }
    EXPECT_EQ(items.bodyPaintIndicatorList.size(), items.bodyPaintList.size());
    ASSERT_EQ(items.roomSpriteList.size(), shop->dollHouseList.roomData.size());
    for (size_t t = 0; t < items.roomSpriteList.size(); ++t) {
        // Rooms are matched by position, so the same names in another order fail although the
        // counts agree.
        EXPECT_EQ(items.roomSpriteList[t].name, shop->dollHouseList.roomData[t].name);
        EXPECT_EQ(items.roomSpriteList[t].roomItemList.size(), shop->dollHouseList.roomData[t].data[0].itemList.size());
    }

    const RevengeSpriteList& revenge = *catalog->revengeSpritesData.Get();
    const Shops::RevengeItems& revengeLocks = shop->revengeItemList;
    EXPECT_EQ(revenge.revengeEyeShadowList.size(), revengeLocks.eyeShadowLockedList.size());
    EXPECT_EQ(revenge.revengeLipPaintList.size(), revengeLocks.lipPaintLockedList.size());
    EXPECT_EQ(revenge.revengeGirlOutfitList.size(), revengeLocks.outfitLockedList.size());
    EXPECT_EQ(revenge.revengeGirlHairList.size(), revengeLocks.hairLockedList.size());
    EXPECT_EQ(revenge.revengeMaleShoeList.size(), revengeLocks.maleShoeLockedList.size());
}

TEST_F(LevelDataTest, TheCatalogHoldsAPoseForEachPoseAndAnOrderedUnlockTable) {
    ASSERT_NE(catalog, nullptr);
    ASSERT_EQ(catalog->poseProfiles.size(), 11u);
    ASSERT_EQ(catalog->bodyPartsPoseProfiles.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        ASSERT_NE(catalog->poseProfiles[i].Get(), nullptr);
        ASSERT_FALSE(catalog->poseProfiles[i]->poseData.empty());
        // Names count from 1 and indexes from 0: entry 0 has to be called Pose1 and entry 10
        // Pose11. A reordered list therefore fails.
        EXPECT_EQ(catalog->poseProfiles[i]->poseData[0].animationName, "Pose" + std::to_string(i + 1));
        ASSERT_NE(catalog->bodyPartsPoseProfiles[i].Get(), nullptr);
        EXPECT_FALSE(catalog->bodyPartsPoseProfiles[i]->rightArmSliderPoseData.empty());
    }
    EXPECT_FALSE(catalog->moneyInChest.empty());
    ASSERT_FALSE(catalog->itemUnlocks.empty());
    // Walks the table with the level at which the next range must begin. After a range of 1 to 4
    // it is 5, so a next start of 6 leaves a gap and one of 4 overlaps; both fail.
    int expectedStart = 1;
    for (const UnlockParams& range : catalog->itemUnlocks) {
        EXPECT_EQ(range.startLevel, expectedStart) << "ranges follow each other without gaps";
        EXPECT_GE(range.endLevel, range.startLevel);
        expectedStart = range.endLevel + 1;
        ASSERT_FALSE(range.unlockableData.empty());
        for (const UnlockParamData& unlock : range.unlockableData) {
            EXPECT_NE(unlock.itemToBeUnlockedSprite.Get(), nullptr);
            EXPECT_NE(unlock.unlockedItemSprite.Get(), nullptr);
            // Only hair unlocks are looked up in the normal item list; for other kinds both
            // pictures just have to be present.
            if (unlock.unlockType == CustomizeTypes::Hair) {
                EXPECT_TRUE(Contains(catalog->itemSpriteData->hairList, unlock.unlockedItemSprite.Get()));
            }
        }
        for (const IdleItemUnlockableData& idle : range.idleItemUnlockableData) EXPECT_NE(idle.unlockedItemSprite.Get(), nullptr);
    }
    // After the last range this is one past its end, so the table has to stop exactly at the last
    // level, neither short of it nor beyond.
    EXPECT_EQ(expectedStart, kLevelCount + 1);
}

}  // namespace
}  // namespace Glimmora
