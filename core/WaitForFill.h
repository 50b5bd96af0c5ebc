#pragma once
// The hold-to-fill gauge of brush and spray tools: while the player keeps the tool moving on the doll a ring
// fills, and once it is full the tool's painters switch on; every release empties it and stops painting.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
class PaintHit;
class ParticleSystem;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Glimmora {

class MoveRaycaster;

class WaitForFill : public Engine::Component {
public:
    /// The ring counts as full from here.
    static constexpr float kFull = 0.99f;

    Engine::Ref<MoveRaycaster> raycasterRef;  // the tool on this object, taken at the first frame
    float fillRate = 1.0f;                    // share of the ring per second
    Engine::Ref<Engine::GameObject> fillBorder;
    Engine::Ref<Engine::UI::Image> fillImage;
    Engine::Ref<Engine::PaintHit> hitThrough;  // paints through the pointer
    Engine::Ref<Engine::PaintHit> hitBetween;  // paints along the tool
    Engine::Ref<Engine::GameObject> EmojiTriggerCollider;
    Engine::Ref<Engine::ParticleSystem> particleFX;
    Engine::Ref<Engine::GameObject> objectToTurnOn;
    /// The hair dye step, when the tool dyes hair: a component that is a HairColorCheck.
    Engine::Ref<Engine::Component> colorHairScript;
    Engine::Event<> FilledEvent;
    Engine::Event<> StoppedEvent;
    bool filled = false;

    /// Read by the hair brush: it strokes only once charged.
    bool brushAnimate() const { return filled; }

    void Start() override;
    void Update() override;

    /// The painters are on exactly when `state`; switching on also shows `objectToTurnOn`.
    void ActivatePainter(bool state);
    /// The ring's fill, 0 to 1.
    float FillAmount() const { return fillAmount; }

private:
    void Advance();
    void BeginPainting();
    void StopFilling();
    void Empty();
    void StopParticles();

    float fillAmount = 0.0f;
};

}  // namespace Glimmora
