#pragma once
// A panel that shows for a while each time it is enabled, then fades itself out and switches off.
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Glimmora {

class FadeOnEnable : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.5f;   // seconds of the fade
    float waitDuration = 2.0f;   // seconds shown before the fade
    bool showOnlyOnceInLifetime = false;
    int numberShown = 0;

    void OnEnable() override;

private:
    Engine::Routine ShowAndFade();
    void SetAlpha(float alpha);
};

}  // namespace Glimmora
