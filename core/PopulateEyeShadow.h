#pragma once
// Marks an item row with the eye make-up kind it lists.
#include "core/DataEnums.h"
#include "engine/Component.h"

namespace Glimmora {

class PopulateEyeShadow : public Engine::Component {
public:
    DataEnums::EyeType eyeType{};
};

}  // namespace Glimmora
