#pragma once
// Fades a canvas group in when enabled and out when disabled; a new fade takes over from the alpha the last
// one reached.
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Glimmora {

class DOFadeCanvasTransition : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.3f;  // seconds

    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeTo(float alpha);
};

}  // namespace Glimmora
