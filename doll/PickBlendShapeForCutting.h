#pragma once
// On a dress model that can be cut open: the blend shape the dress-cutting step drives on this dress instead of
// its default one.
#include "engine/Component.h"

#include <cstdint>

namespace Glimmora {

class PickBlendShapeForCutting : public Engine::Component {
public:
    int32_t blendShapeIndexToUse = 0;
};

}  // namespace Glimmora
