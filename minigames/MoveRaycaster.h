#pragma once
// The finger-following tool of the hands-on steps (a brush, a pencil, a shower head, an eyeball, a new limb).
// While a press that began off the interface is held, the tool moves by the finger's relative movement in one of
// four modes (orbit, limb, plain, axis-mapped), casts a ray along its forward axis and keeps the last hit for the
// step that owns it; its animation, particles, collider, continuous vibration and between-points painter are on
// only while it is held.
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics.h"

#include <string>

namespace Engine {
class Animator;
class ParticleSystem;
class PaintHitBetween;
class Transform;
}  // namespace Engine

namespace Glimmora {

class RaycasterRotateAround;

class MoveRaycaster : public Engine::Component {
public:
    enum class Direction { Xaxis = 0, Yaxis = 1, Zaxis = 2 };

    /// Forward ray length, world units.
    static constexpr float kRayLength = 25.0f;

    // Scene settings.
    float dragSpeed = 0.1f;  // world units per pixel of finger movement per second of frame time
    int layerMaskToDetect = Engine::Physics::kDefaultRaycastLayers;
    Engine::Vector2 clampXAxis{0.0f, 0.0f};  // (min, max) of the local position per axis: axis-mapped, orbit
    Engine::Vector2 clampYAxis{0.0f, 0.0f};
    Engine::Vector2 clampZAxis{0.0f, 0.0f};
    bool changeAxes = false;
    Direction horizontalAffects = Direction::Xaxis;
    bool invertHorizontal = false;
    Direction verticalAffects = Direction::Yaxis;
    bool invertVertical = false;
    bool turnOffHaptic = false;
    bool forLimbs = false;
    bool rotateAroundObj = false;
    bool alwaysRaycast = false;
    bool useActivateZones = false;
    bool waitForIntroAnim = false;
    Engine::Ref<Engine::Transform> lookAtObj;  // faced after a move, and in the orbit mode
    bool faceAwayFromCamera = false;
    Engine::Ref<Engine::Animator> objAnim;                 // "move" / "stop"; its intro state is waited for
    Engine::Ref<Engine::PaintHitBetween> paintHitBetween;  // on only while held
    Engine::Ref<RaycasterRotateAround> rotateAroundScriptRef;  // the orbit mode's UI drag input
    Engine::Ref<Engine::ParticleSystem> particleFX;        // plays while held
    Engine::Ref<Engine::Collider> collider;                // enabled only while held
    std::string animStateToWaitFor;
    float activationOffset = 0.01f;  // margin around the activation zone

    // Run-time state.
    bool isActivated = false;      // a press began off the interface and has not ended
    bool isRealActivated = false;  // the tool moved during this press
    bool inActivateZone = false;
    Engine::Vector3 originPoint{0.0f};
    Engine::RaycastHit hitInfo;
    Engine::Vector3 lastMousePos{0.0f};
    bool horizontalX = false, horizontalY = false, horizontalZ = false;
    bool verticalX = false, verticalY = false, verticalZ = false;
    Engine::Vector3 activateMin{0.0f};
    Engine::Vector3 activateMax{0.0f};
    float yInput = 0.0f;
    Engine::Vector3 newPos{0.0f};
    Engine::Vector3 delta{0.0f};

    void Start() override;
    void Update() override;
    /// A tool switched off mid-press lets go, so nothing it switched on keeps running without a finger.
    void OnDisable() override;

    /// Puts the tool back where it started.
    void SnapToOrigin();
    /// Replaces the per-axis bounds of the axis-mapped and orbit modes.
    void OverrideClamp(const Engine::Vector2& x, const Engine::Vector2& y, const Engine::Vector2& z);
    void DefineActivationZone(const Engine::Vector3& min, const Engine::Vector3& max);
    /// Whether the local x and y lie inside the activation zone widened by `activationOffset`.
    void CheckActivationZone();
    /// Turns the tool's forward axis away from the main camera.
    void FaceTowardsCamInverted();

    const Engine::RaycastHit& HitInfo() const { return hitInfo; }
    bool Activated() const { return isRealActivated; }
    const Engine::Vector2& ClampXAxis() const { return clampXAxis; }
    const Engine::Vector2& ClampYAxis() const { return clampYAxis; }
    bool InActivateZone() const { return inActivateZone; }
    bool UseActivateZones() const { return useActivateZones; }
    bool WaitForIntro() const { return waitForIntroAnim; }

private:
    void Press();
    void Release();
    void Move();
    void MoveOrbit(float frameTime);
    void MoveInWorld(float frameTime, const Engine::Vector2& xBounds, const Engine::Vector2& yBounds);
    void MoveOnAxes(float frameTime);
    void CastForward();
    void FaceLookAt();
    /// 0, 1 or 2 for the first flag set, -1 for none.
    static int AxisIndex(bool x, bool y, bool z);
    const Engine::Vector2& ClampOf(int axis) const;
    /// Adds `amount` to `axis` of `position` and clamps it there; false when no axis is chosen.
    bool AddOnAxis(Engine::Vector3& position, int axis, float amount) const;
};

}  // namespace Glimmora
