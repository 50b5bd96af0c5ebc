#pragma once
// A UI element that starts bumping half a second after it is shown and calms down when hidden.
#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Glimmora {

class UIBumpAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::AnimatorController> bumpAnimator;  // played while shown
    Engine::Ref<Engine::AnimatorController> oriAnimator;   // restored when hidden

    static constexpr float kBumpDelay = 0.5f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine BumpLater();
};

}  // namespace Glimmora
