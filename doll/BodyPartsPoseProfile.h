#pragma once
// The limb poses of one pose for limb repair: the broken-pose offsets and, per limb, the settings of each repair
// slider. The level data container keeps one profile per pose.
#include "doll/BodyPartsOffset.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/Math.h"

#include <vector>

namespace Glimmora {

/// One repair slider of a limb: where it starts and ends and its quick-finish value.
struct BodyPartsSliderPoseData {
    Engine::Vector3 sliderStartPos{0.0f, 0.0f, 0.0f};
    Engine::Vector3 sliderEndPos{0.0f, 0.0f, 0.0f};
    float quickFinishValue = 0.0f;

    friend bool operator==(const BodyPartsSliderPoseData&, const BodyPartsSliderPoseData&) = default;
};
GLIMMORA_RECORD(BodyPartsSliderPoseData, sliderStartPos, sliderEndPos, quickFinishValue)

class BodyPartsPoseProfile : public Engine::DataAsset {
public:
    BodyPartsOffset bodyPartsOffset;
    std::vector<BodyPartsSliderPoseData> rightArmSliderPoseData;
    std::vector<BodyPartsSliderPoseData> leftArmSliderPoseData;
    std::vector<BodyPartsSliderPoseData> rightLegSliderPoseData;
    std::vector<BodyPartsSliderPoseData> leftLegSliderPoseData;
};
GLIMMORA_RECORD(BodyPartsPoseProfile, bodyPartsOffset, rightArmSliderPoseData, leftArmSliderPoseData,
                rightLegSliderPoseData, leftLegSliderPoseData)

}  // namespace Glimmora
