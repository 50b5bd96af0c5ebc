#pragma once
// The posing data of one pose: its animation and slider settings. The level data container keeps one profile per
// pose, indexed by the pose's number.
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace Glimmora {

struct PoseData {
    std::string animationName;  // the animation of the pose
    Engine::Vector3 sliderStartPos{0.0f, 0.0f, 0.0f};
    Engine::Vector3 sliderEndPos{0.0f, 0.0f, 0.0f};
    float quickFinishValue = 0.0f;

    friend bool operator==(const PoseData&, const PoseData&) = default;
};
GLIMMORA_RECORD(PoseData, animationName, sliderStartPos, sliderEndPos, quickFinishValue)

class PoseProfile : public Engine::DataAsset {
public:
    std::vector<PoseData> poseData;
};
GLIMMORA_RECORD(PoseProfile, poseData)

}  // namespace Glimmora
