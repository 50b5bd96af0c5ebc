#pragma once
// Replacing one whole limb of the doll, in two stages. Removal: the player presses and holds on the old limb (the
// socket tagged "Hold"); a ring fills while the limb shakes, and once it is full a loose copy of the limb hangs on
// the finger and is thrown out of view when the finger lifts. Then the camera glides over, a list of new limbs
// shows, the player picks one (buying it when locked) and drags it onto the socket, where its contact sensor
// reports it; it snaps on and is attached at once, and the level moves on a second later.
//
// The four step classes are one behaviour with different settings (`LimbSwapSettings`); a class's name, its
// sensor and its templates do not always name the same side, as the content is laid out.
#include "core/DataEnums.h"
#include "core/Step.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/UIImage.h"

#include <vector>

namespace Engine {
class Animator;
class Camera;
class ParticleSystem;
}  // namespace Engine

namespace Glimmora {

/// The limb templates a swap step may use; each class reads one loose copy and one list of new limbs.
struct LimbSwapTemplates {
    Engine::Ref<Engine::GameObject> leftArm, rightArm, leftLegs, rightLegs;  // loose copies of the old limb
    std::vector<Engine::Ref<Engine::GameObject>> leftArmAdd, rightArmAdd, leftLegAdd, rightLegAdd;  // by index
};

/// What tells the four swap classes apart.
struct LimbSwapSettings {
    /// When the step hides its emoji particle.
    enum class EmojiHide { OnStepEnd, AfterHandOver, Never };

    Engine::Ref<Engine::GameObject> LimbSwapTemplates::*looseTemplate = nullptr;
    std::vector<Engine::Ref<Engine::GameObject>> LimbSwapTemplates::*newLimbTemplates = nullptr;
    float shakeAngle = 25.0f;      // the held limb's local x swings between 0 and this
    float selectionDelay = 0.5f;   // seconds from the second stage to the selection list
    DataEnums::CustomizeTypes kind = DataEnums::CustomizeTypes::Arms;  // under which a new limb is locked
    EmojiHide emojiHide = EmojiHide::Never;
};

class LimbSwap : public Step {
public:
    /// The world rotation of a new limb in the hand and on the doll.
    static constexpr Engine::Vector3 kLimbRotation{-90.0f, 0.0f, 180.0f};
    /// Where the thrown-away loose limb is kept, out of view.
    static constexpr Engine::Vector3 kThrownAway{100.0f, 100.0f, 100.0f};

    explicit LimbSwap(const LimbSwapSettings& classSettings);

    Engine::Ref<Engine::GameObject> selectedObject;  // what the finger holds in the removal stage
    Engine::Ref<Engine::GameObject> fillParent;      // the removal ring
    Engine::Ref<Engine::GameObject> fillParent2;     // a second ring, only ever hidden
    Engine::Ref<Engine::UI::Image> fill;             // removal progress 0 to 1
    Engine::Ref<Engine::UI::Image> fill2;            // reset while the new limb is off its place
    float progress = 1.0f;                           // ring fill per second of holding
    Engine::Ref<Engine::GameObject> rightArmParent;  // the limb socket: its children are the limb variants
    Engine::Ref<Engine::Transform> characterParent;  // the doll's body
    LimbSwapTemplates templates;
    bool isSecond = false;                           // the new limb is on its place
    Engine::Vector3 camPos{0.0f, 0.0f, 0.0f};        // the camera's place in the second stage
    Engine::Ref<Engine::GameObject> camera;          // moved there
    Engine::Ref<Engine::Transform> tempHold;         // holds a chosen new limb
    Engine::Ref<Engine::GameObject> rightCollider;   // the socket's contact sensor
    Engine::Ref<Engine::GameObject> UISelection;     // the new-limb list
    bool instantiate = true;    // the loose copy is still to be made
    bool firstStage = false;    // the removal is done
    bool secondStage = true;    // the second stage has not begun
    bool isOnPlace = false;
    bool firstSpawn = true;     // the second stage's first frame is still to come
    bool delay = false;         // the second stage takes input
    Engine::Ref<Engine::GameObject> limbsControl;  // the loose copy of the old limb
    Engine::Ref<Engine::GameObject> addedLimbs;    // the chosen new limb
    Engine::Vector3 holdPosition{0.0f, 0.0f, 0.0f};  // its local position in the hold, and on the body
    Engine::Ref<Engine::GameObject> arm;             // shakes while the old limb is held
    Engine::Ref<Engine::GameObject> customizeUI;     // carries the list's PopulateGroupUI; may be unset
    Engine::Ref<Engine::ParticleSystem> attach1;     // played at attachment
    Engine::Ref<Engine::GameObject> removeTutorial;  // the press-and-hold hint
    Engine::Ref<Engine::Animator> dollAnim;          // switched off 0.5 s after the step's start
    bool isCollision = false;                        // set by the socket's sensor
    float rotateSpeed = 1000.0f;                     // degrees per second of the shake's swing
    int limbIndex = 0;
    bool isRemoveSuccess = false;                    // the removal haptic has played
    Engine::Ref<Engine::ParticleSystem> EmojiTriggerParticle;
    bool endStep = false;                            // the new limb is attached
    Engine::Vector3 worldPosition{0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Camera> mainCamera;

    const LimbSwapSettings& Settings() const { return settings; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnStepStart() override;
    void OnStepEnd() override;

    /// Bound to the selection list's buttons: chooses new limb `index`.
    void addLimbsRightArm(int index);
    /// The socket's sensor met the new limb.
    void turnOnFromCollision() { isCollision = true; }
    void turnOfFromCollision() { isCollision = false; }
    /// One second after attaching: the doll's animation off, then the next step.
    void nextStep();
    /// The second stage's selection list is due.
    void onDelay();
    void PlayRemoveTutorial();
    void DisableDollAnimator();
    /// The touch ray from the near to the far clip plane, against every layer.
    bool CastRay(const Engine::Camera& camera, Engine::RaycastHit& hit) const;

private:
    void RemovalStage();
    void SecondStage();
    /// Shows or hides the socket's child at `index` (when it exists).
    void ShowSocketChild(int index, bool shown);
    void Attach();

    LimbSwapSettings settings;
    bool handedOver = false;  // nextStep has run in this play
};

/// Swaps the arm whose sensor reports `leftArm`.
class AddDollPart final : public LimbSwap {
public:
    AddDollPart();
};
/// Swaps the arm whose sensor reports `rightArm`.
class RightArmRemoveAdd final : public LimbSwap {
public:
    RightArmRemoveAdd();
};
/// Swaps the leg whose sensor reports `leftLeg`.
class LeftLegRemoveAdd final : public LimbSwap {
public:
    LeftLegRemoveAdd();
};
/// Swaps the leg whose sensor reports `rightLeg`.
class RightLegRemoveAdd final : public LimbSwap {
public:
    RightLegRemoveAdd();
};

}  // namespace Glimmora
