#pragma once
// A level's data asset ("Level Data/Level " plus the level number, " Fantasy" appended for the fantasy variant):
// its repair and clean-up stages, customization steps, client orders, the doll's starting look, mode flags and
// rewards. Authored, read-only at run time.
#include "core/DataEnums.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/MaterialAsset.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/TextureAsset.h"
#include "modes/ClientOrder.h"
#include "modes/NarrativeData.h"
#include "shop/ModeItemTypes.h"

#include <cstdint>
#include <vector>

namespace Glimmora {

/// Which model variant each dirty or messy stage of a level uses: indices into the step loader's lists.
struct EntreeModelData {
    int32_t messyHairIndex = 0;     // into the messy hair models
    int32_t messyFaceIndex = 0;     // into the messy face textures
    int32_t dirtyDressIndex = 0;    // into the dirty dress models
    int32_t dirtyBodyIndex = 0;     // into the dirty body models
    int32_t combModelIndex = 0;     // into the comb step's hair models
    int32_t hairDyeModelIndex = 0;  // into the hair dye models

    friend bool operator==(const EntreeModelData&, const EntreeModelData&) = default;
};
GLIMMORA_RECORD(EntreeModelData, messyHairIndex, messyFaceIndex, dirtyDressIndex, dirtyBodyIndex, combModelIndex,
                hairDyeModelIndex)

class LevelTemplate : public Engine::DataAsset {
public:
    using EntreeTypes = DataEnums::EntreeTypes;
    using CustomizeTypes = DataEnums::CustomizeTypes;
    using SpriteRef = Engine::Ref<Engine::Sprite>;
    using TextureRef = Engine::Ref<Engine::TextureAsset>;
    using MaterialRef = Engine::Ref<Engine::MaterialAsset>;

    DataEnums::ThemeTypes themeType = DataEnums::ThemeTypes::None;
    bool showClients = false;          // a client walks in with an order
    bool disableNextClient = false;    // the intro offers no next-client button
    bool enableSkipVIPClient = false;  // the intro offers a button that skips the fantasy client
    std::vector<int32_t> clientSequence;   // the clients in queue order
    std::vector<ClientOrder> clientOrders;  // parallel to clientSequence
    std::vector<EntreeTypes> entreeStepsAvailable;  // repair and clean-up stages, in playing order
    std::vector<bool> getKey;                       // parallel to entreeStepsAvailable: the stage awards a key
    DataEnums::Poses selectPose = DataEnums::Poses::Pose1;  // the posing step's pose
    EntreeModelData entreeModelData;
    int32_t bodyPaintIndicatorIndex = 0;  // carried, not read
    bool skipStepByStepCustomize = false;  // the flow jumps over the customization block
    bool fantasyCustomize = false;         // the customization uses the fantasy item lists
    std::vector<CustomizeTypes> customizeSteps;  // only Hair, Top, Shoe and Jewelry
    int32_t rewardAmt = 0;
    int32_t failRewardAmt = 0;  // the reward when the client's goal was missed
    bool bonusLevel = false;    // played in the scene "BonusLevel"
    int32_t bonusRewardAmt = 0;
    int32_t bonusOrderIndex = 0;
    bool isRevengeLevel = false;  // played in the scene "RevengeLevel"
    int32_t revengeRewardAmount = 0;
    RevengeGameplay::RevengeTypes revengeType = RevengeGameplay::RevengeTypes::BroToLilSis;
    bool hasAuction = false;    // the doll is auctioned before the ending; the accepted bid adds to the reward
    bool hasNarrative = false;  // ends with the narrative step
    NarrativeData narrativeData;
    bool isChallengeLevel = false;  // played in the scene "ChallengeLevel"
    int32_t challengeRewardAmount = 0;
    ChallengeGameplay::ChallengeThemes challengeTheme = ChallengeGameplay::ChallengeThemes::DateNight;
    SpriteRef startHair;             // a picture of the hair list
    bool changeDefaultColor = false;  // hair models take startHairColor instead of their own
    Engine::Color startHairColor = Engine::Color::Black();
    TextureRef startEyeShadow;
    TextureRef startEyeLash;
    TextureRef startEyeBrow;
    TextureRef startLipPaint;
    TextureRef startLeftEyeTex;
    TextureRef startRightEyeTex;
    MaterialRef startSkinTone;
    // The starting clothes, each a picture of the matching list of the item list.
    SpriteRef startTop;
    SpriteRef startBottom;
    SpriteRef startTB_Belt;
    SpriteRef startDress;
    SpriteRef startDress_Belt;
    SpriteRef startShoe;
    SpriteRef startJewelry;
    SpriteRef startAccessory;
    DataEnums::Poses bodyPartsPose = DataEnums::Poses::Pose1;  // pose of the limbs during limb repair
    Engine::Color backdropFloorColor = Engine::Color::White();  // carried, not read
    MaterialRef setBackgroundMat;  // set by the green-screen backdrop when it is enabled

    bool BonusLevel() const { return bonusLevel; }
    bool IsRevengeLevel() const { return isRevengeLevel; }
    bool IsChallengeLevel() const { return isChallengeLevel; }
    bool HasAuction() const { return hasAuction; }
    bool HasNarrative() const { return hasNarrative; }
    int32_t BonusRewardAmount() const { return bonusRewardAmt; }
    int32_t RevengeRewardAmount() const { return revengeRewardAmount; }
    int32_t ChallengeRewardAmount() const { return challengeRewardAmount; }
    int32_t FailRewardAmt() const { return failRewardAmt; }
    int32_t BonusOrderIndex() const { return bonusOrderIndex; }
    RevengeGameplay::RevengeTypes RevengeType() const { return revengeType; }
    ChallengeGameplay::ChallengeThemes ChallengeTheme() const { return challengeTheme; }

    /// The level has the stage `bodyTypes`.
    bool IsFixing(EntreeTypes bodyTypes) const;
    /// The level repairs the head or a limb (whole or one bone).
    bool CanFixBodyPart() const;
};
GLIMMORA_RECORD(LevelTemplate, themeType, showClients, disableNextClient, enableSkipVIPClient, clientSequence,
                clientOrders, entreeStepsAvailable, getKey, selectPose, entreeModelData, bodyPaintIndicatorIndex,
                skipStepByStepCustomize, fantasyCustomize, customizeSteps, rewardAmt, failRewardAmt, bonusLevel,
                bonusRewardAmt, bonusOrderIndex, isRevengeLevel, revengeRewardAmount, revengeType, hasAuction,
                hasNarrative, narrativeData, isChallengeLevel, challengeRewardAmount, challengeTheme, startHair,
                changeDefaultColor, startHairColor, startEyeShadow, startEyeLash, startEyeBrow, startLipPaint,
                startLeftEyeTex, startRightEyeTex, startSkinTone, startTop, startBottom, startTB_Belt, startDress,
                startDress_Belt, startShoe, startJewelry, startAccessory, bodyPartsPose, backdropFloorColor,
                setBackgroundMat)

}  // namespace Glimmora
