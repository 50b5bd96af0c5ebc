#pragma once
// The spray can of body painting: a drag moves it (along chosen local axes within clamp ranges, or in a fixed
// world window), and while the pointer is down it casts its aiming ray along its forward axis.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "minigames/SprayHitSource.h"

#include <cstdint>

namespace Engine {
class Animator;
class PaintHitBetween;
class Transform;
}  // namespace Engine

namespace Glimmora {

class BodyPaint;

class SprayControl : public Engine::Component, public SprayHitSource {
public:
    enum class Direction : int32_t { Xaxis = 0, Yaxis = 1, Zaxis = 2 };

    static constexpr float kRayLength = 25.0f;
    // The plain mode's world window in front of the doll.
    static constexpr Engine::Vector2 kPlainClampX{-1.5f, 1.5f};
    static constexpr Engine::Vector2 kPlainClampY{1.0f, 2.0f};

    Engine::Ref<Engine::Animator> tutorialAnim;
    Engine::Ref<Engine::PaintHitBetween> hitBetweenScript;
    Engine::Ref<BodyPaint> bodyPaintScript;
    float dragSpeed = 0.1f;  // world units per screen pixel per second of drag
    int layerMaskToDetect = Engine::Physics::kDefaultRaycastLayers;
    Engine::Vector2 clampXAxis{-1.0f, 1.0f};
    Engine::Vector2 clampYAxis{-1.0f, 1.0f};
    Engine::Vector2 clampZAxis{-1.0f, 1.0f};
    bool changeAxes = false;
    Direction horizontalAffects = Direction::Xaxis;
    Direction verticalAffects = Direction::Yaxis;
    bool invertHorizontal = false;
    bool invertVertical = false;
    bool backPainter = false;
    bool topDown = false;
    bool turnOffHaptic = false;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::Transform> lookAtObj;

    bool isActivated = false;      // pressed on the scene
    bool isRealActivated = false;  // moved since the press
    Engine::RaycastHit hitInfo;
    bool hitPos = false;           // the latest ray met something
    bool internalStartPaintCall = false;
    Engine::Vector3 lastMousePos{0.0f};
    bool horizontalX = false, horizontalY = false, horizontalZ = false;
    bool verticalX = false, verticalY = false, verticalZ = false;

    bool Activated() const override { return isRealActivated; }
    const Engine::RaycastHit& HitInfo() const override { return hitInfo; }
    bool HitPos() const override { return hitPos; }

    void Awake() override;
    void Update() override;
    /// Turns the can to face away from the main camera (mirrored through the can).
    void FaceTowardsCamInverted();

private:
    void Press();
    void Drag();
    void Release();
    void Aim();
    void CountMove();
};

}  // namespace Glimmora
