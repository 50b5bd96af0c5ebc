/*
 * Checks the lookups that map an item kind and variant to a lock list and a price list, for the
 * normal, fantasy and bonus shops. Tables of member pointers say which list belongs to which kind,
 * and the fill helpers give each routed price list a number of its own, so a lookup that reads the
 * wrong list returns a wrong price. Wrong lock lists are found by comparing the whole record after
 * an unlock. The remaining tests cover kinds without lists, kinds that raise, and indexes outside
 * a list.
 */
#include "shop/BonusShop.h"
#include "shop/FantasyShop.h"
#include "shop/NormalShop.h"
#include "tests/shop/ErrorText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Glimmora;
using namespace Glimmora::Shops;
using Glimmora::Testing::ErrorText;
using Kind = DataEnums::CustomizeTypes;
using Variant = DataEnums::ItemTypes;

namespace {

// Pointers to members name a list without naming a record, so the same row can be applied to the
// filled locks, to the expected copy and to the prices.
struct Route {
    Kind kind;
    std::vector<bool> ItemLockedList::*locked;
    std::vector<int32_t> ItemCostList::*cost;
};

// The order of the rows carries meaning: Fill numbers the prices by position and the first test
// expects 500 plus the row index. A new kind can go anywhere, as both sides walk this same table.
const std::vector<Route>& NormalRoutes() {
    using L = ItemLockedList;
    using C = ItemCostList;
    static const std::vector<Route> routes = {
        {Kind::Hair, &L::hairLockedList, &C::hairCostList},
        {Kind::Face, &L::faceLockedList, &C::faceCostList},
        {Kind::Top, &L::topLockedList, &C::topCostList},
        {Kind::Shoe, &L::shoeLockedList, &C::shoeCostList},
        {Kind::Jewelry, &L::jewelryLockedList, &C::jewelryCostList},
        {Kind::BodyPaint, &L::bodyPaintLockedList, &C::bodyPaintCostList},
        {Kind::EyeShadow, &L::eyeShadowLockedList, &C::eyeShadowCostList},
        {Kind::EyeLash, &L::eyeLashLockedList, &C::eyeLashCostList},
        {Kind::EyeBrow, &L::eyeBrowLockedList, &C::eyeBrowCostList},
        {Kind::EyeBall, &L::eyeballLockedList, &C::eyeballCostList},
        {Kind::LipPaint, &L::lipPaintLockedList, &C::lipPaintCostList},
        {Kind::HairDye, &L::hairDyeColorLockedList, &C::hairDyeColorCostList},
        {Kind::DollBox, &L::dollBoxLockedList, &C::dollBoxCostList},
        {Kind::FakeEyelash, &L::fakeEyelashLockedList, &C::fakeEyelashCostList},
    };
    return routes;
}

// The fantasy shop serves these seven of the fourteen kinds above; for the other seven its
// functions raise, which the test on invalid kinds relies on.
bool InFantasyTable(Kind kind) {
    for (Kind k : {Kind::Hair, Kind::Face, Kind::Top, Kind::Shoe, Kind::Jewelry, Kind::BodyPaint, Kind::DollBox})
        if (k == kind) return true;
    return false;
}

// Every list locked with two entries, every price naming its list.
void Fill(ItemLockedList& locks, ItemCostList& costs) {
    // Index 0 costs 0 in each list and index 1 carries the tag. Hair is row 0 and gets 500, Face
    // gets 501, and so on to FakeEyelash, row 13, with 513. Tests that want to recognise a list
    // must therefore ask for index 1.
    int32_t tag = 0;
    for (const Route& r : NormalRoutes()) {
        locks.*r.locked = {true, true};
        costs.*r.cost = {0, 500 + tag++};
    }
    // Top colours have no price list and so no row in the table, which is why their locks are
    // filled by hand.
    locks.topColorLockedList = {true, true};
}

// One shop's three functions behind a common signature, so the tests can run the same steps on
// both shops; the fantasy flag picks the kinds that apply.
struct Shop {
    const char* name;
    bool (*check)(Kind, Variant, const ItemLockedList&, int32_t);
    int32_t (*cost)(Kind, Variant, const ItemCostList&, int32_t);
    void (*unlock)(Kind, Variant, ItemLockedList&, int32_t);
    bool fantasy;
};

const std::vector<Shop>& Shops() {
    static const std::vector<Shop> shops = {
        {"normal", NormalShop::CheckLockedState, NormalShop::GetCost, NormalShop::UnlockItem, false},
        {"fantasy", FantasyShop::CheckFantasyLockedState, FantasyShop::GetFantasyCost, FantasyShop::UnlockFantasyItem,
         true},
    };
    return shops;
}

TEST(OutfitLookupsTest, ModelsReadAndUnlockTheirKindsOwnLists) {
    for (const Shop& shop : Shops()) {
        const std::vector<Route>& routes = NormalRoutes();
        for (size_t i = 0; i < routes.size(); ++i) {
            const Route& r = routes[i];
            // Skipping leaves i at the table position, so DollBox is still expected to cost 512 in
            // the fantasy shop, which skips the rows from EyeShadow to HairDye.
            if (shop.fantasy && !InFantasyTable(r.kind)) continue;
            SCOPED_TRACE(std::string(shop.name) + " " + ToString(r.kind));
            ItemLockedList locks;
            ItemCostList costs;
            Fill(locks, costs);
            EXPECT_EQ(shop.cost(r.kind, Variant::Model, costs, 1), 500 + static_cast<int32_t>(i));
            EXPECT_TRUE(shop.check(r.kind, Variant::Model, locks, 1));
            shop.unlock(r.kind, Variant::Model, locks, 1);
            EXPECT_FALSE(shop.check(r.kind, Variant::Model, locks, 1));
            // The lock lists start out identical, so reading the flag back cannot show which list
            // was used. A second filled record with one flag cleared can: an unlock that also
            // touched another list would make the two differ.
            ItemLockedList expected;
            ItemCostList unused;
            Fill(expected, unused);
            (expected.*r.locked)[1] = false;
            EXPECT_EQ(locks, expected) << "only the kind's own flag changes";
        }
    }
}

TEST(OutfitLookupsTest, VariantsOtherThanModels) {
    for (const Shop& shop : Shops()) {
        SCOPED_TRACE(shop.name);
        ItemLockedList locks;
        ItemCostList costs;
        Fill(locks, costs);
        const ItemLockedList before = locks;
        // A face colour or fabric counts as locked, costs nothing and cannot be unlocked.
        for (Variant v : {Variant::Color, Variant::Fabric}) {
            EXPECT_TRUE(shop.check(Kind::Face, v, locks, 0));
            // Index 1 of the face prices holds 501, so a result of 0 shows that the variant does
            // not fall through to the price of the model.
            EXPECT_EQ(shop.cost(Kind::Face, v, costs, 1), 0);
            shop.unlock(Kind::Face, v, locks, 0);
        }
        EXPECT_EQ(locks, before);
        // Top colours have a lock list of their own and are free.
        EXPECT_TRUE(shop.check(Kind::Top, Variant::Color, locks, 1));
        EXPECT_EQ(shop.cost(Kind::Top, Variant::Color, costs, 1), 0);
        shop.unlock(Kind::Top, Variant::Color, locks, 1);
        EXPECT_FALSE(shop.check(Kind::Top, Variant::Color, locks, 1));
        // The colour and the model share index 1, yet unlocking the colour must leave the model
        // locked.
        EXPECT_TRUE(shop.check(Kind::Top, Variant::Model, locks, 1));
        EXPECT_EQ(locks.topColorLockedList, (std::vector<bool>{true, false}));
        // The colour at this index has just been unlocked, so a fabric that still reads locked
        // does not use the colour list.
        EXPECT_TRUE(shop.check(Kind::Top, Variant::Fabric, locks, 1));
    }
}

// The records stay empty and the index is 7, so a lookup that touched a list would go out of
// range. The answers can only come from the kind itself, and the unlock must return quietly
// without adding entries.
TEST(OutfitLookupsTest, KindsWithoutListsAreAlwaysUnlockedAndFree) {
    ItemLockedList locks;
    ItemCostList costs;
    for (const Shop& shop : Shops()) {
        for (Kind kind : {Kind::Skin, Kind::Jacket, Kind::Bottom, Kind::TB_Belt, Kind::Dress, Kind::Dress_Belt,
                          Kind::Accessory, Kind::Legs, Kind::Arms}) {
            SCOPED_TRACE(std::string(shop.name) + " " + ToString(kind));
            for (Variant v : {Variant::Model, Variant::Color}) {
                EXPECT_FALSE(shop.check(kind, v, locks, 7));
                EXPECT_EQ(shop.cost(kind, v, costs, 7), 0);
                shop.unlock(kind, v, locks, 7);
            }
        }
    }
    EXPECT_EQ(locks, ItemLockedList{});
}

TEST(OutfitLookupsTest, KindsThatAreNoItemsRaiseInvalidCustomizeType) {
    std::vector<Kind> normalInvalid = {Kind::BodyFix, Kind::Null, Kind::DollHouse, Kind::CarPaint,
                                       static_cast<Kind>(27)};
    // What is invalid for the normal shop is invalid for the fantasy shop too, which adds the
    // kinds outside its own table.
    std::vector<Kind> fantasyInvalid = normalInvalid;
    for (const Route& r : NormalRoutes())
        if (!InFantasyTable(r.kind)) fantasyInvalid.push_back(r.kind);
    for (const Shop& shop : Shops()) {
        ItemLockedList locks;
        ItemCostList costs;
        Fill(locks, costs);
        const ItemLockedList before = locks;
        for (Kind kind : shop.fantasy ? fantasyInvalid : normalInvalid) {
            SCOPED_TRACE(std::string(shop.name) + " " + ToString(kind));
            std::string expected = "Invalid CustomizeType " + ToString(kind);
            for (Variant v : {Variant::Model, Variant::Color}) {
                EXPECT_EQ(ErrorText([&] { shop.check(kind, v, locks, 0); }), expected);
                EXPECT_EQ(ErrorText([&] { shop.cost(kind, v, costs, 0); }), expected);
                EXPECT_EQ(ErrorText([&] { shop.unlock(kind, v, locks, 0); }), expected);
            }
        }
        EXPECT_EQ(locks, before);
    }
    // The loop builds its expected text with ToString, so it could not notice a wrong name. This
    // check spells the message out.
    ItemLockedList locks;
    EXPECT_EQ(ErrorText([&] { FantasyShop::CheckFantasyLockedState(Kind::EyeShadow, Variant::Model, locks, 0); }),
              "Invalid CustomizeType EyeShadow");
}

// Each list has two entries, so 2 is the first index past the end, and -1 must be refused as
// negative. The message for 9 names the list and its size, which shows that the colour list was
// the one consulted.
TEST(OutfitLookupsTest, AnIndexOutsideTheListIsRaisedAndChangesNothing) {
    ItemLockedList locks;
    ItemCostList costs;
    Fill(locks, costs);
    const ItemLockedList before = locks;
    EXPECT_THROW(NormalShop::CheckLockedState(Kind::Hair, Variant::Model, locks, 2), std::out_of_range);
    EXPECT_THROW(NormalShop::GetCost(Kind::Shoe, Variant::Model, costs, -1), std::out_of_range);
    EXPECT_EQ(ErrorText([&] { NormalShop::UnlockItem(Kind::Top, Variant::Color, locks, 9); }),
              "Index 9 is outside topColorLockedList (2 entries)");
    EXPECT_EQ(locks, before);
}

TEST(BonusShopTest, OnlyTheMaleDollsKindsHaveLists) {
    using K = BonusItemTypes;
    struct BonusRoute {
        K kind;
        std::vector<bool> ZurItems::*locked;
        std::vector<int32_t> ZurItems::*cost;
    };
    const std::vector<BonusRoute> routes = {
        {K::ZurHair, &ZurItems::hairLockedList, &ZurItems::hairCostList},
        {K::ZurOutfit, &ZurItems::outfitLockedList, &ZurItems::outfitCostList},
        {K::ZurShoe, &ZurItems::shoeLockedList, &ZurItems::shoeCostList},
        {K::ZurJewelry, &ZurItems::jewelryLockedList, &ZurItems::jewelryCostList},
        {K::ZurPartner, &ZurItems::partnerLockedList, &ZurItems::partnerCostList},
    };
    // Builds a new record on each call, so one copy can be changed by the shop while another
    // serves as the expectation. Prices at index 1 run from 800 for ZurHair to 804 for ZurPartner.
    auto filled = [&routes] {
        BonusItems items;
        int32_t tag = 0;
        for (const BonusRoute& r : routes) {
            items.zurItems.*r.locked = {true, true};
            items.zurItems.*r.cost = {0, 800 + tag++};
        }
        // Gives the car a lock entry at index 0, so CarPaint must raise because of its kind and
        // not for want of an entry.
        items.carItems.paintLockedList = {true};
        return items;
    };
    for (size_t i = 0; i < routes.size(); ++i) {
        SCOPED_TRACE(ToString(routes[i].kind));
        BonusItems items = filled();
        EXPECT_EQ(BonusShop::GetCost(routes[i].kind, items, 1), 800 + static_cast<int32_t>(i));
        // The unlock uses index 0 while the price was read at index 1, and the comparison below
        // shows the flag at 1 still locked.
        BonusShop::UnlockBonusItem(routes[i].kind, items, 0);
        EXPECT_FALSE(BonusShop::CheckBonusLockedState(routes[i].kind, items, 0));
        BonusItems expected = filled();
        (expected.zurItems.*routes[i].locked)[0] = false;
        EXPECT_EQ(items, expected);
    }
    BonusItems items = filled();
    for (K kind : {K::CarPaint, K::CarDecal, K::CarDoll, K::UnicornPaint, K::UnicornPattern, K::UnicornDoll,
                   K::Undefined}) {
        std::string expected = "Invalid BonusItemTypes " + ToString(kind);
        EXPECT_EQ(ErrorText([&] { BonusShop::CheckBonusLockedState(kind, items, 0); }), expected);
        EXPECT_EQ(ErrorText([&] { BonusShop::GetCost(kind, items, 0); }), expected);
        EXPECT_EQ(ErrorText([&] { BonusShop::UnlockBonusItem(kind, items, 0); }), expected);
    }
    EXPECT_EQ(items, filled());
}

}  // namespace
