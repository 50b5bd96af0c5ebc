#pragma once
// Punches its object's scale each time it is enabled: out by (scale × scaleMultiplier) and back. A punch still
// under way is finished first, so the object always comes back to its own scale.
#include "engine/Component.h"

namespace Glimmora {

class DOPunchScaleOnEnable : public Engine::Component {
public:
    float scaleDuration = 1.0f;  // seconds
    float scaleMultiplier = 2.0f;
    int vibrato = 2;
    float elasticity = 1.0f;

    void OnEnable() override;
};

}  // namespace Glimmora
