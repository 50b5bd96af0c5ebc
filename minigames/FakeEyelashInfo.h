#pragma once
// The parts of one fake-eyelash model, fitted in list order: per part, the blend shapes its slider bends from
// the start shape to the fitted one.
#include "engine/Component.h"
#include "minigames/CombStepInfo.h"

#include <vector>

namespace Glimmora {

class FakeEyelashInfo : public Engine::Component {
public:
    std::vector<ResizeInfo> resizeInfoList;
};

}  // namespace Glimmora
