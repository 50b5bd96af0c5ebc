/*
 * Keeps the player's money and item records in memory and writes them to storage at chosen
 * moments. Awake copies the catalog's records first and lays the stored lists over them; lock and
 * price queries for most modes then go to that mode's shop helper, while doll-house and idle
 * records are read here directly. Purchase spends money in memory and sets `balanceUnsaved`, which
 * StoreUnlock and SaveAllLists consult so that the price and the item reach storage together.
 * BalanceUpdate handlers run after the new balance is stored, except in a purchase, where storing
 * comes later.
 */
#include "shop/ShopManager.h"

#include "core/DataContainer.h"
#include "core/LevelTemplate.h"
#include "core/PersistentUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "modes/ClientManager.h"
#include "services/HapticManager.h"
#include "shop/BonusShop.h"
#include "shop/ChallengeShop.h"
#include "shop/EndOfLevel.h"
#include "shop/FantasyShop.h"
#include "shop/KindLists.h"
#include "shop/NormalShop.h"
#include "shop/RevengeShop.h"
#include "shop/StoredList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Glimmora {

using Shops::StoredList;
using Kind = DataEnums::CustomizeTypes;
using Variant = DataEnums::ItemTypes;

namespace {

constexpr int32_t kCheatAmount = 10000;

// Null when no haptic manager is live, so callers test the result and simply go without vibration.
HapticManager* Haptics() { return HapticManager::instance.Get(); }

// Without a live client manager the goal counts as missed, which makes the level pay its fail
// reward.
bool ClientGoalAchieved() {
    const ClientManager* clients = ClientManager::instance.Get();
    return clients && clients->goalAchieved;
}

}  // namespace

// ---- lifecycle ---------------------------------------------------------------------------------------------

void ShopManager::Awake() {
    // An instance already marked for destruction does not block its successor. A real duplicate
    // returns before it touches `instance` or reads storage, so the live economy keeps its state.
    if (ShopManager* live = instance.Get(); live && live != this && !live->IsMarkedForDestroy()) {
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    // The catalog has to come before LoadAllLists, which hands the current fields to
    // StoredList::Load as the starting records. In the opposite order the authored locks would
    // overwrite the player's unlocks.
    if (const Shops::ShopCatalog* data = catalog.Get()) ApplyCatalog(*data);
    LoadAllLists();
    balance = Engine::PlayerPrefs::GetInt(kBalanceKey, 0);
}

void ShopManager::Start() {
    // A duplicate waiting for destruction fails this test and stays silent, so displays hear from
    // the live economy alone.
    if (instance.Get() == this) BalanceUpdate.Invoke();
}

void ShopManager::OnDestroy() {
    // The test keeps a removed duplicate from clearing the reference to the economy that is still
    // running.
    if (instance.Get() == this) instance.Reset();
}

// Assigns the records to the manager's own fields, so later unlocks change those and not the
// asset. The balance is not part of the catalog and is left alone. Costs, worths and chest prizes
// get their final values here, since no stored list replaces them afterwards.
void ShopManager::ApplyCatalog(const Shops::ShopCatalog& data) {
    itemLockedList = data.itemLockedList;
    itemCostList = data.itemCostList;
    fantasyLockedList = data.fantasyLockedList;
    fantasyCostList = data.fantasyCostList;
    dollHouseList = data.dollHouseList;
    bonusItemList = data.bonusItemList;
    revengeItemList = data.revengeItemList;
    narrativeItemList = data.narrativeItemList;
    challengeItemList = data.challengeItemList;
    freeCustomizationPrice = data.freeCustomizationPrice;
    paidCustomizationPrice = data.paidCustomizationPrice;
    rvCustomizationPrice = data.rvCustomizationPrice;
    chestPrices = data.chestPrices;
    idleUnlock = data.idleUnlock;
}

// ---- balance and rewards -----------------------------------------------------------------------------------

void ShopManager::AddToBalance(int64_t amount) {
    // The sum is made in 64 bits because two 32-bit values can exceed the range of the balance.
    // With a balance of 2147483600 and an amount of 100, the sum 2147483700 is cut to 2147483647
    // instead of wrapping to a negative number. Storing and raising BalanceUpdate are left to the
    // caller.
    int64_t sum = static_cast<int64_t>(balance) + amount;
    balance = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
}

void ShopManager::StoreBalance() {
    Engine::PlayerPrefs::SetInt(kBalanceKey, balance);
    // Cleared here so that a SaveAllLists that follows does not write the balance a second time.
    balanceUnsaved = false;
}

// Replaces the balance without any range check, negative values included. Storing comes before the
// event, so a handler that reads the stored key finds the new value.
void ShopManager::UpdateMoney(int32_t value) {
    balance = value;
    StoreBalance();
    BalanceUpdate.Invoke();
}

void ShopManager::CheatAddBalance() {
    AddToBalance(kCheatAmount);
    StoreBalance();
    BalanceUpdate.Invoke();
}

void ShopManager::CheatClearBalance() {
    balance = 0;
    Engine::PlayerPrefs::DeleteKey(kBalanceKey);
    // With the flag still set, the next SaveAllLists would write the key that was just deleted. A
    // missing key reads as 0 in Awake, which matches the balance in memory.
    balanceUnsaved = false;
    BalanceUpdate.Invoke();
}

void ShopManager::FinishLevelAddMoney(int32_t multiplier) {
    FinishLevelAddMoney(multiplier, ClientGoalAchieved(), EndOfLevel::AuctionBid());
}

std::optional<int64_t> ShopManager::LevelReward(int32_t multiplier) const {
    return LevelReward(multiplier, ClientGoalAchieved(), EndOfLevel::AuctionBid());
}

// Takes the level from the live data container, so a missing container and a missing level both
// give no reward. For example, a met goal with `rewardAmt` 300, a final bid of 150 on an auction
// level and multiplier 2 give (300 + 150) * 2 = 900.
std::optional<int64_t> ShopManager::LevelReward(int32_t multiplier, bool goalAchieved,
                                                std::optional<int32_t> finalBid) {
    const DataContainer* container = DataContainer::instance.Get();
    const LevelTemplate* level = container ? container->_levelData.Get() : nullptr;
    if (!level) return std::nullopt;
    int64_t reward = goalAchieved ? level->rewardAmt : level->failRewardAmt;
    // A bid is ignored on a level without an auction, and an auction level without a bid pays its
    // plain reward. The bid is added before the multiplication, so the multiplier raises it too.
    if (level->hasAuction && finalBid) reward += *finalBid;
    return static_cast<int64_t>(multiplier) * reward;
}

void ShopManager::FinishLevelAddMoney(int32_t multiplier, bool goalAchieved, std::optional<int32_t> finalBid) {
    const std::optional<int64_t> reward = LevelReward(multiplier, goalAchieved, finalBid);
    // Returning here leaves the balance, the stored lists and the displays as they were, unlike a
    // reward of 0, which still saves and raises the event.
    if (!reward) {
        Engine::Log::Warning("FinishLevelAddMoney -> no level template; no reward paid");
        return;
    }
    AddToBalance(*reward);
    StoreBalance();
    SaveAllLists();
    BalanceUpdate.Invoke();
}

void ShopManager::FinishBonusLevelAddMoney(int32_t rewardAmt, int32_t multiplier) {
    // One factor is widened before multiplying, so the product cannot overflow 32 bits before
    // AddToBalance limits it.
    AddToBalance(static_cast<int64_t>(rewardAmt) * multiplier);
    ShopSceneSaveDataAfterUnlock();
    BalanceUpdate.Invoke();
}

void ShopManager::IdleGameAddMoney(int32_t currentBalace) {
    AddToBalance(currentBalace);
    ShopSceneSaveDataAfterUnlock();
    BalanceUpdate.Invoke();
}

// Paying in parts is possible: with a price of 500, a payment of 200 takes 200 from the balance
// and leaves a price of 300. Nothing here compares the payment with the balance or clears the
// area's lock, even when the price reaches 0; both are up to the caller.
void ShopManager::IdleGameDeduct(int32_t currentBalance, int32_t index, DataEnums::IdleThemeTypes themeTypes) {
    std::vector<IdleGameplay::IdleItemData>* items = idleUnlock.GetItemData(themeTypes);
    // This check and the index lookup come before any money moves, so an unknown theme leaves
    // balance and price unchanged.
    if (!items) throw std::invalid_argument("IdleGameDeduct -> no idle location of theme " + ToString(themeTypes));
    IdleGameplay::IdleItemData& item = Shops::At(*items, index, "itemData");
    AddToBalance(-static_cast<int64_t>(currentBalance));
    item.itemUnlockPrice = static_cast<int32_t>(std::clamp<int64_t>(
        static_cast<int64_t>(item.itemUnlockPrice) - currentBalance, std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int32_t>::max()));
    ShopSceneSaveDataAfterUnlock();
    BalanceUpdate.Invoke();
}

// The common gate of the Attempt functions. With a balance of 120, a cost of 150 is refused and
// changes nothing, while a cost of 120 succeeds and leaves 0.
bool ShopManager::Purchase(int32_t cost) {
    // A free item succeeds even on a balance an idle payment left below zero.
    if (cost != 0 && balance < cost) {
        if (PersistentUI* overlay = PersistentUI::instance.Get()) overlay->NotEnoughCash();
        if (HapticManager* haptics = Haptics()) haptics->WarningHaptic();
        return false;
    }
    if (cost != 0) {
        AddToBalance(-static_cast<int64_t>(cost));
        // Tells the following unlock that the stored balance is out of date. It is set for real
        // spending only, so a free item does not force a full save.
        balanceUnsaved = true;
    }
    // Raised for a free item as well, so handlers must accept a call in which the balance did not
    // change.
    BalanceUpdate.Invoke();
    if (HapticManager* haptics = Haptics()) haptics->SuccessHaptic();
    return true;
}

// ---- normal and fantasy items ------------------------------------------------------------------------------

bool ShopManager::CheckLockedState(Kind cusType, Variant itemType, int32_t index) const {
    return Shops::NormalShop::CheckLockedState(cusType, itemType, itemLockedList, index);
}

int32_t ShopManager::GetCost(Kind cusType, Variant itemType, int32_t index) const {
    return Shops::NormalShop::GetCost(cusType, itemType, itemCostList, index);
}

// The price lookup comes first, so an error for an unknown kind reaches the caller before money is
// spent. The lock is not consulted, so callers ask CheckLockedState beforehand; an attempt on an
// unlocked item spends its price too.
bool ShopManager::AttemptPurchase(Kind cusType, Variant itemType, int32_t index) {
    return Purchase(GetCost(cusType, itemType, index));
}

// Stores nothing, unlike the bonus, revenge and challenge unlocks. Until the caller runs
// ShopSceneSaveDataAfterUnlock or SaveAllLists, a restart loses both the unlock and the spending
// that paid for it.
void ShopManager::UnlockItem(Kind cusType, Variant itemType, int32_t index) {
    Shops::NormalShop::UnlockItem(cusType, itemType, itemLockedList, index);
}

std::optional<ShopItem> ShopManager::GetRandomLockedItem() {
    // Drawing a kind, then an index, and drawing again until the item is locked makes each locked item as likely
    // as one over its list's length. Weighing the locked items so gives the same odds in one bounded draw, and
    // none when nothing is locked.
    struct Candidate {
        Kind kind;
        const std::vector<bool>* list;
    };
    // The candidates point into `itemLockedList`, so no lock list is copied; the pointers are used
    // within this call only.
    const std::array<Candidate, 4> kinds = {{
        {Kind::Hair, &itemLockedList.hairLockedList},
        {Kind::Top, &itemLockedList.topLockedList},
        {Kind::Shoe, &itemLockedList.shoeLockedList},
        {Kind::Jewelry, &itemLockedList.jewelryLockedList},
    }};
    double total = 0.0;
    for (const Candidate& c : kinds) {
        // An empty list would give 0 / 0, which is not a number, and would spoil the total for the
        // other lists.
        if (c.list->empty()) continue;
        auto locked = static_cast<double>(std::count(c.list->begin(), c.list->end(), true));
        total += locked / static_cast<double>(c.list->size());
    }
    // The total is 0 when none of the four lists holds a locked item.
    if (!(total > 0.0)) return std::nullopt;
    // Walks the locked items, taking each weight off `pick` until it falls inside one. Say 2 of 4
    // hairs and 1 of 2 tops are locked: the total is 0.5 + 0.5 = 1.0. A pick of 0.6 drops by 0.25
    // for each hair to 0.10, which is below the top's 0.5, so the top is chosen.
    double pick = static_cast<double>(Engine::Random::Value()) * total;
    std::optional<ShopItem> last;
    for (const Candidate& c : kinds) {
        // For an empty list this value goes unused, because the loop below has no turns.
        double weight = 1.0 / static_cast<double>(c.list->size());
        for (size_t i = 0; i < c.list->size(); ++i) {
            if (!(*c.list)[i]) continue;
            last = ShopItem{c.kind, Variant::Model, static_cast<int32_t>(i)};
            if (pick < weight) return last;
            pick -= weight;
        }
    }
    return last;  // rounding left a sliver past the end: the last locked item
}

bool ShopManager::CheckFantasyLockedState(Kind cusType, Variant itemType, int32_t index) const {
    return Shops::FantasyShop::CheckFantasyLockedState(cusType, itemType, fantasyLockedList, index);
}

int32_t ShopManager::GetFantasyCost(Kind cusType, Variant itemType, int32_t index) const {
    return Shops::FantasyShop::GetFantasyCost(cusType, itemType, fantasyCostList, index);
}

bool ShopManager::AttemptFantasyPurchase(Kind cusType, Variant itemType, int32_t index) {
    return Purchase(GetFantasyCost(cusType, itemType, index));
}

void ShopManager::UnlockFantasyItem(Kind cusType, Variant itemType, int32_t index) {
    // Given here as well as in Purchase, so an unlock that skipped the purchase attempt is felt
    // too.
    if (HapticManager* haptics = Haptics()) haptics->SuccessHaptic();
    Shops::FantasyShop::UnlockFantasyItem(cusType, itemType, fantasyLockedList, index);
}

void ShopManager::MarkNewItem(Kind cusType, int32_t index) {
    // Marking an index twice keeps one entry, so the list holds each new item once.
    auto mark = [index](bool& flag, std::vector<int32_t>& indices) {
        flag = true;
        if (std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
    };
    switch (cusType) {
        case Kind::Hair: mark(newHair, newHairItemsNotify); break;
        case Kind::Top: mark(newTop, newTopItemsNotify); break;
        case Kind::Shoe: mark(newShoe, newShoeItemsNotify); break;
        case Kind::Jewelry: mark(newJewelry, newJewelryItemsNotify); break;
        // The face kinds share one flag and one list that records the index without the kind.
        // Index 3 of EyeShadow and index 3 of LipPaint therefore leave a single 3.
        case Kind::EyeShadow:
        case Kind::EyeLash:
        case Kind::EyeBrow:
        case Kind::EyeBall:
        case Kind::LipPaint:
        case Kind::FakeEyelash: mark(newFace, newFaceItemsNotify); break;
        // The remaining kinds have no mark, so the call does nothing for them.
        default: break;
    }
}

// ---- doll house --------------------------------------------------------------------------------------------

const Shops::DollRoomList& ShopManager::Theme(int32_t themeIndex) const {
    return Shops::At(dollHouseList.roomData, themeIndex, "roomData");
}

const Shops::ShopData& ShopManager::RoomItem(int32_t themeIndex, int32_t roomIndex, int32_t itemIndex) const {
    const Shops::DollRoomData& room = Shops::At(Theme(themeIndex).data, roomIndex, "data");
    return Shops::At(room.itemList, itemIndex, "itemList");
}

Shops::ShopData& ShopManager::RoomItem(int32_t themeIndex, int32_t roomIndex, int32_t itemIndex) {
    // Reuses the const lookup so that the index path exists once. Casting const away is valid
    // because this overload runs only on a non-const manager, whose records are themselves
    // writable.
    return const_cast<Shops::ShopData&>(std::as_const(*this).RoomItem(themeIndex, roomIndex, itemIndex));
}

// The room-item operations call this before the index lookup, so a wrong kind is reported even
// when the indices are wrong too.
void ShopManager::CheckRoomUnlock(DataEnums::RoomUnlocks roomUnlock) const {
    if (roomUnlock != DataEnums::RoomUnlocks::Item)
        throw std::invalid_argument("Invalid RoomUnlock type at " + GetName());
}

bool ShopManager::CheckRoomThemeLockState(int32_t themeIndex) const { return Theme(themeIndex).isLocked; }

std::string ShopManager::GetHouseTheme(int32_t themeIndex) const { return Theme(themeIndex).name; }

// List order is the unlock order, and one call opens one theme: with locks false, true, true, only
// the second theme is opened. The return after it keeps the third locked.
void ShopManager::UnlockLatestDollHouse() {
    for (Shops::DollRoomList& theme : dollHouseList.roomData) {
        if (!theme.isLocked) continue;
        theme.isLocked = false;
        // The doll-room view focuses the newly unlocked theme once that view exists; its index is not kept here.
        UpdateDollHouse();
        return;
    }
}

bool ShopManager::CheckToShowNotification() const {
    for (const Shops::DollRoomList& theme : dollHouseList.roomData) {
        // The emptiness test must precede `front()`, which is undefined on an empty vector. The
        // comparison below accepts a cost equal to the balance, as Purchase does, so a badge
        // stands for an item that can be bought.
        if (theme.isLocked || theme.data.empty()) continue;
        for (const Shops::ShopData& item : theme.data.front().itemList)
            if (item.isLocked && item.itemCost <= balance) return true;
    }
    return false;
}

bool ShopManager::CheckRoomItemLockState(DataEnums::RoomUnlocks roomUnlock, int32_t themeIndex, int32_t roomIndex,
                                         int32_t itemIndex) const {
    CheckRoomUnlock(roomUnlock);
    return RoomItem(themeIndex, roomIndex, itemIndex).isLocked;
}

int32_t ShopManager::GetRoomItemCost(DataEnums::RoomUnlocks roomUnlock, int32_t themeIndex, int32_t roomIndex,
                                     int32_t itemIndex) const {
    CheckRoomUnlock(roomUnlock);
    return RoomItem(themeIndex, roomIndex, itemIndex).itemCost;
}

bool ShopManager::AttemptPurchaseItem(DataEnums::RoomUnlocks roomUnlock, int32_t themeIndex, int32_t roomIndex,
                                      int32_t itemIndex) {
    return Purchase(GetRoomItemCost(roomUnlock, themeIndex, roomIndex, itemIndex));
}

void ShopManager::UnlockRoomItem(DataEnums::RoomUnlocks roomUnlock, int32_t themeIndex, int32_t roomIndex,
                                 int32_t itemIndex) {
    CheckRoomUnlock(roomUnlock);
    RoomItem(themeIndex, roomIndex, itemIndex).isLocked = false;
    // The function passed is the narrow store, used when no purchase is waiting to be saved;
    // otherwise StoreUnlock writes everything.
    StoreUnlock(&ShopManager::UpdateDollHouse);
}

bool ShopManager::CheckRemainingItem(int32_t themeIndex, int32_t roomIndex) const {
    const Shops::DollRoomData& room = Shops::At(Theme(themeIndex).data, roomIndex, "data");
    for (size_t i = 0; i < room.itemList.size(); ++i) {
        if (room.itemList[i].isLocked) return true;
        if (!RoomItem(themeIndex, 0, static_cast<int32_t>(i)).isPlaced) return true;
    }
    return false;
}

bool ShopManager::GetItemPlacedState(int32_t themeIndex, int32_t itemIndex) const {
    return RoomItem(themeIndex, 0, itemIndex).isPlaced;
}

// Replaces any earlier position. The lock is not checked, so the caller offers unlocked items
// only.
void ShopManager::PlaceItem(int32_t themeIndex, int32_t itemIndex, Engine::Vector3 positionToBePlaced) {
    Shops::ShopData& item = RoomItem(themeIndex, 0, itemIndex);
    item.isPlaced = true;
    item.placedPosition = positionToBePlaced;
    // The room manager checks what remains to buy or place once the doll-house rooms exist.
    UpdateDollHouse();
}

// The stored doll house keeps the old placement until its next write, so a restart before then
// brings the item back as placed.
void ShopManager::ReturnItemIntoSelection(int32_t themeIndex, int32_t itemIndex) {
    RoomItem(themeIndex, 0, itemIndex).isPlaced = false;
}

// Still returns the last position after the item went back into the selection, so
// GetItemPlacedState tells whether it applies.
Engine::Vector3 ShopManager::GetPlacedItemPosition(int32_t themeIndex, int32_t itemIndex) const {
    return RoomItem(themeIndex, 0, itemIndex).placedPosition;
}

// ---- idle world --------------------------------------------------------------------------------------------

bool ShopManager::CheckIdleThemeLockState(int32_t themeIndex) const { return idleUnlock.IsLocationLocked(themeIndex); }

// The caller has to store the idle record afterwards, whereas UnlockLatestIdleTheme does so
// itself.
void ShopManager::UnlockIdleLocation(int32_t index) {
    Shops::At(idleUnlock.idleThemeDatas, index, "idleThemeDatas").locationData.locationIsLocked = false;
}

void ShopManager::UnlockLatestIdleTheme() {
    // Opens the first locked location in list order and stops, so repeated calls open them one by
    // one.
    for (IdleGameplay::IdleThemeData& theme : idleUnlock.idleThemeDatas) {
        if (!theme.locationData.locationIsLocked) continue;
        theme.locationData.locationIsLocked = false;
        UpdateIdleThemeData();
        return;
    }
}

bool ShopManager::CheckToShowIdleNotification() const {
    // GetNotVisitedLocation answers -1 when there is no such location; any other result already
    // settles the badge.
    if (idleUnlock.GetNotVisitedLocation() != -1) return true;
    for (const IdleGameplay::IdleThemeData& theme : idleUnlock.idleThemeDatas) {
        if (theme.locationData.locationIsLocked) continue;
        for (const IdleGameplay::IdleItemData& item : theme.itemData)
            if (item.itemIsLocked && item.itemUnlockPrice <= balance) return true;
    }
    return Engine::PlayerPrefs::GetInt(kNewIdleItemKey, 0) != -1;
}

// ---- bonus, revenge, narrative and challenge items ---------------------------------------------------------

bool ShopManager::CheckBonusLockedState(BonusItemTypes itemType, int32_t index) const {
    return Shops::BonusShop::CheckBonusLockedState(itemType, bonusItemList, index);
}

bool ShopManager::AttemptBonusPurchase(BonusItemTypes itemType, int32_t index) {
    return Purchase(Shops::BonusShop::GetCost(itemType, bonusItemList, index));
}

// Unlocking in memory must come before storing, since the store writes the record as it stands at
// that moment. The revenge, narrative and challenge unlocks follow the same order.
void ShopManager::UnlockBonusItem(BonusItemTypes itemType, int32_t index) {
    Shops::BonusShop::UnlockBonusItem(itemType, bonusItemList, index);
    StoreUnlock(&ShopManager::UpdateBonusItemList);
}

bool ShopManager::CheckRevengeLockedState(RevengeGameplay::RevengeItemTypes itemType, int32_t index) const {
    return RevengeGameplay::RevengeShop::CheckLockedState(revengeItemList, itemType, index);
}

bool ShopManager::AttemptRevengePurchase(RevengeGameplay::RevengeItemTypes itemType, int32_t index) {
    return Purchase(RevengeGameplay::RevengeShop::GetCost(revengeItemList, itemType, index));
}

void ShopManager::UnlockRevengeItem(RevengeGameplay::RevengeItemTypes itemType, int32_t index) {
    RevengeGameplay::RevengeShop::UnlockItem(itemType, revengeItemList, index);
    StoreUnlock(&ShopManager::UpdateRevengeItemList);
}

bool ShopManager::CheckNarrativeLockedState(int32_t narrativeIndex, int32_t dialogueCycleIndex,
                                            int32_t choiceIndex) const {
    return narrativeItemList.CheckLockedState(narrativeIndex, dialogueCycleIndex, choiceIndex);
}

bool ShopManager::CheckNarrativeLockedState(DataEnums::DialogueCharacteristics characteristics,
                                            int32_t narrativeIndex, int32_t dialogueCycleIndex,
                                            int32_t choiceIndex) const {
    // The extra first argument selects the overload for styled choices; the version without it
    // concerns revenge-narrative choices.
    return narrativeItemList.CheckLockedState(characteristics, narrativeIndex, dialogueCycleIndex, choiceIndex);
}

void ShopManager::UnlockNarrativeItem(int32_t narrativeIndex, int32_t dialogueCycleIndex, int32_t choiceIndex) {
    narrativeItemList.UnlockChoiceItem(narrativeIndex, dialogueCycleIndex, choiceIndex);
    StoreUnlock(&ShopManager::UpdateNarrativeItemList);
}

void ShopManager::UnlockNarrativeItem(DataEnums::DialogueCharacteristics characteristics, int32_t narrativeIndex,
                                      int32_t dialogueCycleIndex, int32_t choiceIndex) {
    narrativeItemList.UnlockChoiceItem(characteristics, narrativeIndex, dialogueCycleIndex, choiceIndex);
    StoreUnlock(&ShopManager::UpdateNarrativeItemList);
}

bool ShopManager::CheckChallengeLockedState(ChallengeGameplay::ChallengeItemTypes itemType, int32_t index) const {
    return ChallengeGameplay::ChallengeShop::CheckLockedState(challengeItemList, itemType, index);
}

bool ShopManager::AttemptChallengePurchase(ChallengeGameplay::ChallengeItemTypes itemType, int32_t index) {
    return Purchase(ChallengeGameplay::ChallengeShop::GetCost(challengeItemList, itemType, index));
}

void ShopManager::UnlockChallengeItem(ChallengeGameplay::ChallengeItemTypes itemType, int32_t index) {
    ChallengeGameplay::ChallengeShop::UnlockItem(itemType, challengeItemList, index);
    StoreUnlock(&ShopManager::UpdateChallengeItemList);
}

// ---- storage -----------------------------------------------------------------------------------------------

void ShopManager::LoadAllLists() {
    itemLockedList = StoredList::Load(kItemLockedListKey, itemLockedList);
    fantasyLockedList = StoredList::Load(kFantasyLockedListKey, fantasyLockedList);
    dollHouseList = StoredList::Load(kDollHouseListKey, dollHouseList);
    bonusItemList = StoredList::Load(kBonusItemListKey, bonusItemList);
    idleUnlock = StoredList::Load(kIdleUnlockableListKey, idleUnlock);
    revengeItemList = StoredList::Load(kRevengeItemListKey, revengeItemList);
    narrativeItemList = StoredList::Load(kNarrativeItemListKey, narrativeItemList);
    challengeItemList = StoredList::Load(kChallengeItemListKey, challengeItemList);
}

void ShopManager::SaveAllLists() {
    // The lists may hold an item bought since "Balance" was last stored: the money it cost goes in the same save,
    // or a restart would keep the item and refund it.
    if (balanceUnsaved) StoreBalance();
    StoredList::Save(kItemLockedListKey, itemLockedList);
    StoredList::Save(kFantasyLockedListKey, fantasyLockedList);
    UpdateDollHouse();
    UpdateBonusItemList();
    UpdateIdleThemeData();
    UpdateRevengeItemList();
    UpdateNarrativeItemList();
    UpdateChallengeItemList();
}

void ShopManager::SaveItemLists() { SaveAllLists(); }

void ShopManager::ShopSceneSaveDataAfterUnlock() {
    // Written without looking at `balanceUnsaved`, because rewards change the balance without
    // setting that flag. SaveAllLists alone would miss them.
    StoreBalance();
    SaveAllLists();
}

// After a purchase of 50 the flag is set, so the reduced balance and all lists are written. After
// a rewarded video it is clear, and `store` writes just the list that changed.
void ShopManager::StoreUnlock(void (ShopManager::*store)()) {
    if (balanceUnsaved) {
        ShopSceneSaveDataAfterUnlock();
    } else {
        (this->*store)();
    }
}

// These single-list writers do not look at `balanceUnsaved`, so an unlock that may follow a
// purchase goes through StoreUnlock instead.
void ShopManager::UpdateDollHouse() { StoredList::Save(kDollHouseListKey, dollHouseList); }
void ShopManager::UpdateIdleThemeData() { StoredList::Save(kIdleUnlockableListKey, idleUnlock); }
void ShopManager::UpdateBonusItemList() { StoredList::Save(kBonusItemListKey, bonusItemList); }
void ShopManager::UpdateRevengeItemList() { StoredList::Save(kRevengeItemListKey, revengeItemList); }
void ShopManager::UpdateNarrativeItemList() { StoredList::Save(kNarrativeItemListKey, narrativeItemList); }
void ShopManager::UpdateChallengeItemList() { StoredList::Save(kChallengeItemListKey, challengeItemList); }

// Since the lists in memory survive, a later SaveAllLists writes its eight keys back. The key in
// `kUnlockTypesListKey` is deleted too, though SaveAllLists does not write it.
void ShopManager::ClearStoredLists() {
    for (std::string_view key : {kItemLockedListKey, kFantasyLockedListKey, kDollHouseListKey, kBonusItemListKey,
                                 kIdleUnlockableListKey, kUnlockTypesListKey, kRevengeItemListKey,
                                 kNarrativeItemListKey, kChallengeItemListKey})
        Engine::PlayerPrefs::DeleteKey(key);
}

}  // namespace Glimmora
