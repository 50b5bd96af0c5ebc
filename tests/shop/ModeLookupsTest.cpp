/*
 * Checks the lookup rules of the revenge, challenge, narrative and idle modes directly on plain
 * records, without a runtime or scene. For the two shops, a table of routes ties each item kind to
 * its lock and price lists. Distinct fills a record from such a table so that a price tells which
 * list it was read from, and a kind wired to the wrong list fails. Changes are checked by
 * comparing the whole record with a freshly built one, which also catches a flag changed by
 * mistake elsewhere.
 */
#include "core/RVType.h"
#include "shop/ChallengeShop.h"
#include "shop/IdleUnlockablePrice.h"
#include "shop/NarrativeItems.h"
#include "shop/RevengeShop.h"
#include "tests/shop/ErrorText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Glimmora;
using Glimmora::ChallengeGameplay::ChallengeItemTypes;
using Glimmora::ChallengeGameplay::ChallengeShop;
using Glimmora::RevengeGameplay::RevengeItemTypes;
using Glimmora::RevengeGameplay::RevengeShop;
using Glimmora::Shops::ChallengeItems;
using Glimmora::Shops::RevengeItems;
using Glimmora::Testing::ErrorText;
using Order = DataEnums::ClientOrderType;
using Style = DataEnums::DialogueCharacteristics;

namespace {

// ---- revenge -------------------------------------------------------------------------------------------------

struct RevengeRoute {
    RevengeItemTypes kind;
    // A pointer to a member names a list without being tied to a record, so the same route works
    // on the items under test and on the expected copy.
    std::vector<bool> RevengeItems::*locked;
    std::vector<int32_t> RevengeItems::*cost;
};

// The lock and price lists are declared in different orders; each kind must read the lists of its own item.
const std::vector<RevengeRoute>& RevengeRoutes() {
    using K = RevengeItemTypes;
    using R = RevengeItems;
    // The position in this table matters: Distinct numbers the prices by it, and the tests work
    // out the expected price from the same index.
    static const std::vector<RevengeRoute> routes = {
        {K::GirlOutfit, &R::outfitLockedList, &R::outfitCostList},
        {K::GirlHair, &R::hairLockedList, &R::hairCostList},
        {K::GirlShoe, &R::shoeLockedList, &R::shoeCostList},
        {K::GirlJewelry, &R::jewelryLockedList, &R::jewelryCostList},
        {K::RevengeEyeShadow, &R::eyeShadowLockedList, &R::eyeShadowCostList},
        {K::RevengeEyeBrow, &R::eyeBrowLockedList, &R::eyeBrowCostList},
        {K::RevengeLipPaint, &R::lipPaintLockedList, &R::lipPaintCostList},
        {K::MaleOutfit, &R::maleOutfitLockedList, &R::maleOutfitCostList},
        {K::MaleHair, &R::maleHairLockedList, &R::maleHairCostList},
        {K::MaleJewelry, &R::maleJewelryLockedList, &R::maleJewelryCostList},
        {K::MaleShoe, &R::maleShoeLockedList, &R::maleShoeCostList},
    };
    return routes;
}

// Every list locked, every price telling which list it came from.
template <class Record, class Route>
Record Distinct(const std::vector<Route>& routes) {
    Record record;
    int32_t tag = 0;
    for (const Route& r : routes) {
        // Two flags per list, so that unlocking one can be seen to leave the other alone.
        record.*r.locked = {true, true};
        // The entry at index 1 carries the tag: in the revenge table GirlOutfit costs 1000,
        // GirlHair 1001 and so on up to MaleShoe with 1010. Index 0 costs 0 in every list and
        // could not tell them apart.
        record.*r.cost = {0, 1000 + tag++};
    }
    return record;
}

TEST(RevengeShopTest, EachKindReadsAndUnlocksItsOwnLists) {
    const auto routes = RevengeRoutes();
    for (size_t i = 0; i < routes.size(); ++i) {
        const RevengeRoute& route = routes[i];
        SCOPED_TRACE(RevengeGameplay::ToString(route.kind));
        // Built anew for each kind, since the unlocking below changes the record.
        RevengeItems items = Distinct<RevengeItems>(routes);
        EXPECT_EQ(RevengeShop::GetCost(items, route.kind, 1), 1000 + static_cast<int32_t>(i));
        EXPECT_TRUE(RevengeShop::CheckLockedState(items, route.kind, 1));
        RevengeShop::UnlockItem(route.kind, items, 1);
        EXPECT_FALSE(RevengeShop::CheckLockedState(items, route.kind, 1));
        // Starts from the untouched record and clears a single flag, so the comparison covers the
        // ten other kinds and the prices as well.
        RevengeItems expected = Distinct<RevengeItems>(routes);
        (expected.*route.locked)[1] = false;
        EXPECT_EQ(items, expected) << "only the kind's own flag changes";
    }
}

TEST(RevengeShopTest, KindsWithoutListsRaiseTheirMessagesAndChangeNothing) {
    RevengeItems items = Distinct<RevengeItems>(RevengeRoutes());
    // Every call below is expected to raise an error, and the record must come through all of them
    // unchanged.
    const RevengeItems before = items;
    EXPECT_EQ(ErrorText([&] { RevengeShop::CheckLockedState(items, RevengeItemTypes::Narrative, 4); }),
              "Fail to check Revenge item type of Narrative at index = 4");
    EXPECT_EQ(ErrorText([&] { RevengeShop::GetCost(items, RevengeItemTypes::Undefined, 0); }),
              "Fail to get cost of Revenge item type of Undefined at index = 0");
    EXPECT_EQ(ErrorText([&] { RevengeShop::UnlockItem(RevengeItemTypes::Narrative, items, 0); }),
              "Invalid ItemType Narrative");
    // A value outside the known kinds appears in the message as its number.
    EXPECT_EQ(ErrorText([&] { RevengeShop::UnlockItem(static_cast<RevengeItemTypes>(40), items, 0); }),
              "Invalid ItemType 40");
    // GirlHair is a valid kind, but its list holds two flags, so index 2 is one past the end; here
    // the type of the error counts, not its text.
    EXPECT_THROW(RevengeShop::UnlockItem(RevengeItemTypes::GirlHair, items, 2), std::out_of_range);
    EXPECT_EQ(items, before);
}

TEST(RevengeShopTest, KindConversions) {
    using K = RevengeItemTypes;
    // The first twelve pairs are the revenge rewards with a kind of their own. The last four
    // belong elsewhere or to nothing, and they fall back to GirlOutfit instead of raising an
    // error.
    const std::vector<std::pair<RVType, K>> rv = {
        {RVType::RevengeHair, K::GirlHair},          {RVType::RevengeOutfit, K::GirlOutfit},
        {RVType::RevengeShoe, K::GirlShoe},          {RVType::RevengeJewelry, K::GirlJewelry},
        {RVType::RevengeEyeShadow, K::RevengeEyeShadow}, {RVType::RevengeEyeBrow, K::RevengeEyeBrow},
        {RVType::RevengeLipPaint, K::RevengeLipPaint}, {RVType::RevengeMaleOutfit, K::MaleOutfit},
        {RVType::RevengeMaleHair, K::MaleHair},      {RVType::RevengeMaleJewelry, K::MaleJewelry},
        {RVType::RevengeMaleShoe, K::MaleShoe},      {RVType::Narrative, K::Narrative},
        {RVType::Hair, K::GirlOutfit},               {RVType::Null, K::GirlOutfit},
        {RVType::ChallengeDateHair, K::GirlOutfit},  {RVType::ZurPartner, K::GirlOutfit},
    };
    for (auto [type, kind] : rv) EXPECT_EQ(RevengeShop::GetItemTypeForRV(type), kind) << ToString(type);

    // Girl and male kinds share one order type, while make-up, Narrative and Undefined have none
    // and give Null.
    const std::vector<std::pair<K, Order>> orders = {
        {K::GirlOutfit, Order::Outfit},  {K::MaleOutfit, Order::Outfit}, {K::GirlHair, Order::Hair},
        {K::MaleHair, Order::Hair},      {K::GirlShoe, Order::Shoes},    {K::MaleShoe, Order::Shoes},
        {K::GirlJewelry, Order::Jewelry}, {K::MaleJewelry, Order::Jewelry}, {K::RevengeEyeShadow, Order::Null},
        {K::RevengeEyeBrow, Order::Null}, {K::RevengeLipPaint, Order::Null}, {K::Narrative, Order::Null},
        {K::Undefined, Order::Null},
    };
    for (auto [kind, order] : orders)
        EXPECT_EQ(RevengeShop::GetCustomizationOrderType(kind), order) << RevengeGameplay::ToString(kind);
}

// ---- challenge -----------------------------------------------------------------------------------------------

struct ChallengeRoute {
    ChallengeItemTypes kind;
    // These point into ChallengeItems, which is why this mode has its own route type; Distinct
    // accepts either as long as the members are called locked and cost.
    std::vector<bool> ChallengeItems::*locked;
    std::vector<int32_t> ChallengeItems::*cost;
};

TEST(ChallengeShopTest, EachKindReadsAndUnlocksItsOwnLists) {
    using K = ChallengeItemTypes;
    using C = ChallengeItems;
    // As in the revenge table, the order fixes the expected prices, here 1000 for DatingOutfit up
    // to 1007 for PrincessShoes.
    const std::vector<ChallengeRoute> routes = {
        {K::DatingOutfit, &C::datingOutfitLockedList, &C::datingOutfitCostList},
        {K::DatingHair, &C::datingHairLockedList, &C::datingHairCostList},
        {K::DatingJewelry, &C::datingJewelryLockedList, &C::datingJewelryCostList},
        {K::DatingShoes, &C::datingShoesLockedList, &C::datingShoesCostList},
        {K::PrincessOutfit, &C::princessOutfitLockedList, &C::princessOutfitCostList},
        {K::PrincessHair, &C::princessHairLockedList, &C::princessHairCostList},
        {K::PrincessJewelry, &C::princessJewelryLockedList, &C::princessJewelryCostList},
        {K::PrincessShoes, &C::princessShoesLockedList, &C::princessShoesCostList},
    };
    for (size_t i = 0; i < routes.size(); ++i) {
        const ChallengeRoute& route = routes[i];
        SCOPED_TRACE(ChallengeGameplay::ToString(route.kind));
        ChallengeItems items = Distinct<ChallengeItems>(routes);
        EXPECT_EQ(ChallengeShop::GetCost(items, route.kind, 1), 1000 + static_cast<int32_t>(i));
        // The price was read at index 1, but the flag cleared is the one at index 0, so the flag
        // at index 1 must stay locked in the comparison below.
        ChallengeShop::UnlockItem(route.kind, items, 0);
        EXPECT_FALSE(ChallengeShop::CheckLockedState(items, route.kind, 0));
        ChallengeItems expected = Distinct<ChallengeItems>(routes);
        (expected.*route.locked)[0] = false;
        EXPECT_EQ(items, expected);
    }

    ChallengeItems items = Distinct<ChallengeItems>(routes);
    EXPECT_EQ(ErrorText([&] { ChallengeShop::CheckLockedState(items, K::Undefined, 2); }),
              "Fail to check Challenge item type of Undefined at index = 2");
    // For the price only the type of the error is checked; the lock and unlock calls are checked
    // by their messages.
    EXPECT_THROW(ChallengeShop::GetCost(items, K::Undefined, 0), std::invalid_argument);
    EXPECT_EQ(ErrorText([&] { ChallengeShop::UnlockItem(K::Undefined, items, 0); }), "Invalid ItemType Undefined");
    // The failed calls must not have touched a list.
    EXPECT_EQ(items, Distinct<ChallengeItems>(routes));
}

TEST(ChallengeShopTest, RewardedVideoKindsMapInOrderAndEveryOtherKindToDatingOutfit) {
    using K = ChallengeItemTypes;
    // The first eight pairs map one to one. The rest, with a bare number cast to the type among
    // them, show that an unrelated kind gives DatingOutfit and not an error.
    const std::vector<std::pair<RVType, K>> rv = {
        {RVType::ChallengeDateOutfit, K::DatingOutfit},       {RVType::ChallengeDateHair, K::DatingHair},
        {RVType::ChallengeDateJewelry, K::DatingJewelry},     {RVType::ChallengeDateShoes, K::DatingShoes},
        {RVType::ChallengePrincessOutfit, K::PrincessOutfit}, {RVType::ChallengePrincessHair, K::PrincessHair},
        {RVType::ChallengePrincessJewelry, K::PrincessJewelry}, {RVType::ChallengePrincessShoes, K::PrincessShoes},
        {RVType::Null, K::DatingOutfit},                      {RVType::ZurPartner, K::DatingOutfit},
        {RVType::Hair, K::DatingOutfit},                      {static_cast<RVType>(43), K::DatingOutfit},
    };
    for (auto [type, kind] : rv) EXPECT_EQ(ChallengeShop::GetItemTypeForRV(type), kind) << ToString(type);
}

// ---- narrative -----------------------------------------------------------------------------------------------

Shops::NarrativeItems SampleNarrative() {
    Shops::NarrativeItems items;
    // Two groups of choices: the second starts with an open choice followed by two locked ones, so
    // a lookup with the wrong group or choice gives a different answer.
    items.narrativeOneLockedList = {{{true, true}}, {{false, true, true}}};
    Shops::NarrativeChoiceData story;
    // Each entry holds three lists, for Basic, Punk and Cool in that order. In the first entry
    // they differ from one another, so reading the wrong style's list shows.
    story.choiceData = {{{true, true}, {true, false}, {false, true}}, {{true}, {true}, {true}}};
    // The same story twice, so a change to one narrative can be compared with the other.
    items.normalNarrativeLockedList = {story, story};
    return items;
}

TEST(NarrativeItemsTest, RevengeChoicesExistForNarrativeZeroOnly) {
    // The record has no lists at all, so a lookup that went into them would fail instead of
    // answering false.
    Shops::NarrativeItems empty;
    EXPECT_FALSE(empty.CheckLockedState(3, 0, 0)) << "no list is touched for another narrative";
    empty.UnlockChoiceItem(3, 0, 0);

    Shops::NarrativeItems items = SampleNarrative();
    EXPECT_TRUE(items.CheckLockedState(0, 1, 2));
    EXPECT_FALSE(items.CheckLockedState(0, 1, 0));
    // Group 1, choice 2 exists and is locked, but the call names narrative 1, so nothing may
    // change; the same call for narrative 0 then opens it.
    items.UnlockChoiceItem(1, 1, 2);
    EXPECT_EQ(items, SampleNarrative());
    items.UnlockChoiceItem(0, 1, 2);
    EXPECT_FALSE(items.CheckLockedState(0, 1, 2));
    // The choice next to the unlocked one is still locked.
    EXPECT_TRUE(items.narrativeOneLockedList[1].choicesLockedList[1]);
    // For narrative 0 the indices are checked: there are groups 0 and 1, so group 2 raises an
    // error.
    EXPECT_THROW(items.CheckLockedState(0, 2, 0), std::out_of_range);
}

TEST(NarrativeItemsTest, NormalChoicesReadTheListOfTheirStyle) {
    struct Case {
        // The style picks the list and choice the flag in it, here for narrative 1, entry 0. Punk
        // holds {true, false}, so its choice 1 is open; Cool holds {false, true}, so its choice 0
        // is.
        Style style;
        int choice;
        bool locked;
    };
    const std::vector<Case> cases = {
        {Style::Basic, 1, true}, {Style::Punk, 1, false}, {Style::Cool, 0, false}, {Style::Cool, 1, true},
        {static_cast<Style>(7), 0, true},  // a value no style has reads the basic list
    };
    Shops::NarrativeItems items = SampleNarrative();
    for (const Case& c : cases)
        EXPECT_EQ(items.CheckLockedState(c.style, 1, 0, c.choice), c.locked) << ToString(c.style) << " " << c.choice;

    // Reading and unlocking differ for such a value: a read falls back to the basic list, but an
    // unlock must not open a basic choice in its place.
    items.UnlockChoiceItem(static_cast<Style>(7), 1, 0, 0);
    EXPECT_EQ(items, SampleNarrative()) << "unlocking with a value no style has changes nothing";
    items.UnlockChoiceItem(Style::Punk, 1, 0, 0);
    EXPECT_FALSE(items.CheckLockedState(Style::Punk, 1, 0, 0));
    // Basic and Punk both start with a locked choice 0, so this shows that only the Punk list was
    // changed.
    EXPECT_TRUE(items.CheckLockedState(Style::Basic, 1, 0, 0));
    EXPECT_TRUE(items.CheckLockedState(Style::Punk, 0, 0, 0)) << "another narrative keeps its own flags";
    // The sample has narratives 0 and 1, so 2 is past the end.
    EXPECT_THROW(items.UnlockChoiceItem(Style::Basic, 2, 0, 0), std::out_of_range);
}

// ---- idle ----------------------------------------------------------------------------------------------------

IdleGameplay::IdleUnlockablePrice SampleIdle() {
    using T = DataEnums::IdleThemeTypes;
    // In each location the first flag means locked and the second visited. DollHouse is open and
    // visited, the first Beach locked, Camp and the second Beach open but not visited. The first
    // Beach has the only locked item.
    IdleGameplay::IdleUnlockablePrice idle;
    idle.idleThemeDatas = {
        {T::DollHouse, {false, true}, {{0, 0, false, 0}, {100, 100, false, 0}}},
        {T::Beach, {true, false}, {{50, 200, true, 0}}},
        {T::Camp, {false, false}, {}},
        {T::Beach, {false, false}, {{1, 1, false, 0}}},  // a second location of a theme is never found by theme
    };
    return idle;
}

TEST(IdleUnlockablePriceTest, QueriesOverTheLocations) {
    using T = DataEnums::IdleThemeTypes;
    IdleGameplay::IdleUnlockablePrice idle = SampleIdle();
    ASSERT_NE(idle.GetItemData(T::Beach), nullptr);
    // The first Beach has the original price 200 and the second has 1, so 200 shows which of them
    // was found.
    EXPECT_EQ(idle.GetItemData(T::Beach)->front().itemUnlockOriginalPrice, 200);
    EXPECT_EQ(idle.GetItemData(T::Wedding), nullptr);
    EXPECT_TRUE(idle.IsAllItemsUnlocked(T::DollHouse));
    EXPECT_FALSE(idle.IsAllItemsUnlocked(T::Beach));
    EXPECT_TRUE(idle.IsAllItemsUnlocked(T::Wedding)) << "a theme without a location counts as all unlocked";
    // DollHouse at 0 has been visited and Beach at 1 is locked, so Camp at 2 is the first location
    // that is open and not yet visited.
    EXPECT_EQ(idle.GetNotVisitedLocation(), 2);

    struct Lock {
        int index;
        bool locked;
    };
    // With four locations the valid indices are 0 to 3; -1 and 4 lie outside and count as locked
    // instead of raising an error.
    for (Lock c : {Lock{-1, true}, Lock{0, false}, Lock{1, true}, Lock{3, false}, Lock{4, true}})
        EXPECT_EQ(idle.IsLocationLocked(c.index), c.locked) << c.index;
}

TEST(IdleUnlockablePriceTest, VisitingAndUnlockingLocations) {
    IdleGameplay::IdleUnlockablePrice idle = SampleIdle();
    // -1 and 4 lie just outside the four locations on either side.
    idle.VisitLocation(-1);
    idle.VisitLocation(4);
    EXPECT_EQ(idle, SampleIdle()) << "an index outside the list changes nothing";
    // Camp and the second Beach were the two open locations not yet visited, so after these calls
    // the search finds none and gives -1.
    idle.VisitLocation(2);
    idle.VisitLocation(3);
    EXPECT_EQ(idle.GetNotVisitedLocation(), -1) << "every location is now locked or visited";
    idle.UnlockAllLocations();
    EXPECT_FALSE(idle.IsLocationLocked(1));
    // Unlocking does not mark a location as visited, so the first Beach, until now passed over as
    // locked, becomes the next one to visit.
    EXPECT_EQ(idle.GetNotVisitedLocation(), 1);
}

}  // namespace
