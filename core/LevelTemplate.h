#pragma once
// A level's data asset ("Level Data/Level " plus the level number): its ordered steps and their settings.
#include "engine/Assets.h"
#include "engine/Json.h"

#include <cstdint>

namespace Glimmora {

class LevelTemplate : public Engine::DataAsset {
public:
    int32_t rewardAmt = 0;      // money reward of the level
    int32_t failRewardAmt = 0;  // reward when the client's goal was missed
    bool hasAuction = false;    // the level ends with the auction step
};
GLIMMORA_RECORD(LevelTemplate, rewardAmt, failRewardAmt, hasAuction)

}  // namespace Glimmora
