/*
 * Decides whether the player's selection matches a client's wanted picture by turning both into
 * positions in one picture list. The order kind picks the list, and on revenge levels the story
 * also decides between girl and male lists. The goal's first position is then compared with the
 * index held by the step that edits that kind. The class keeps no state of its own: lists come
 * from the caller, while the selection and the revenge story are read from the live managers.
 * Kinds without a list raise invalid_argument, so callers with unchecked data ask
 * CanJudgeOnMainLevel first.
 */
#include "modes/ClientGoalChecker.h"

#include "core/DataContainer.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "core/StepLoader.h"
#include "core/StepsManager.h"
#include "doll/CustomizeHair.h"
#include "doll/CustomizeJewelry.h"
#include "doll/CustomizeShoe.h"
#include "doll/CustomizeTop.h"
#include "modes/RevengeSpriteList.h"

#include <stdexcept>

namespace Glimmora {

namespace {

using OrderType = DataEnums::ClientOrderType;
using RevengeGameplay::RevengeItemTypes;
using RevengeGameplay::RevengeTypes;

// Shared by the three lookups that throw, so a caller sees the same text whichever of them refused
// the kind.
constexpr const char* kInvalidOrderType = "Invalid Client Order Type.";

}  // namespace

// The search stops at the first match even if the picture is listed again. For a list A, B, A with
// goal A, index 0 meets the goal and index 2 does not. An index of -1, meaning no selection, can
// never equal a position.
bool ClientGoalChecker::IsGoalSelected(const SpriteList& list, const Engine::Sprite* goalSprite, int currentIndex) {
    if (!goalSprite) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        // Identity of the asset: another sprite with the same picture is another item.
        if (list[i].Get() == goalSprite) return static_cast<int>(i) == currentIndex;
    }
    return false;
}

// The returned pointer refers into itemList, so it is valid only as long as that asset is. Null
// means a known kind that has no pictures to compare, whereas an exception means the kind should
// not have been asked about.
const ClientGoalChecker::SpriteList* ClientGoalChecker::GoalList(OrderType orderType, const ItemList& itemList) {
    switch (orderType) {
        case OrderType::Hair: return &itemList.hairList;
        case OrderType::Outfit: return &itemList.topList;
        case OrderType::Shoes: return &itemList.shoeList;
        case OrderType::Jewelry: return &itemList.jewelryList;
        case OrderType::EyeShadow: return &itemList.eyeShadowList;
        case OrderType::EyeLash: return &itemList.eyeLashList;
        case OrderType::EyeBrow: return &itemList.eyeBrowList;
        case OrderType::EyeBall: return &itemList.eyeballList;
        case OrderType::LipPaint: return &itemList.lipPaintList;
        case OrderType::HairDye: return &itemList.hairDyeColorList;
        case OrderType::BodyPaint: return &itemList.bodyPaintList;
        case OrderType::FakeEyelash: return &itemList.fakeEyelashList;
        case OrderType::Custom: return nullptr;
        // These leave the switch and reach the throw below, as does a number outside the enum,
        // which level data could carry.
        case OrderType::Bonus:
        case OrderType::Null: break;
    }
    throw std::invalid_argument(kInvalidOrderType);
}

// Must stay in step with GoalList: a kind accepted here but refused there would make the goal
// check throw at the end of a level.
bool ClientGoalChecker::CanJudgeOnMainLevel(OrderType orderType) {
    switch (orderType) {
        case OrderType::Bonus:
        case OrderType::Null: return false;
        default: break;
    }
    const auto value = static_cast<int32_t>(orderType);
    // Relies on the enum's numbering, with Hair lowest and FakeEyelash highest among the
    // comparable kinds. A new kind numbered outside that range is rejected until this test is
    // widened.
    return value >= static_cast<int32_t>(OrderType::Hair) && value <= static_cast<int32_t>(OrderType::FakeEyelash);
}

// Just these two stories select the male lists; a story added to the enum falls to the girl lists
// unless it is named here.
bool ClientGoalChecker::IsMaleRevengeTarget(RevengeTypes revengeType) {
    return revengeType == RevengeTypes::LilSisToBro || revengeType == RevengeTypes::GirlToExBF;
}

// Hair, outfit, shoes and jewelry split by the target, so Hair in GirlToExBF gives MaleHair and in
// BroToLilSis gives GirlHair. Eye shadow, eyebrows and lip paint share one kind for both targets.
RevengeItemTypes ClientGoalChecker::RevengeGoalKind(OrderType orderType, RevengeTypes revengeType) {
    const bool male = IsMaleRevengeTarget(revengeType);
    switch (orderType) {
        case OrderType::Hair: return male ? RevengeItemTypes::MaleHair : RevengeItemTypes::GirlHair;
        case OrderType::Outfit: return male ? RevengeItemTypes::MaleOutfit : RevengeItemTypes::GirlOutfit;
        case OrderType::Shoes: return male ? RevengeItemTypes::MaleShoe : RevengeItemTypes::GirlShoe;
        case OrderType::Jewelry: return male ? RevengeItemTypes::MaleJewelry : RevengeItemTypes::GirlJewelry;
        case OrderType::EyeShadow: return RevengeItemTypes::RevengeEyeShadow;
        case OrderType::EyeBrow: return RevengeItemTypes::RevengeEyeBrow;
        case OrderType::LipPaint: return RevengeItemTypes::RevengeLipPaint;
        // Other order kinds, for example EyeLash or BodyPaint, have no revenge counterpart and end
        // in the throw.
        default: break;
    }
    throw std::invalid_argument(kInvalidOrderType);
}

// Goes through RevengeGoalKind instead of testing the story again, so the list and the step
// compared against it cannot disagree about the target. The reference points into itemList.
const ClientGoalChecker::SpriteList& ClientGoalChecker::RevengeGoalList(OrderType orderType, RevengeTypes revengeType,
                                                                        const RevengeSpriteList& itemList) {
    switch (RevengeGoalKind(orderType, revengeType)) {
        case RevengeItemTypes::GirlHair: return itemList.revengeGirlHairList;
        case RevengeItemTypes::MaleHair: return itemList.revengeMaleHairList;
        case RevengeItemTypes::GirlOutfit: return itemList.revengeGirlOutfitList;
        case RevengeItemTypes::MaleOutfit: return itemList.revengeMaleOutfitList;
        case RevengeItemTypes::GirlShoe: return itemList.revengeGirlShoeList;
        case RevengeItemTypes::MaleShoe: return itemList.revengeMaleShoeList;
        case RevengeItemTypes::GirlJewelry: return itemList.revengeGirlJewelryList;
        case RevengeItemTypes::MaleJewelry: return itemList.revengeMaleJewelryList;
        case RevengeItemTypes::RevengeEyeShadow: return itemList.revengeEyeShadowList;
        case RevengeItemTypes::RevengeEyeBrow: return itemList.revengeEyeBrowList;
        case RevengeItemTypes::RevengeLipPaint: return itemList.revengeLipPaintList;
        default: break;
    }
    throw std::invalid_argument(kInvalidOrderType);
}

// GoalList runs first, so an invalid kind throws even when no step is loaded. A null or empty list
// then ends the check before the steps are consulted.
bool ClientGoalChecker::IsSameAsGoal(OrderType orderType, const Engine::Sprite* goalSprite, const ItemList& itemList) {
    const SpriteList* list = GoalList(orderType, itemList);
    if (!list || list->empty()) return false;
    return IsGoalSelected(*list, goalSprite, CurrentSelectedIndex(orderType));
}

bool ClientGoalChecker::IsSameAsRevengeGoal(OrderType orderType, const Engine::Sprite* goalSprite,
                                            const RevengeSpriteList& itemList) {
    const DataContainer* container = DataContainer::instance.Get();
    const LevelTemplate* level = container ? container->_levelData.Get() : nullptr;
    // Without a loaded level the story falls back to BroToLilSis, which means the girl lists.
    const RevengeTypes story = level ? level->revengeType : RevengeTypes::BroToLilSis;
    const SpriteList& list = RevengeGoalList(orderType, story, itemList);
    if (list.empty()) return false;
    return IsGoalSelected(list, goalSprite, CurrentRevengeSelectedIndex(RevengeGoalKind(orderType, story)));
}

// The selections are read from the steps that edit each kind, through the level's step loader. The make-up,
// dye, paint and false-lash steps, and the revenge steps, report here as they join the game; a kind whose step
// the level lacks is never met.
int ClientGoalChecker::CurrentSelectedIndex(OrderType orderType) {
    const StepsManager* steps = StepsManager::instance.Get();
    const StepLoader* loader = steps ? steps->stepLoader.Get() : nullptr;
    // No steps manager or loader counts as no selection, which makes the goal unmet instead of
    // raising an error.
    if (!loader) return -1;
    switch (orderType) {
        case OrderType::Hair:
            if (const CustomizeHair* step = loader->customizeHair.Get()) return step->currentHairIndex;
            break;
        case OrderType::Outfit:
            if (const CustomizeTop* step = loader->customizeTop.Get()) return step->currentTopIndex;
            break;
        case OrderType::Shoes:
            if (const CustomizeShoe* step = loader->customizeShoe.Get()) return step->currentShoeIndex;
            break;
        case OrderType::Jewelry:
            if (const CustomizeJewelry* step = loader->customizeJewelry.Get()) return step->currentJewelryIndex;
            break;
        default: break;
    }
    // Reached when the kind has no case above or its step is absent; list positions start at 0, so
    // this value matches none.
    return -1;
}

int ClientGoalChecker::CurrentRevengeSelectedIndex(RevengeItemTypes) { return -1; }

}  // namespace Glimmora
