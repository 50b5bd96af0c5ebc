#pragma once
// An endless gentle pulse of a button: up to `scaleUp`, down to `scaleDown`, again and again.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace Glimmora {

class ButtonScaller : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> rect;
    float duration = 1.0f;   // seconds of each half of the pulse
    float scaleUp = 1.05f;
    float scaleDown = 0.95f;

    void Awake() override;
};

}  // namespace Glimmora
