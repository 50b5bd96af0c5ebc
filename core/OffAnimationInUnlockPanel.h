#pragma once
// Stops the animations of the unlock panel.
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Glimmora {

class OffAnimationInUnlockPanel : public Engine::Component {
public:
    /// The newest panel.
    static inline Engine::Ref<OffAnimationInUnlockPanel> instance;

    std::vector<Engine::Ref<Engine::Animator>> TurnOffAnimator;

    void Awake() override;
    void OnDestroy() override;
    /// Disables every listed animation controller.
    void StopAnimator();
};

}  // namespace Glimmora
