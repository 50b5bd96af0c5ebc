#pragma once
// The combable parts of one hair model, combed in list order: per part, the blend shapes its progress slider
// drives and the path of the tool over it.
#include "core/Resizers.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace Glimmora {

/// One hair part.
struct ResizeInfo {
    std::vector<Resizers> resizers;
    Engine::Vector3 startPosForToolModel{};  // world position of the tool at slider 0
    Engine::Vector3 endPosForToolModel{};    // and at slider 1
};

class CombStepInfo : public Engine::Component {
public:
    std::vector<ResizeInfo> resizeInfoList;
};

}  // namespace Glimmora
