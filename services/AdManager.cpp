/*
 * Forwards advertisement requests to the SDK bridge and answers them itself when advertisements
 * are off or there is no bridge, so a caller waiting on its callback is not left hanging on these
 * early exits. The bridge is looked up anew on every request instead of being kept. In the other
 * direction, the SDK's readiness event passes through OnAdsReady to the static AdsReadyEvent while
 * the component is enabled. The remaining lookups read the scene's reward tables and give an empty
 * result for positions or kinds that have no entry.
 */
#include "services/AdManager.h"

#include "engine/Log.h"
#include "services/QeltManager.h"
#include "services/QeltPlugins/QeltPrivacySettings.h"
#include "services/QeltPlugins/QeltRateUs.h"
#include "services/QeltPlugins/QeltRewardedAds.h"

#include <fmt/format.h>

#include <string>

namespace Glimmora {

namespace Qelt = Harvane::QeltPlugins;

// Takes over unconditionally: an earlier manager that is still alive stays in place but is no
// longer reached through `instance`.
void AdManager::Awake() { instance = this; }

// Pairs with OnDisable. While the component is disabled it does not relay readiness, so listeners
// of AdsReadyEvent hear nothing from this manager.
void AdManager::OnEnable() { Qelt::QeltRewardedAds::ReadyEvent().Add(this, &AdManager::OnAdsReady); }

void AdManager::OnDisable() { Qelt::QeltRewardedAds::ReadyEvent().Remove(this, &AdManager::OnAdsReady); }

void AdManager::OnDestroy() {
    // When a new scene's manager has already taken over before this one goes, clearing without the
    // check would wipe out the newer reference.
    if (instance.Get() == this) instance.Reset();
}

void AdManager::ShowInterstitialAd(std::string_view adLocation, std::function<void()> callbackOnContinueAction) {
    QeltManager* bridge = QeltManager::Instance.Get();
    if (disableAds || !bridge) {
        // Only the missing bridge is worth a warning; switched-off advertisements are a chosen
        // setting and pass silently.
        if (!disableAds)
            Engine::Log::Warning(fmt::format("ShowInterstitialAd -> location = {}: no SDK bridge", adLocation));
        // Calling an empty std::function throws std::bad_function_call, so callers may pass none
        // only because of this test.
        if (callbackOnContinueAction) callbackOnContinueAction();
        return;
    }
    // The callback is moved on, so from here the bridge alone is responsible for running it; it
    // must not be used again in this method.
    bridge->ShowInterstitialAd(adLocation, std::move(callbackOnContinueAction));
}

void AdManager::ShowRewardedAd(std::string_view adLocation, std::function<void(bool)> callbackOnComplete) {
    // This test must come before the bridge lookup: with advertisements off the reward is granted
    // even where no bridge exists, whereas the lookup below would refuse it.
    if (disableAds) {
        if (callbackOnComplete) callbackOnComplete(true);
        return;
    }
    QeltManager* bridge = QeltManager::Instance.Get();
    if (!bridge) {
        Engine::Log::Warning(fmt::format("ShowRewardedAd -> location = {}: no SDK bridge", adLocation));
        // Answers false instead of staying silent, so the caller can end its waiting state without
        // giving the reward.
        if (callbackOnComplete) callbackOnComplete(false);
        return;
    }
    bridge->ShowRewardingAd(adLocation, std::move(callbackOnComplete));
}

bool AdManager::IsRewardAdReady() const {
    QeltManager* bridge = QeltManager::Instance.Get();
    // The short circuit makes a missing bridge read as not ready.
    return bridge && bridge->IsRewardAdReady();
}

NarrativeChoices AdManager::GetNarrativeChoiceAds(int narrativeIndex, int dialogueCycleIndex) const {
    // The sign is tested before the cast to size_t, since -1 would turn into a huge index. With
    // two narratives, index 2 fails 2 < 2 and falls through to the warning.
    if (narrativeIndex >= 0 && narrativeIndex < static_cast<int>(narrativeItemRVs.size())) {
        const auto& cycles = narrativeItemRVs[static_cast<size_t>(narrativeIndex)].narrativeRVs;
        // A cycle outside the narrative's list leaves both blocks and ends at the same warning as
        // an unknown narrative.
        if (dialogueCycleIndex >= 0 && dialogueCycleIndex < static_cast<int>(cycles.size()))
            return cycles[static_cast<size_t>(dialogueCycleIndex)];
    }
    Engine::Log::Warning(fmt::format("narrativeItemRVs has no entry for narrative {}, dialogue cycle {}",
                                     narrativeIndex, dialogueCycleIndex));
    // Three empty lists, which callers can read like any entry: no choice needs a video.
    return {};
}

// Same two-level bounds check as GetNarrativeChoiceAds, but a revenge cycle holds a single list,
// without a split by style.
std::vector<int> AdManager::GetRevengeNarrativeChoiceAds(int narrativeIndex, int dialogueCycleIndex) const {
    if (narrativeIndex >= 0 && narrativeIndex < static_cast<int>(revengeNarrativeItemRVs.size())) {
        const auto& cycles = revengeNarrativeItemRVs[static_cast<size_t>(narrativeIndex)].revengeNarrativeRVs;
        if (dialogueCycleIndex >= 0 && dialogueCycleIndex < static_cast<int>(cycles.size()))
            return cycles[static_cast<size_t>(dialogueCycleIndex)].narrativeChoiceRVs;
    }
    Engine::Log::Warning(fmt::format("revengeNarrativeItemRVs has no entry for narrative {}, dialogue cycle {}",
                                     narrativeIndex, dialogueCycleIndex));
    return {};
}

const std::vector<int>& AdManager::GetRVList(RVType rvType, bool fantasyMode) const {
    // The result is a reference, so the empty answer needs an object that outlives the call. The
    // other results refer to this manager's own fields and last only as long as it does.
    static const std::vector<int> kNone;
    // Only the first five kinds look at fantasyMode; for the rest the flag has no effect. There is
    // no default case, so compilers that check enum switches can point out a newly added kind.
    switch (rvType) {
        case RVType::Hair: return fantasyMode ? FantasyHairRVs() : RegularHairRVs();
        case RVType::Outfits: return fantasyMode ? FantasyOutfitsRVs() : RegularOutfitsRVs();
        case RVType::Shoe: return fantasyMode ? FantasyShoeRVs() : RegularShoeRVs();
        case RVType::Jewelry: return fantasyMode ? FantasyJewelryRVs() : RegularJewelryRVs();
        case RVType::DollBox: return fantasyMode ? FantasyDollBoxRVs() : RegularDollBoxRVs();
        case RVType::EyeShadow: return EyeShadowRVs();
        case RVType::EyeLash: return EyeLashRVs();
        case RVType::EyeBrow: return EyeBrowRVs();
        case RVType::DollEyes: return EyeBallRVs();
        case RVType::LipPaint: return LipPaintRVs();
        case RVType::FakeEyelash: return FakeEyelashRVs();
        case RVType::BodyPaint: return bodyPaintRVs;
        case RVType::HairDye: return hairDyeRVs;
        case RVType::DollHouse: return dollHouseRVs;
        case RVType::Beach: return beachRVs;
        case RVType::Camp: return campRVs;
        case RVType::Wedding: return weddingRVs;
        case RVType::ZurHair: return ZurHairRVs();
        case RVType::ZurOutfit: return ZurOutfitRVs();
        case RVType::ZurShoe: return ZurShoeRVs();
        case RVType::ZurJewelry: return ZurJewelryRVs();
        case RVType::ZurPartner: return ZurPartnerRVs();
        case RVType::RevengeHair: return RevengeGirlHairRVs();
        case RVType::RevengeOutfit: return RevengeGirlOutfitRVs();
        case RVType::RevengeShoe: return RevengeGirlShoeRVs();
        case RVType::RevengeJewelry: return RevengeGirlJewelryRVs();
        case RVType::RevengeEyeShadow: return RevengeEyeShadowRVs();
        case RVType::RevengeEyeBrow: return RevengeEyeBrowRVs();
        case RVType::RevengeLipPaint: return RevengeLipPaintRVs();
        case RVType::RevengeMaleOutfit: return RevengeMaleOutfitRVs();
        case RVType::RevengeMaleHair: return RevengeMaleHairRVs();
        case RVType::RevengeMaleJewelry: return RevengeMaleJewelryRVs();
        case RVType::RevengeMaleShoe: return RevengeMaleShoeRVs();
        case RVType::ChallengeDateOutfit: return ChallengeDateOutfitRVs();
        case RVType::ChallengeDateHair: return ChallengeDateHairRVs();
        case RVType::ChallengeDateJewelry: return ChallengeDateJewelryRVs();
        case RVType::ChallengeDateShoes: return ChallengeDateShoesRVs();
        case RVType::ChallengePrincessOutfit: return ChallengePrincessOutfitRVs();
        case RVType::ChallengePrincessHair: return ChallengePrincessHairRVs();
        case RVType::ChallengePrincessJewelry: return ChallengePrincessJewelryRVs();
        case RVType::ChallengePrincessShoes: return ChallengePrincessShoesRVs();
        case RVType::Null:
        case RVType::Narrative: return kNone;
    }
    // Reached only by a value outside the listed kinds, such as a number cast to RVType.
    return kNone;
}

void AdManager::RateUsClicked() { Qelt::QeltRateUs::Button(); }

void AdManager::PrivacySettingsClicked() { Qelt::QeltPrivacySettings::ShowPrivacySettings(nullptr); }

bool AdManager::ShouldShowPrivacySettings() const {
    // The consent is asked for on every call, so a changed answer shows at the next query.
    Qelt::ConsentType consent = Qelt::QeltPrivacySettings::CustomConsentGetConsent();
    return consent == Qelt::ConsentType::NPA || consent == Qelt::ConsentType::PA;
}

void AdManager::DeleteAdKeys() {}

void AdManager::OnAdsReady(bool adsReady) {
    if (AdsReadyEvent.HasHandlers()) AdsReadyEvent.Invoke(adsReady);
}

}  // namespace Glimmora
