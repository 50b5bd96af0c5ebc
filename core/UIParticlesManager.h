#pragma once
// The canvas and camera of the UI effects (confetti over the interface).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Glimmora {

class UIParticlesManager : public Engine::Component {
public:
    /// The first manager; later copies remove only their component.
    static inline Engine::Ref<UIParticlesManager> instance;

    Engine::Ref<Engine::GameObject> UIParticleCam;
    Engine::Ref<Engine::GameObject> UIParticleCanvas;
    Engine::Ref<Engine::GameObject> confetti;
    Engine::Ref<Engine::GameObject> uiCam;

    void Awake() override;
    void OnDestroy() override;
    /// Hides the effects canvas and the confetti.
    void OffAll();
};

}  // namespace Glimmora
