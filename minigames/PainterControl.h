#pragma once
// Charges the spray while the pointer is held on the scene (a fill indicator) and, once charged, switches the
// can's paint streams on until the release.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class PaintHitBetween;
class ParticleSystem;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class PainterControl : public Engine::Component {
public:
    static constexpr float kCharged = 0.99f;

    float fillRate = 1.0f;  // charge per second
    Engine::Ref<Engine::GameObject> fillCanvas;
    Engine::Ref<Engine::UI::Image> fillObj;
    Engine::Ref<Engine::PaintHitBetween> frontSpray;
    Engine::Ref<Engine::PaintHitBetween> backSpray;
    Engine::Ref<Engine::ParticleSystem> spraySFX;
    Engine::Ref<Engine::GameObject> EmojiTriggerCollider;
    Engine::Ref<Engine::GameObject> objectToTurnOn;
    bool startFill = false;

    /// Whether the streams are painting.
    bool Spraying() const;

    void Awake() override;
    void Update() override;
    /// A held tool that is switched off lets go: nothing sprays with no finger down.
    void OnDisable() override;

private:
    void Release();
    void Charge();
    void CancelFill();
    void SetSprays(bool on);
};

}  // namespace Glimmora
