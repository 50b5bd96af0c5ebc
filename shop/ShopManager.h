#pragma once
// The economy: the money balance, the lock state and price of every item of every mode, purchase attempts and
// unlocks, the level-end rewards and the in-memory new-item marks. Buying is two calls: an attempt that only
// spends money (it never stores the balance), then the matching unlock; a rewarded video skips the attempt.
// The first instance survives every scene change; a later copy removes its own object and loads nothing.
#include "core/DataEnums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "shop/BonusItems.h"
#include "shop/ChallengeItems.h"
#include "shop/DollHouseList.h"
#include "shop/IdleUnlockablePrice.h"
#include "shop/ItemCostList.h"
#include "shop/ItemLockedList.h"
#include "shop/ModeItemTypes.h"
#include "shop/NarrativeItems.h"
#include "shop/RevengeItems.h"
#include "shop/ShopCatalog.h"
#include "shop/ShopItem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmora {

class ShopManager : public Engine::Component {
public:
    using CustomizeTypes = DataEnums::CustomizeTypes;
    using ItemTypes = DataEnums::ItemTypes;

    // Stored keys.
    static constexpr std::string_view kBalanceKey = "Balance";
    static constexpr std::string_view kItemLockedListKey = "ItemLockedList";
    static constexpr std::string_view kFantasyLockedListKey = "FantasyLockedList";
    static constexpr std::string_view kDollHouseListKey = "DollHouseList";
    static constexpr std::string_view kBonusItemListKey = "BonusItemList";
    static constexpr std::string_view kIdleUnlockableListKey = "IdleUnlockableList";
    static constexpr std::string_view kRevengeItemListKey = "RevengeItemList";
    static constexpr std::string_view kNarrativeItemListKey = "NarrativeItemList";
    static constexpr std::string_view kChallengeItemListKey = "ChallengeItemList";
    static constexpr std::string_view kUnlockTypesListKey = "UnlockTypesList";
    static constexpr std::string_view kNewIdleItemKey = "hasNewIdleUnlockableItem";
    /// The eight list keys, in the order every write of all lists uses.
    static constexpr std::array<std::string_view, 8> kListKeys = {
        kItemLockedListKey,     kFantasyLockedListKey, kDollHouseListKey,     kBonusItemListKey,
        kIdleUnlockableListKey, kRevengeItemListKey,   kNarrativeItemListKey, kChallengeItemListKey,
    };

    /// The live economy; null when none exists.
    static inline Engine::Ref<ShopManager> instance;

    /// The scene's authored data; when set, its records replace the fields below at creation.
    Engine::Ref<Shops::ShopCatalog> catalog;

    Shops::ItemLockedList itemLockedList;     // stored as "ItemLockedList"
    Shops::ItemCostList itemCostList;         // authored, never stored
    Shops::ItemLockedList fantasyLockedList;  // stored as "FantasyLockedList"
    Shops::ItemCostList fantasyCostList;      // authored, never stored
    Shops::DollHouseList dollHouseList;       // stored as "DollHouseList"
    Shops::BonusItems bonusItemList;          // stored as "BonusItemList"
    Shops::RevengeItems revengeItemList;      // stored as "RevengeItemList"
    Shops::NarrativeItems narrativeItemList;  // stored as "NarrativeItemList"
    Shops::ChallengeItems challengeItemList;  // stored as "ChallengeItemList"
    /// Raised after every change of the balance, handlers in subscription order.
    Engine::Event<> BalanceUpdate;
    int32_t balance = 0;                   // stored as "Balance"
    int32_t freeCustomizationPrice = 100;  // worth of choosing an item already unlocked
    int32_t paidCustomizationPrice = 150;  // worth of an item bought with money
    int32_t rvCustomizationPrice = 300;    // worth of an item unlocked by a rewarded video
    std::vector<Shops::ChestItemData> chestPrices;  // prizes the daily reward view offers in order
    IdleGameplay::IdleUnlockablePrice idleUnlock;   // stored as "IdleUnlockableList"
    // New-item marks: memory only, cleared at every launch.
    bool newFace = false;
    std::vector<int32_t> newFaceItemsNotify;
    bool newHair = false;
    std::vector<int32_t> newHairItemsNotify;
    bool newTop = false;
    std::vector<int32_t> newTopItemsNotify;
    bool newShoe = false;
    std::vector<int32_t> newShoeItemsNotify;
    bool newJewelry = false;
    std::vector<int32_t> newJewelryItemsNotify;

    /// Becomes the live instance (or removes a later copy), then reads the stored lists and balance.
    void Awake() override;
    /// Raises BalanceUpdate once, for displays that subscribed at their own creation.
    void Start() override;
    void OnDestroy() override;

    int32_t FreeCustomizationPrice() const { return freeCustomizationPrice; }
    int32_t PaidCustomizationPrice() const { return paidCustomizationPrice; }
    int32_t RvCustomizationPrice() const { return rvCustomizationPrice; }

    // Balance and rewards.
    /// The current balance.
    int32_t Balance() const { return balance; }
    /// Sets the balance and stores it.
    void UpdateMoney(int32_t value);
    /// Developer option: adds 10000 and stores the balance.
    void CheatAddBalance();
    /// Developer option: the balance becomes 0 and its key is deleted.
    void CheatClearBalance();
    /// Pays the main level's reward times `multiplier`: the template's reward when the client's goal was met, else
    /// its fail reward, plus the auction's final bid on an auction level; stores the balance, then all lists.
    void FinishLevelAddMoney(int32_t multiplier);
    /// The same with the level's end given: whether the client's goal was met and the auction's final bid, if any.
    void FinishLevelAddMoney(int32_t multiplier, bool goalAchieved, std::optional<int32_t> finalBid);
    /// What FinishLevelAddMoney(`multiplier`) would pay now; none without a level template.
    std::optional<int64_t> LevelReward(int32_t multiplier) const;
    /// The main level's reward for the given end of the level; none without a level template.
    static std::optional<int64_t> LevelReward(int32_t multiplier, bool goalAchieved, std::optional<int32_t> finalBid);
    /// Pays `rewardAmt` × `multiplier` (revenge, bonus and challenge levels); stores the balance, then all lists.
    void FinishBonusLevelAddMoney(int32_t rewardAmt, int32_t multiplier);
    /// Adds money made in the idle world; stores the balance, then all lists.
    void IdleGameAddMoney(int32_t currentBalace);
    /// Pays `currentBalance` towards idle area `index` of `themeTypes` (its remaining price drops by as much);
    /// stores the balance, then all lists. The caller pays at most what the balance holds.
    void IdleGameDeduct(int32_t currentBalance, int32_t index, DataEnums::IdleThemeTypes themeTypes);

    // Normal and fantasy items. A kind without lists raises "Invalid CustomizeType " plus its name; dress,
    // bottom, accessory, belts, jacket, skin and limbs are always unlocked and free.
    bool CheckLockedState(CustomizeTypes cusType, ItemTypes itemType, int32_t index) const;
    int32_t GetCost(CustomizeTypes cusType, ItemTypes itemType, int32_t index) const;
    /// Spends the item's price when the balance holds it (memory only); does not unlock.
    bool AttemptPurchase(CustomizeTypes cusType, ItemTypes itemType, int32_t index);
    /// Unlocks the item in memory.
    void UnlockItem(CustomizeTypes cusType, ItemTypes itemType, int32_t index);
    /// A random locked hair, top, shoe or jewellery model; none when every one of them is unlocked.
    std::optional<ShopItem> GetRandomLockedItem();
    bool CheckFantasyLockedState(CustomizeTypes cusType, ItemTypes itemType, int32_t index) const;
    int32_t GetFantasyCost(CustomizeTypes cusType, ItemTypes itemType, int32_t index) const;
    bool AttemptFantasyPurchase(CustomizeTypes cusType, ItemTypes itemType, int32_t index);
    /// Success haptic, then unlocks the fantasy item in memory.
    void UnlockFantasyItem(CustomizeTypes cusType, ItemTypes itemType, int32_t index);
    /// The shop's buy button: marks a bought hair, top, shoe, jewellery or face item as new for the level screens.
    void MarkNewItem(CustomizeTypes cusType, int32_t index);

    // Doll house: themes index roomData, rooms a theme's data, items a room's itemList. The room-item operations
    // take `roomUnlock`, which must be `Item`; placement always concerns room 0.
    bool CheckRoomThemeLockState(int32_t themeIndex) const;
    std::string GetHouseTheme(int32_t themeIndex) const;
    /// Unlocks the first locked theme and stores the doll house; nothing when none is locked.
    void UnlockLatestDollHouse();
    /// True when an unlocked theme has a locked item in its room 0 that the balance can pay.
    bool CheckToShowNotification() const;
    bool CheckRoomItemLockState(DataEnums::RoomUnlocks roomUnlock, int32_t themeIndex, int32_t roomIndex,
                                int32_t itemIndex) const;
    int32_t GetRoomItemCost(DataEnums::RoomUnlocks roomUnlock, int32_t themeIndex, int32_t roomIndex,
                            int32_t itemIndex) const;
    bool AttemptPurchaseItem(DataEnums::RoomUnlocks roomUnlock, int32_t themeIndex, int32_t roomIndex,
                             int32_t itemIndex);
    /// Unlocks the item and stores the doll house.
    void UnlockRoomItem(DataEnums::RoomUnlocks roomUnlock, int32_t themeIndex, int32_t roomIndex, int32_t itemIndex);
    /// True at the first item of the room that is locked or not placed; false when all are placed or there are none.
    bool CheckRemainingItem(int32_t themeIndex, int32_t roomIndex) const;
    bool GetItemPlacedState(int32_t themeIndex, int32_t itemIndex) const;
    /// Records the item as placed at that local position and stores the doll house.
    void PlaceItem(int32_t themeIndex, int32_t itemIndex, Engine::Vector3 positionToBePlaced);
    /// Records the item as not placed (memory only), keeping its position.
    void ReturnItemIntoSelection(int32_t themeIndex, int32_t itemIndex);
    Engine::Vector3 GetPlacedItemPosition(int32_t themeIndex, int32_t itemIndex) const;

    // Idle world: indices of idleUnlock.idleThemeDatas.
    bool CheckIdleThemeLockState(int32_t themeIndex) const;
    /// Unlocks the location in memory.
    void UnlockIdleLocation(int32_t index);
    /// Unlocks the first locked location and stores the idle record; nothing when none is locked.
    void UnlockLatestIdleTheme();
    /// The idle button's "new" badge: an unlocked location not yet visited, an affordable locked area of an
    /// unlocked location, or news stored under "hasNewIdleUnlockableItem".
    bool CheckToShowIdleNotification() const;

    // Bonus, revenge, narrative and challenge items; each unlock is stored at once.
    bool CheckBonusLockedState(BonusItemTypes itemType, int32_t index) const;
    bool AttemptBonusPurchase(BonusItemTypes itemType, int32_t index);
    void UnlockBonusItem(BonusItemTypes itemType, int32_t index);
    bool CheckRevengeLockedState(RevengeGameplay::RevengeItemTypes itemType, int32_t index) const;
    bool AttemptRevengePurchase(RevengeGameplay::RevengeItemTypes itemType, int32_t index);
    void UnlockRevengeItem(RevengeGameplay::RevengeItemTypes itemType, int32_t index);
    /// A revenge-narrative choice (narrative 0 only).
    bool CheckNarrativeLockedState(int32_t narrativeIndex, int32_t dialogueCycleIndex, int32_t choiceIndex) const;
    /// A normal narrative choice of that style.
    bool CheckNarrativeLockedState(DataEnums::DialogueCharacteristics characteristics, int32_t narrativeIndex,
                                   int32_t dialogueCycleIndex, int32_t choiceIndex) const;
    void UnlockNarrativeItem(int32_t narrativeIndex, int32_t dialogueCycleIndex, int32_t choiceIndex);
    void UnlockNarrativeItem(DataEnums::DialogueCharacteristics characteristics, int32_t narrativeIndex,
                             int32_t dialogueCycleIndex, int32_t choiceIndex);
    bool CheckChallengeLockedState(ChallengeGameplay::ChallengeItemTypes itemType, int32_t index) const;
    bool AttemptChallengePurchase(ChallengeGameplay::ChallengeItemTypes itemType, int32_t index);
    void UnlockChallengeItem(ChallengeGameplay::ChallengeItemTypes itemType, int32_t index);

    // Storage.
    /// Lays the stored lists over the authored ones (called once, at creation).
    void LoadAllLists();
    /// Writes the eight list keys, and the balance with them while a purchase left it unstored.
    void SaveAllLists();
    /// The same as SaveAllLists (the idle world's name for it).
    void SaveItemLists();
    /// Writes the balance, then all lists (after a purchase or a claim in the shop, chests and daily rewards).
    void ShopSceneSaveDataAfterUnlock();
    void UpdateDollHouse();
    void UpdateIdleThemeData();
    void UpdateBonusItemList();
    void UpdateRevengeItemList();
    void UpdateNarrativeItemList();
    void UpdateChallengeItemList();
    /// Deletes the nine list keys; the lists in memory and the balance stay.
    void ClearStoredLists();

private:
    /// Copies the authored records of `data` into the fields.
    void ApplyCatalog(const Shops::ShopCatalog& data);
    /// The purchase attempt at `cost`: refusal with the prompt and the warning haptic, or the money spent.
    bool Purchase(int32_t cost);
    /// Adds `amount` (negative to take), saturating at the limits of the balance.
    void AddToBalance(int64_t amount);
    void StoreBalance();
    /// Stores an unlock at once; while a purchase left the balance unstored, the balance and every list go with it
    /// in the same save, so a crash cannot keep both the item and the money.
    void StoreUnlock(void (ShopManager::*store)());
    /// Raises the error for a room-item operation whose kind is not `Item`.
    void CheckRoomUnlock(DataEnums::RoomUnlocks roomUnlock) const;
    const Shops::DollRoomList& Theme(int32_t themeIndex) const;
    const Shops::ShopData& RoomItem(int32_t themeIndex, int32_t roomIndex, int32_t itemIndex) const;
    Shops::ShopData& RoomItem(int32_t themeIndex, int32_t roomIndex, int32_t itemIndex);

    bool balanceUnsaved = false;  // a purchase spent money that "Balance" does not hold yet
};

}  // namespace Glimmora
