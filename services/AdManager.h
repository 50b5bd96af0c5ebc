#pragma once
// The game's face of advertising: interstitials and rewarded videos requested by location and answered through the
// caller's action, the advertisement settings, and for every kind of item the table of positions unlocked by a
// rewarded video instead of money. It belongs to the scene that holds it: a later manager replaces `instance`.
#include "core/RVType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "services/AdTables.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Glimmora {

struct FantasyCustomize {
    std::vector<int> fantasyHairRVs;
    std::vector<int> fantasyOutfitRVs;
    std::vector<int> fantasyShoeRVs;
    std::vector<int> fantasyJewelryRVs;
    std::vector<int> fantasyDollBoxRVs;
};
GLIMMORA_RECORD(FantasyCustomize, fantasyHairRVs, fantasyOutfitRVs, fantasyShoeRVs, fantasyJewelryRVs,
                fantasyDollBoxRVs)

struct RegularCustomize {
    std::vector<int> regularHairRVs;
    std::vector<int> regularOutfitRVs;
    std::vector<int> regularShoeRVs;
    std::vector<int> regularJewelryRVs;
    std::vector<int> regularDollBoxRVs;
};
GLIMMORA_RECORD(RegularCustomize, regularHairRVs, regularOutfitRVs, regularShoeRVs, regularJewelryRVs,
                regularDollBoxRVs)

struct MakeUpRVs {
    std::vector<int> eyeShadowRVs;
    std::vector<int> eyeLashRVs;
    std::vector<int> eyeBrowRVs;
    std::vector<int> eyeBallRVs;
    std::vector<int> lipPaintRVs;
    std::vector<int> fakeEyelashRVs;
};
GLIMMORA_RECORD(MakeUpRVs, eyeShadowRVs, eyeLashRVs, eyeBrowRVs, eyeBallRVs, lipPaintRVs, fakeEyelashRVs)

class AdManager : public Engine::Component {
public:
    /// The live manager; the latest one created.
    static inline Engine::Ref<AdManager> instance;
    /// Re-raised readiness of rewarded videos (true: a video can be shown).
    static inline Engine::Event<bool> AdsReadyEvent;

    // Scene settings, never changed at run time.
    bool disableAds = false;      // advertisements switched off
    int rvRewardMultiplier = 1;   // a level's money reward taken through a rewarded video is multiplied by this
    FantasyCustomize fantasyCustomize;
    RegularCustomize regularCustomize;
    MakeUpRVs makeUpRVs;
    std::vector<int> bodyPaintRVs;
    std::vector<int> hairDyeRVs;
    std::vector<int> dollHouseRVs;
    std::vector<int> beachRVs;
    std::vector<int> campRVs;
    std::vector<int> weddingRVs;
    BonusItemAds bonusItemRVs;
    RevengeAds revengeItemRVs;
    std::vector<int> idle_dollHouseRVs;
    std::vector<int> idle_beachRVs;
    std::vector<int> idle_campRVs;
    std::vector<int> idle_weddingRVs;
    std::vector<RevengeNarrativeItemAds> revengeNarrativeItemRVs;
    std::vector<NarrativeItemAds> narrativeItemRVs;
    ChallengeAds challengeItemRVs;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool DisableAds() const { return disableAds; }
    int RvRewardMultiplier() const { return rvRewardMultiplier; }

    /// Shows an interstitial at `adLocation`; `callbackOnContinueAction` runs exactly once when play may go on. With
    /// advertisements off, or without the SDK bridge, it runs at once and nothing reaches the SDK.
    void ShowInterstitialAd(std::string_view adLocation, std::function<void()> callbackOnContinueAction);
    /// Shows a rewarded video at `adLocation`; `callbackOnComplete` runs exactly once, with true when the reward is
    /// earned. With advertisements off the reward is granted at once; without the SDK bridge it is refused at once.
    void ShowRewardedAd(std::string_view adLocation, std::function<void(bool)> callbackOnComplete);
    /// Whether a rewarded video can be shown now.
    bool IsRewardAdReady() const;

    /// The rewarded choices of dialogue cycle `dialogueCycleIndex` of narrative `narrativeIndex` (a copy); none for
    /// positions the table does not cover.
    NarrativeChoices GetNarrativeChoiceAds(int narrativeIndex, int dialogueCycleIndex) const;
    /// The rewarded choices of a revenge story's dialogue cycle; none for positions the table does not cover.
    std::vector<int> GetRevengeNarrativeChoiceAds(int narrativeIndex, int dialogueCycleIndex) const;
    /// The table of `rvType`, the fantasy one where a kind has two and `fantasyMode` is set; empty for kinds with
    /// no table (NULL, Narrative).
    const std::vector<int>& GetRVList(RVType rvType, bool fantasyMode) const;

    /// The settings screen's rate-us and privacy buttons.
    void RateUsClicked();
    void PrivacySettingsClicked();
    /// True when the player has answered the consent question (NPA or PA).
    bool ShouldShowPrivacySettings() const;
    void DeleteAdKeys();
    /// Re-raises the SDK's readiness of rewarded videos.
    void OnAdsReady(bool adsReady);

    // The tables, by item kind.
    const std::vector<int>& FantasyHairRVs() const { return fantasyCustomize.fantasyHairRVs; }
    const std::vector<int>& RegularHairRVs() const { return regularCustomize.regularHairRVs; }
    const std::vector<int>& FantasyOutfitsRVs() const { return fantasyCustomize.fantasyOutfitRVs; }
    const std::vector<int>& RegularOutfitsRVs() const { return regularCustomize.regularOutfitRVs; }
    const std::vector<int>& FantasyShoeRVs() const { return fantasyCustomize.fantasyShoeRVs; }
    const std::vector<int>& RegularShoeRVs() const { return regularCustomize.regularShoeRVs; }
    const std::vector<int>& FantasyJewelryRVs() const { return fantasyCustomize.fantasyJewelryRVs; }
    const std::vector<int>& RegularJewelryRVs() const { return regularCustomize.regularJewelryRVs; }
    const std::vector<int>& FantasyDollBoxRVs() const { return fantasyCustomize.fantasyDollBoxRVs; }
    const std::vector<int>& RegularDollBoxRVs() const { return regularCustomize.regularDollBoxRVs; }
    const std::vector<int>& DollHouseRVs() const { return dollHouseRVs; }
    const std::vector<int>& BeachRVs() const { return beachRVs; }
    const std::vector<int>& CampRVs() const { return campRVs; }
    const std::vector<int>& WeddingRVs() const { return weddingRVs; }
    const std::vector<int>& EyeShadowRVs() const { return makeUpRVs.eyeShadowRVs; }
    const std::vector<int>& EyeLashRVs() const { return makeUpRVs.eyeLashRVs; }
    const std::vector<int>& EyeBrowRVs() const { return makeUpRVs.eyeBrowRVs; }
    const std::vector<int>& EyeBallRVs() const { return makeUpRVs.eyeBallRVs; }
    const std::vector<int>& LipPaintRVs() const { return makeUpRVs.lipPaintRVs; }
    const std::vector<int>& FakeEyelashRVs() const { return makeUpRVs.fakeEyelashRVs; }
    const std::vector<int>& BodyPaintRVs() const { return bodyPaintRVs; }
    const std::vector<int>& HairDyeRVs() const { return hairDyeRVs; }
    const std::vector<int>& ZurHairRVs() const { return bonusItemRVs.bonusZur.zurHairRVs; }
    const std::vector<int>& ZurOutfitRVs() const { return bonusItemRVs.bonusZur.zurOutfitRVs; }
    const std::vector<int>& ZurShoeRVs() const { return bonusItemRVs.bonusZur.zurShoeRVs; }
    const std::vector<int>& ZurJewelryRVs() const { return bonusItemRVs.bonusZur.zurJewelryRVs; }
    const std::vector<int>& ZurPartnerRVs() const { return bonusItemRVs.bonusZur.zurPartnerRVs; }
    const std::vector<int>& RevengeGirlOutfitRVs() const { return revengeItemRVs.revengeGirlOutfitRVs; }
    const std::vector<int>& RevengeGirlHairRVs() const { return revengeItemRVs.revengeGirlHairRVs; }
    const std::vector<int>& RevengeGirlJewelryRVs() const { return revengeItemRVs.revengeGirlJewelryRVs; }
    const std::vector<int>& RevengeGirlShoeRVs() const { return revengeItemRVs.revengeGirlShoeRVs; }
    const std::vector<int>& RevengeEyeShadowRVs() const { return revengeItemRVs.revengeEyeShadowRVs; }
    const std::vector<int>& RevengeEyeBrowRVs() const { return revengeItemRVs.revengeEyeBrowRVs; }
    const std::vector<int>& RevengeLipPaintRVs() const { return revengeItemRVs.revengeLipPaintRVs; }
    const std::vector<int>& RevengeMaleOutfitRVs() const { return revengeItemRVs.revengeMaleOutfitRVs; }
    const std::vector<int>& RevengeMaleHairRVs() const { return revengeItemRVs.revengeMaleHairRVs; }
    const std::vector<int>& RevengeMaleJewelryRVs() const { return revengeItemRVs.revengeMaleJewelryRVs; }
    const std::vector<int>& RevengeMaleShoeRVs() const { return revengeItemRVs.revengeMaleShoeRVs; }
    const std::vector<int>& IdleDollHouseRVs() const { return idle_dollHouseRVs; }
    const std::vector<int>& IdleBeachRVs() const { return idle_beachRVs; }
    const std::vector<int>& IdleCampRVs() const { return idle_campRVs; }
    const std::vector<int>& IdleWeddingRVs() const { return idle_weddingRVs; }
    const std::vector<int>& ChallengeDateOutfitRVs() const { return challengeItemRVs.challengeDateOutfitRVs; }
    const std::vector<int>& ChallengeDateHairRVs() const { return challengeItemRVs.challengeDateHairRVs; }
    const std::vector<int>& ChallengeDateJewelryRVs() const { return challengeItemRVs.challengeDateJewelryRVs; }
    const std::vector<int>& ChallengeDateShoesRVs() const { return challengeItemRVs.challengeDateShoesRVs; }
    const std::vector<int>& ChallengePrincessOutfitRVs() const { return challengeItemRVs.challengePrincessOutfitRVs; }
    const std::vector<int>& ChallengePrincessHairRVs() const { return challengeItemRVs.challengePrincessHairRVs; }
    const std::vector<int>& ChallengePrincessJewelryRVs() const { return challengeItemRVs.challengePrincessJewelryRVs; }
    const std::vector<int>& ChallengePrincessShoesRVs() const { return challengeItemRVs.challengePrincessShoesRVs; }
};

/// An advertisement manager's scene settings as a scene's data holds them (the field names are the keys).
GLIMMORA_RECORD(AdManager, disableAds, rvRewardMultiplier, fantasyCustomize, regularCustomize, makeUpRVs, bodyPaintRVs,
                hairDyeRVs, dollHouseRVs, beachRVs, campRVs, weddingRVs, bonusItemRVs, revengeItemRVs,
                idle_dollHouseRVs, idle_beachRVs, idle_campRVs, idle_weddingRVs, revengeNarrativeItemRVs,
                narrativeItemRVs, challengeItemRVs)

}  // namespace Glimmora
