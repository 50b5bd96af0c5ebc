/*
 * Places a pointing tutorial on the item cell that shows what the client ordered. Awake picks one
 * of four lookups by the kind of level; each sets `goalSprite`, chooses the sprite list that fits
 * the order and hands it to CheckItemList. That method turns the sprite's place in the list into
 * the row's child of the same index, so lists and rows must keep the same order.
 * CheckingOffStatusForTutorial later hides the pointer by that index.
 */
#include "core/Spawner.h"

#include "core/DataContainer.h"
#include "core/ItemList.h"
#include "core/LevelTemplate.h"
#include "doll/PopulateGroupUI.h"
#include "modes/BonusItemSpriteData.h"
#include "modes/BonusLoader.h"
#include "modes/BonusManager.h"
#include "modes/ChallengeManager.h"
#include "modes/Client.h"
#include "modes/ClientManager.h"
#include "modes/RevengeSpriteList.h"

#include <stdexcept>

namespace Glimmora {

namespace {

using Order = DataEnums::ClientOrderType;
using Sprites = std::vector<Engine::Ref<Engine::Sprite>>;

constexpr const char* kInvalidOrder = "Invalid Client Order Type.";

// Null when there is no data container or it holds no level; callers have to check.
LevelTemplate* CurrentLevel() {
    auto* container = DataContainer::instance.Get();
    return container ? container->_levelData.Get() : nullptr;
}

/// The previous client's order when it is of `kind`, else null.
Client* PreviousClientOrdering(Order kind) {
    auto* clients = ClientManager::instance.Get();
    auto* previous = clients ? clients->prevClient.Get() : nullptr;
    auto* client = previous ? previous->GetComponent<Client>() : nullptr;
    // This match makes a spawner act only for its own kind of item: one set to Hair does nothing
    // while the client ordered Shoes.
    return client && client->orderType == kind ? client : nullptr;
}

}  // namespace

void Spawner::Awake() {
    auto* level = CurrentLevel();
    // The order of these tests decides for a level with several flags: revenge wins over
    // challenge, and challenge over bonus.
    if (level && level->isRevengeLevel) {
        CheckingRevengeClientTarget();
    } else if (level && level->isChallengeLevel) {
        CheckingChallengeClientTarget();
    } else if (level && level->bonusLevel) {
        CheckingBonusClientTarget();
    } else if (auto* row = populateScript.Get()) {
        // The ordinary lookup waits until the row reports that it is filled, since CheckItemList
        // needs the cells to exist as children. Without a populate script it runs at once.
        row->populateUIDone.Add(this, &Spawner::CheckingClientTarget);
    } else {
        CheckingClientTarget();
    }
}

void Spawner::OnDestroy() {
    // Unsubscribes so that the row cannot call a destroyed spawner. It runs for special levels
    // too, although Awake subscribed nothing there.
    if (auto* row = populateScript.Get()) row->populateUIDone.Remove(this, &Spawner::CheckingClientTarget);
}

void Spawner::CheckingClientTarget() {
    auto* client = PreviousClientOrdering(orderType);
    if (!client) return;
    goalSprite = client->clientGoal;
    auto* container = DataContainer::instance.Get();
    auto* level = CurrentLevel();
    const ItemList* items = nullptr;
    // Fantasy levels draw from their own item list; a missing level falls back to the ordinary
    // one.
    if (container) items = (level && level->fantasyCustomize ? container->_fantasySpriteData : container->_itemSpriteData).Get();
    if (!items) return;
    switch (orderType) {
        case Order::Hair: CheckItemList(items->hairList); break;
        case Order::Outfit: CheckItemList(items->topList); break;
        case Order::Shoes: CheckItemList(items->shoeList); break;
        case Order::Jewelry: CheckItemList(items->jewelryList); break;
        case Order::EyeShadow: CheckItemList(items->eyeShadowList); break;
        case Order::EyeLash: CheckItemList(items->eyeLashList); break;
        case Order::EyeBrow: CheckItemList(items->eyeBrowList); break;
        case Order::EyeBall: CheckItemList(items->eyeballList); break;
        case Order::LipPaint: CheckItemList(items->lipPaintList); break;
        case Order::HairDye: CheckItemList(items->hairDyeColorList); break;
        case Order::BodyPaint: CheckItemList(items->bodyPaintList); break;
        case Order::FakeEyelash: CheckItemList(items->fakeEyelashList); break;
        // A custom order is valid but has no list to search, so it gets no pointer and does not
        // throw.
        case Order::Custom: break;
        // Reached only when the previous client ordered this very type, so an unsupported
        // `orderType` stays silent until such a client comes along.
        default: throw std::invalid_argument(kInvalidOrder);
    }
}

void Spawner::CheckingRevengeClientTarget() {
    auto* client = PreviousClientOrdering(orderType);
    if (!client) return;
    goalSprite = client->clientGoal;
    auto* container = DataContainer::instance.Get();
    auto* sprites = container ? container->revengeSpritesData.Get() : nullptr;
    auto* level = CurrentLevel();
    if (!sprites || !level) return;
    using RevengeGameplay::RevengeTypes;
    // Just these two revenge types dress a girl; every other type takes the male lists.
    const bool girl = level->revengeType == RevengeTypes::BroToLilSis || level->revengeType == RevengeTypes::GuyToExGF;
    switch (orderType) {
        case Order::Hair: CheckItemList(girl ? sprites->revengeGirlHairList : sprites->revengeMaleHairList); break;
        case Order::Outfit: CheckItemList(girl ? sprites->revengeGirlOutfitList : sprites->revengeMaleOutfitList); break;
        case Order::Shoes: CheckItemList(girl ? sprites->revengeGirlShoeList : sprites->revengeMaleShoeList); break;
        case Order::Jewelry:
            CheckItemList(girl ? sprites->revengeGirlJewelryList : sprites->revengeMaleJewelryList);
            break;
        // The make-up lists are not split by `girl`: both kinds of client share them.
        case Order::EyeShadow: CheckItemList(sprites->revengeEyeShadowList); break;
        case Order::EyeBrow: CheckItemList(sprites->revengeEyeBrowList); break;
        case Order::LipPaint: CheckItemList(sprites->revengeLipPaintList); break;
        default: throw std::invalid_argument(kInvalidOrder);
    }
}

void Spawner::CheckingChallengeClientTarget() {
    using ChallengeGameplay::ChallengeItemTypes;
    auto* challenge = ChallengeGameplay::ChallengeManager::Instance.Get();
    ChallengeGameplay::ChallengeOrder order;
    // The call both tests the order and fills in `order`, so nothing may read `order` before it
    // has succeeded.
    if (!challenge || !challenge->IsSameOrderType(orderType, order)) return;
    goalSprite = order.ordersDisplay;
    auto* sprites = challenge->challengeSpriteList.Get();
    if (!sprites) return;
    // The list follows the order's own item type, which is finer than `orderType`: hair, for
    // instance, has a dating list and a princess list.
    switch (order.itemType) {
        case ChallengeItemTypes::DatingOutfit: CheckItemList(sprites->dateOutfitList); break;
        case ChallengeItemTypes::DatingHair: CheckItemList(sprites->dateHairList); break;
        case ChallengeItemTypes::DatingJewelry: CheckItemList(sprites->dateJewelryList); break;
        case ChallengeItemTypes::PrincessOutfit: CheckItemList(sprites->princessOutfitList); break;
        case ChallengeItemTypes::PrincessHair: CheckItemList(sprites->princessHairList); break;
        case ChallengeItemTypes::PrincessJewelry: CheckItemList(sprites->princessJewelryList); break;
        default: throw std::invalid_argument(kInvalidOrder);
    }
}

void Spawner::CheckingBonusClientTarget() {
    auto* bonus = BonusManager::instance.Get();
    auto* loader = BonusLoader::instance.Get();
    // Unlike the other lookups this one does not consult `orderType`; the bonus manager decides
    // whether there is a match, and the loader supplies the order.
    if (!bonus || !loader || !bonus->IsSameOrderType()) return;
    const BonusOrder order = loader->GetCurrentClientOrder();
    goalSprite = order.ordersDisplay;
    auto* sprites = bonus->BonusSpriteData();
    if (!sprites) return;
    switch (order.itemType) {
        case BonusItemTypes::CarPaint: CheckItemList(sprites->carPaintList); break;
        case BonusItemTypes::CarDecal: CheckItemList(sprites->carDecalList); break;
        case BonusItemTypes::CarDoll: CheckItemList(sprites->carPartnerList); break;
        case BonusItemTypes::UnicornPaint: CheckItemList(sprites->unicornPaintList); break;
        case BonusItemTypes::UnicornPattern: CheckItemList(sprites->unicornPatternList); break;
        case BonusItemTypes::UnicornDoll: CheckItemList(sprites->unicornPartnerList); break;
        case BonusItemTypes::ZurHair: CheckItemList(sprites->zurHairList); break;
        case BonusItemTypes::ZurOutfit: CheckItemList(sprites->zurOutfitList); break;
        case BonusItemTypes::ZurShoe: CheckItemList(sprites->zurShoesList); break;
        case BonusItemTypes::ZurJewelry: CheckItemList(sprites->zurJewelryList); break;
        case BonusItemTypes::ZurPartner: CheckItemList(sprites->zurPartnerList); break;
        default: throw std::invalid_argument(kInvalidOrder);
    }
}

// Finds the first entry equal to `goalSprite` and puts a copy of the pointer under the cell at
// that index. With the goal at list[2], `spriteIndex` becomes 2 and the copy goes under the row's
// child 2. A goal that is not in the list changes nothing.
void Spawner::CheckItemList(const std::vector<Engine::Ref<Engine::Sprite>>& list) {
    auto* goal = goalSprite.Get();
    // Without this check a missing goal would equal the first empty handle in the list and mark a
    // cell by mistake.
    if (!goal) return;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[static_cast<size_t>(i)].Get() != goal) continue;
        // Recorded before the cell and pointer are checked, so the index is known even when no
        // pointer can be made.
        spriteIndex = i;
        auto* row = groupParent.Get();
        auto* cell = row ? row->GetChild(i) : nullptr;
        auto* pointer = pointingTutorial.Get();
        if (!cell || !pointer) return;
        Engine::GameObject* made = Engine::Instantiate(pointer, cell);
        // Kept so that CheckingOffStatusForTutorial can hide this copy and leave the
        // `pointingTutorial` it was made from alone.
        tutorial = made;
        if (auto* first = made->GetTransform()->GetChild(0)) first->GetGameObject()->SetActive(true);
        return;
    }
}

void Spawner::CheckingOffStatusForTutorial(int index) {
    // Any other item leaves the pointer up; only the cell that carries it takes it down. The copy
    // is hidden, not destroyed, so a repeated call does no harm.
    if (index != spriteIndex) return;
    if (auto* pointer = tutorial.Get()) pointer->SetActive(false);
}

}  // namespace Glimmora
