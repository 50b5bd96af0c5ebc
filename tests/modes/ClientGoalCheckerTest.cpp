/*
 * Checks how a client's order is matched with the item the player has selected, by calling the
 * checker's static functions on hand-made lists. An order kind first leads to a list, on revenge
 * levels with the story's help; the goal's first position in that list is then compared with the
 * selected index. Kinds that have no list to judge by either give no match or raise an error, and
 * the tests fix which of the two happens.
 */
#include "modes/ClientGoalChecker.h"

#include "core/ItemList.h"
#include "engine/Sprite.h"
#include "modes/RevengeSpriteList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Glimmora::ClientGoalChecker;
using Glimmora::ItemList;
using Glimmora::RevengeSpriteList;
using OrderType = Glimmora::DataEnums::ClientOrderType;
using Glimmora::RevengeGameplay::RevengeItemTypes;
using Glimmora::RevengeGameplay::RevengeTypes;

namespace {

/// Item pictures owned by the test; two sprites with the same look are still two items.
class Pictures {
public:
    // The returned pointer stays valid while this object lives: the vector holds owning pointers,
    // so when it grows the pointers move and the sprites stay where they are.
    Engine::Sprite* Make(const Engine::Color& tint) {
        auto sprite = std::make_unique<Engine::Sprite>();
        sprite->tint = tint;
        owned.push_back(std::move(sprite));
        return owned.back().get();
    }

private:
    std::vector<std::unique_ptr<Engine::Sprite>> owned;
};

// Keeps order and duplicates as given, since the position of an entry is what the checker is
// tested on.
ClientGoalChecker::SpriteList ListOf(std::initializer_list<Engine::Sprite*> sprites) {
    ClientGoalChecker::SpriteList list;
    for (Engine::Sprite* s : sprites) list.emplace_back(s);
    return list;
}

TEST(ClientGoalCheckerTest, TheGoalCountsByIdentityAtItsFirstPosition) {
    Pictures pictures;
    Engine::Sprite* other = pictures.Make(Engine::Color::Red());
    Engine::Sprite* goal = pictures.Make(Engine::Color::Blue());
    Engine::Sprite* lookalike = pictures.Make(Engine::Color::Blue());  // same picture, another item
    struct Case {
        const char* name;
        ClientGoalChecker::SpriteList list;
        const Engine::Sprite* goal;
        // The index selected in the matching step; -1 when the level has no such step.
        int currentIndex;
        bool met;
    };
    // In {other, goal, goal} the first match is at 1, so index 1 meets the goal and index 2 does
    // not, although the same sprite lies there. The missing goal is tried with index 0 to show
    // that "not found" is not taken for the first position.
    const Case cases[] = {
        {"goal at 2, index 2", ListOf({other, lookalike, goal}), goal, 2, true},
        {"goal at 2, index 3", ListOf({other, lookalike, goal, other}), goal, 3, false},
        {"the look-alike at 1 is not the goal", ListOf({other, lookalike, goal}), goal, 1, false},
        {"listed twice: the first position counts", ListOf({other, goal, goal}), goal, 1, true},
        {"listed twice: the second position does not", ListOf({other, goal, goal}), goal, 2, false},
        {"goal missing from the list", ListOf({other, lookalike}), goal, 0, false},
        {"empty list", ListOf({}), goal, 0, false},
        {"no goal", ListOf({other, goal}), nullptr, 0, false},
        {"the level lacks the step", ListOf({goal}), goal, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClientGoalChecker::IsGoalSelected(c.list, c.goal, c.currentIndex), c.met);
    }
}

TEST(ClientGoalCheckerTest, EachOrderKindIsLookedUpInItsOwnList) {
    ItemList items;
    struct Case {
        OrderType kind;
        // Null for a kind that has no list.
        const ClientGoalChecker::SpriteList* list;
    };
    const Case cases[] = {
        {OrderType::Hair, &items.hairList},           {OrderType::Outfit, &items.topList},
        {OrderType::Shoes, &items.shoeList},          {OrderType::Jewelry, &items.jewelryList},
        {OrderType::EyeShadow, &items.eyeShadowList}, {OrderType::EyeLash, &items.eyeLashList},
        {OrderType::EyeBrow, &items.eyeBrowList},     {OrderType::EyeBall, &items.eyeballList},
        {OrderType::LipPaint, &items.lipPaintList},   {OrderType::HairDye, &items.hairDyeColorList},
        {OrderType::BodyPaint, &items.bodyPaintList}, {OrderType::FakeEyelash, &items.fakeEyelashList},
        {OrderType::Custom, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Glimmora::ToString(c.kind));
        // Compares addresses, so the checker must return the list inside `items` itself; a copy,
        // or another list with the same content, fails.
        EXPECT_EQ(ClientGoalChecker::GoalList(c.kind, items), c.list);
    }
}

TEST(ClientGoalCheckerTest, KindsWithoutAMainLevelCheckAreRejected) {
    ItemList items;
    Pictures pictures;
    Engine::Sprite* goal = pictures.Make(Engine::Color::White());
    // The goal is placed in a list so that a checker falling back on the hair list would find a
    // match instead of raising the error.
    items.hairList.emplace_back(goal);
    for (OrderType kind : {OrderType::Bonus, OrderType::Null, static_cast<OrderType>(99)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        try {
            ClientGoalChecker::IsSameAsGoal(kind, goal, items);
            // Reached only when nothing was thrown. The handler takes one exception type and the
            // exact text, so a different error fails the test too.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid Client Order Type.");
        }
    }
    // Custom has a null list, as the test above shows, and must give a plain false here instead of
    // an error.
    EXPECT_FALSE(ClientGoalChecker::IsSameAsGoal(OrderType::Custom, goal, items));  // a free job is never met
}

TEST(ClientGoalCheckerTest, RevengeOrdersFollowTheStorysTarget) {
    RevengeSpriteList sprites;
    struct Case {
        OrderType order;
        RevengeTypes story;
        RevengeItemTypes kind;
        const ClientGoalChecker::SpriteList* list;
    };
    // The story decides whose items are searched: GirlToExBF and LilSisToBro lead to the male
    // lists, while GuyToExGF, BroToLilSis and GirlBestfriend lead to the girl lists. Hair in
    // GirlToExBF thus means MaleHair. Eye shadow, eyebrow and lip paint have one list with no male
    // or girl variant.
    const Case cases[] = {
        {OrderType::Hair, RevengeTypes::GirlToExBF, RevengeItemTypes::MaleHair, &sprites.revengeMaleHairList},
        {OrderType::Hair, RevengeTypes::GuyToExGF, RevengeItemTypes::GirlHair, &sprites.revengeGirlHairList},
        {OrderType::Outfit, RevengeTypes::LilSisToBro, RevengeItemTypes::MaleOutfit, &sprites.revengeMaleOutfitList},
        {OrderType::Outfit, RevengeTypes::BroToLilSis, RevengeItemTypes::GirlOutfit, &sprites.revengeGirlOutfitList},
        {OrderType::Shoes, RevengeTypes::GirlToExBF, RevengeItemTypes::MaleShoe, &sprites.revengeMaleShoeList},
        {OrderType::Shoes, RevengeTypes::GirlBestfriend, RevengeItemTypes::GirlShoe, &sprites.revengeGirlShoeList},
        {OrderType::Jewelry, RevengeTypes::LilSisToBro, RevengeItemTypes::MaleJewelry,
         &sprites.revengeMaleJewelryList},
        {OrderType::Jewelry, RevengeTypes::GuyToExGF, RevengeItemTypes::GirlJewelry, &sprites.revengeGirlJewelryList},
        {OrderType::EyeShadow, RevengeTypes::GirlToExBF, RevengeItemTypes::RevengeEyeShadow,
         &sprites.revengeEyeShadowList},
        {OrderType::EyeBrow, RevengeTypes::BroToLilSis, RevengeItemTypes::RevengeEyeBrow, &sprites.revengeEyeBrowList},
        {OrderType::LipPaint, RevengeTypes::LilSisToBro, RevengeItemTypes::RevengeLipPaint,
         &sprites.revengeLipPaintList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Glimmora::ToString(c.order) + " in " + Glimmora::RevengeGameplay::ToString(c.story));
        EXPECT_EQ(ClientGoalChecker::RevengeGoalKind(c.order, c.story), c.kind);
        // This lookup returns a reference, so it has no null result for an unsuitable kind; such
        // kinds have to raise an error, which the next test covers.
        EXPECT_EQ(&ClientGoalChecker::RevengeGoalList(c.order, c.story, sprites), c.list);
    }
}

TEST(ClientGoalCheckerTest, RevengeLevelsRejectKindsWithoutARevengeStep) {
    // Several of these, such as HairDye and BodyPaint, do have a list on main levels, so support
    // there says nothing about revenge levels. Custom differs as well: it yields a null list on a
    // main level but an error here.
    for (OrderType kind : {OrderType::EyeLash, OrderType::EyeBall, OrderType::HairDye, OrderType::BodyPaint,
                           OrderType::Custom, OrderType::Bonus, OrderType::Null, OrderType::FakeEyelash}) {
        SCOPED_TRACE(Glimmora::ToString(kind));
        try {
            ClientGoalChecker::RevengeGoalKind(kind, RevengeTypes::GuyToExGF);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Invalid Client Order Type.");
        }
    }
}

}  // namespace
