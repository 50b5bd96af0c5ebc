/*
 * Start decides when the conversion runs: when the group reports it is populated, else when the
 * room does, else at once. UpdateRVSelections then walks the cell indices the advertisement
 * manager lists and, by the kind of the current level, converts each cell or shows it unlocked
 * according to the shop's lock state. The remaining methods change one cell, found by the same
 * child index under groupParent.
 */
#include "services/ConvertToRV.h"

#include "core/DataContainer.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "doll/PopulateGroupUI.h"
#include "doll/SelectorInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "modes/BonusManager.h"
#include "services/AdManager.h"
#include "shop/ChallengeShop.h"
#include "shop/PopulateRoomUI.h"
#include "shop/RevengeShop.h"
#include "shop/ShopManager.h"

namespace Glimmora {

void ConvertToRV::Start() {
    AdManager* ads = AdManager::instance.Get();
    // A missing manager does not stop the subscription, because UpdateRVSelections looks it up
    // again. The disableAds switch is read only here, so a direct call to UpdateRVSelections does
    // not test it.
    if (ads && ads->disableAds) return;
    if (PopulateGroupUI* group = populateScript.Get()) {
        group->populateUIDone.Add(this, &ConvertToRV::UpdateRVSelections);
        subscribedToGroup = true;
    } else if (PopulateRoomUI* room = populateRoomScript.Get()) {
        room->populateUIDone.Add(this, &ConvertToRV::UpdateRVSelections);
        subscribedToRoom = true;
    } else {
        UpdateRVSelections();
    }
}

void ConvertToRV::OnDestroy() {
    // The flags record which source Start chose, as only one is subscribed to even when both
    // references are set.
    if (subscribedToGroup)
        if (PopulateGroupUI* group = populateScript.Get()) group->populateUIDone.Remove(this, &ConvertToRV::UpdateRVSelections);
    if (subscribedToRoom)
        if (PopulateRoomUI* room = populateRoomScript.Get()) room->populateUIDone.Remove(this, &ConvertToRV::UpdateRVSelections);
}

SelectorInfo* ConvertToRV::SelectorAt(int index) const {
    Engine::Transform* parent = groupParent.Get();
    Engine::Transform* child = parent ? parent->GetChild(index) : nullptr;
    return child ? child->GetGameObject()->GetComponent<SelectorInfo>() : nullptr;
}

void ConvertToRV::UpdateRVSelections() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    // Overwrites a value set through SetRVFantasyMode; that value counts only while no game
    // manager exists.
    if (GameManager* game = GameManager::instance.Get()) fantasyMode = game->isFantasy;
    const LevelTemplate* level = nullptr;
    if (DataContainer* data = DataContainer::instance.Get()) level = data->_levelData.Get();
    ShopManager* shop = ShopManager::instance.Get();
    // Copied: converting a cell can run handlers that change the tables.
    const std::vector<int> listed = ads->GetRVList(rvType, fantasyMode);
    for (int index : listed) {
        SelectorInfo* selector = SelectorAt(index);
        if (!selector) {
            Engine::Log::Error("No SelectorInfo found in " + GetName());
            continue;
        }
        // The first matching kind wins, in the order bonus, revenge, challenge. With cells 2 and 5
        // listed on a bonus level and only 5 locked in the shop, 2 is shown unlocked and 5 becomes
        // a locked rewarded-video cell.
        if (level && level->bonusLevel && shop) {
            if (shop->CheckBonusLockedState(BonusManager::GetItemTypeForRV(rvType), index)) {
                selector->SetLockState(true);
                selector->ChangeToRV();
            } else {
                selector->SetLockState(false);
            }
        } else if (level && level->isRevengeLevel && shop) {
            // Narrative cells on a revenge level are left as they are, neither converted nor
            // unlocked.
            if (rvType == RVType::Narrative) continue;
            if (shop->CheckRevengeLockedState(RevengeGameplay::RevengeShop::GetItemTypeForRV(rvType), index)) {
                selector->ChangeToRV();
            } else {
                selector->SetLockState(false);
            }
        } else if (level && level->isChallengeLevel && shop) {
            if (shop->CheckChallengeLockedState(ChallengeGameplay::ChallengeShop::GetItemTypeForRV(rvType), index)) {
                selector->SetLockState(true);
                selector->ChangeToRV();
            } else {
                selector->SetLockState(false);
            }
        } else {
            // Also reached without level data or a shop; every listed cell is then converted with
            // no lock check.
            selector->ChangeToRV();
        }
    }
}

// Here and in the two methods below, an index without a selector is ignored silently, whereas
// UpdateRVSelections logs it.
void ConvertToRV::SetTargetSelectorParticle(int targetIndex) {
    if (SelectorInfo* selector = SelectorAt(targetIndex)) selector->SetRVParticle(false);
}

void ConvertToRV::SelectItemCheckmark(int targetIndex) {
    if (SelectorInfo* selector = SelectorAt(targetIndex)) selector->SetCheckmarkState(true);
}

void ConvertToRV::UnlockItemStandalone(int targetIndex) {
    if (SelectorInfo* selector = SelectorAt(targetIndex)) selector->SetLockState(false);
}

}  // namespace Glimmora
