#pragma once
// Bobs its object along one local axis (x before y before z, the first one set) between where it stands and
// endValue, back and forth for ever with in-out sine easing, from the first time it is enabled. The loop keeps
// running while the object is hidden, so enabling it again starts no second loop.
#include "engine/Component.h"

namespace Glimmora {

class DOYoyoMovementOnEnable : public Engine::Component {
public:
    float endValue = 0.2f;
    float moveDuration = 0.5f;  // seconds of one way
    bool xAxis = false;
    bool yAxis = false;
    bool zAxis = false;

    void OnEnable() override;
};

}  // namespace Glimmora
