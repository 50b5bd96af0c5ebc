#pragma once
// The rewarded-video tables of the modes, held by AdManager as scene settings: each list names the positions, within
// one item kind's selection list, of the items a rewarded video unlocks instead of money. The modes read them through
// AdManager's properties. JSON layout: field names are the keys.
#include "core/DataEnums.h"
#include "engine/Json.h"

#include <vector>

namespace Glimmora {

struct BonusCar {
    std::vector<int> carPaintRVs;
    std::vector<int> carDecalRVs;
    std::vector<int> carDollRVs;
};
GLIMMORA_RECORD(BonusCar, carPaintRVs, carDecalRVs, carDollRVs)

struct BonusUnicorn {
    std::vector<int> unicornPaintRVs;
    std::vector<int> unicornPatternRVs;
    std::vector<int> unicornDollRVs;
};
GLIMMORA_RECORD(BonusUnicorn, unicornPaintRVs, unicornPatternRVs, unicornDollRVs)

struct BonusZur {
    std::vector<int> zurHairRVs;
    std::vector<int> zurOutfitRVs;
    std::vector<int> zurShoeRVs;
    std::vector<int> zurJewelryRVs;
    std::vector<int> zurPartnerRVs;
};
GLIMMORA_RECORD(BonusZur, zurHairRVs, zurOutfitRVs, zurShoeRVs, zurJewelryRVs, zurPartnerRVs)

struct BonusItemAds {
    BonusCar bonusCar;
    BonusUnicorn bonusUnicorn;
    BonusZur bonusZur;
};
GLIMMORA_RECORD(BonusItemAds, bonusCar, bonusUnicorn, bonusZur)

/// From which level on the two bonus kinds are offered for a rewarded video.
struct BonusAdData {
    int levelToActivate = 0;
    DataEnums::BonusType bonusTypeRV1 = DataEnums::BonusType::Car;
    DataEnums::BonusType bonusTypeRV2 = DataEnums::BonusType::Pony;
};
GLIMMORA_RECORD(BonusAdData, levelToActivate, bonusTypeRV1, bonusTypeRV2)

struct RevengeAds {
    std::vector<int> revengeGirlOutfitRVs;
    std::vector<int> revengeGirlHairRVs;
    std::vector<int> revengeGirlJewelryRVs;
    std::vector<int> revengeGirlShoeRVs;
    std::vector<int> revengeEyeShadowRVs;
    std::vector<int> revengeEyeBrowRVs;
    std::vector<int> revengeLipPaintRVs;
    std::vector<int> revengeMaleOutfitRVs;
    std::vector<int> revengeMaleHairRVs;
    std::vector<int> revengeMaleJewelryRVs;
    std::vector<int> revengeMaleShoeRVs;
};
GLIMMORA_RECORD(RevengeAds, revengeGirlOutfitRVs, revengeGirlHairRVs, revengeGirlJewelryRVs, revengeGirlShoeRVs,
                revengeEyeShadowRVs, revengeEyeBrowRVs, revengeLipPaintRVs, revengeMaleOutfitRVs, revengeMaleHairRVs,
                revengeMaleJewelryRVs, revengeMaleShoeRVs)

struct ChallengeAds {
    std::vector<int> challengeDateOutfitRVs;
    std::vector<int> challengeDateHairRVs;
    std::vector<int> challengeDateJewelryRVs;
    std::vector<int> challengeDateShoesRVs;
    std::vector<int> challengePrincessOutfitRVs;
    std::vector<int> challengePrincessHairRVs;
    std::vector<int> challengePrincessJewelryRVs;
    std::vector<int> challengePrincessShoesRVs;
};
GLIMMORA_RECORD(ChallengeAds, challengeDateOutfitRVs, challengeDateHairRVs, challengeDateJewelryRVs,
                challengeDateShoesRVs, challengePrincessOutfitRVs, challengePrincessHairRVs,
                challengePrincessJewelryRVs, challengePrincessShoesRVs)

/// The choices of one dialogue cycle of a narrative that a rewarded video unlocks, by the player's style.
struct NarrativeChoices {
    std::vector<int> basicChoiceRVs;
    std::vector<int> punkChoiceRVs;
    std::vector<int> coolChoiceRVs;
};
GLIMMORA_RECORD(NarrativeChoices, basicChoiceRVs, punkChoiceRVs, coolChoiceRVs)

/// One narrative's tables, by dialogue cycle.
struct NarrativeItemAds {
    std::vector<NarrativeChoices> narrativeRVs;
};
GLIMMORA_RECORD(NarrativeItemAds, narrativeRVs)

/// The choices of one dialogue cycle of a revenge story that a rewarded video unlocks.
struct RevengeNarrativeChoices {
    std::vector<int> narrativeChoiceRVs;
};
GLIMMORA_RECORD(RevengeNarrativeChoices, narrativeChoiceRVs)

/// One revenge story's tables, by dialogue cycle.
struct RevengeNarrativeItemAds {
    std::vector<RevengeNarrativeChoices> revengeNarrativeRVs;
};
GLIMMORA_RECORD(RevengeNarrativeItemAds, revengeNarrativeRVs)

}  // namespace Glimmora
