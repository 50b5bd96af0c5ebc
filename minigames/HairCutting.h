#pragma once
// The hair cutting step: the clipper's trigger makes every messy-hair strand it touches fall; progress is the
// share of strands that have fallen, and the step ends (key reward, celebration, interstitial "PostHairCut")
// once all have.
#include "core/Raycaster.h"
#include "core/Smoother3D.h"
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Routine.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Glimmora {

class Hair;
class MoveRaycaster;

class HairCutting : public Step {
public:
    /// Which axis of the effect rig is turned along the surface normal.
    enum class Normal : int32_t { X = 0, Y = 1, Z = 2 };

    HairCutting();

    Engine::Ref<Engine::ParticleSystem> endFX;   // played once when the step is finished
    Engine::Ref<Engine::ParticleSystem> hairFX;  // played each time a strand falls
    Engine::Ref<Engine::GameObject> raycasterObj;  // carries the clipper's MoveRaycaster
    Engine::RaycastHit hitInfo;                    // copy of the clipper's last hit
    Engine::Ref<Engine::GameObject> EmojiTriggerPoints;
    Engine::Ref<Engine::Transform> particles;  // the clipper's effect rig, kept on the hit point
    Engine::Ref<Engine::GameObject> tool;      // the clipper model, shown once the step is active
    Smoother3D positionSmooth;
    Smoother3D rotationSmooth;
    Raycaster raycast;
    Engine::LayerMask overlapSphereMask;
    float overlapSphereRadius = 0.4f;
    Engine::Vector3 hitPoint{};
    Normal normal = Normal::X;
    bool negative = false;  // use the reversed surface normal
    bool isActivated = false;
    std::vector<Engine::Ref<Hair>> hairs;  // the strands of the current messy hair, in child order
    int hairCount = 0;
    int currentHairCutCount = 0;
    static constexpr const char* fireButton = "Fire1";
    float reenable = 0.5f;  // seconds after the start after which the strands' cloth is switched on again
    bool audioController = false;  // the clipper's buzz is playing
    bool stepFinished = false;     // guards against a second finish
    Engine::Ref<MoveRaycaster> moveRaycasterComponent;
    Engine::Vector3 position{};
    Engine::Vector3 _normal{};
    Engine::Vector3 rotation{};
    int tempCount = 0;
    float progress = 0.0f;
    float maxLength = 0.0f;
    float progressToLength = 0.0f;
    int length = 0;

    void OnStepStart() override;
    void OnStepEnd() override;
    void OnProgressFinished() override;
    /// Keeps the effect rig on the surface the clipper aims at and the buzz on while it really cuts.
    void Update() override;

    /// The step begins to count: the clipper shows and the current messy hair's strands are listed.
    void ActivateStep();
    /// Appends the `Hair` of every child of the current messy hair, in child order; children without one are
    /// not strands.
    void PopulateHairScript();
    /// Holds the listed strands' cloth still for `reenable` seconds.
    void ToggleCloth();
    void ReenableCloth();
    /// Counts the fallen strands and reports their share as progress. A hair without strands reports nothing:
    /// it has no share to give.
    void UpdateHairsAccurately();
    /// The progress-driven variant: the first round(progress x strands) strands fall, halves to the even count.
    void UpdateHairs(float newProgress);

private:
    Engine::Routine FinishSequence();
    void StartFinish();
    void PlaceRig();
};

}  // namespace Glimmora
