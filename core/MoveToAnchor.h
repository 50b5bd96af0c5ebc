#pragma once
// Snaps a UI rectangle onto another's anchored position each time it is enabled.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace Glimmora {

class MoveToAnchor : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> anchor;

    void OnEnable() override;
};

}  // namespace Glimmora
