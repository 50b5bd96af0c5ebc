// Playbooks of the hair-care steps, played through the input layer alone: cutting (hold the clipper and bring
// it over each stray strand until the strand falls), combing (downward strokes until every part is smooth).
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "app/ToolSteering.h"
#include "doll/Hair.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "minigames/CombHair.h"
#include "minigames/HairCutting.h"
#include "minigames/MoveRaycaster.h"

#include <cmath>
#include <memory>
#include <optional>

namespace Glimmora {

namespace {

// The camera glides to the step's view first; a press during the glide aims at what is not seen yet.
constexpr float kSettleSeconds = 1.3f;

// Hold the clipper and bring its aim over one uncut strand at a time: the clipper faces the head's centre, so the
// point in its plane on the line from the centre through the strand's root aims its blade at that root. A strand
// that does not fall within a while is left for a later round.
class CutHairPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const HairCutting*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& cutting = static_cast<const HairCutting&>(step);
        if (cutting.Id() != stepId) {
            stepId = cutting.Id();
            steering.Reset();
            target = -1;
        }
        const Engine::Camera* camera = Engine::Camera::Main();
        const Engine::GameObject* clipperObject = cutting.raycasterObj.Get();
        const auto* clipper = clipperObject ? clipperObject->GetComponent<MoveRaycaster>() : nullptr;
        const Engine::Transform* aim = clipper ? clipper->lookAtObj.Get() : nullptr;
        if (!cutting.isActivated || context.StepSeconds() < kSettleSeconds || !camera || !clipper || !aim) return;
        if (cutting.stepFinished) {
            if (steering.Held()) steering.Release(context);
            return;
        }
        const Hair* strand = Target(cutting);
        if (!strand) {
            if (steering.Held()) steering.Release(context);
            return;
        }
        const Engine::Vector3 centre = aim->Position();
        const Engine::Vector3 root = strand->GetTransform()->Position();
        const Engine::Vector3 tool = clipperObject->GetTransform()->Position();
        const float along = root.z - centre.z;
        if (std::abs(along) < 1e-4f) return;
        const Engine::Vector3 point = centre + (root - centre) * ((tool.z - centre.z) / along);
        steering.SteerTo(context, *camera, *clipperObject->GetTransform(), point);
        ++framesOnTarget;
    }

private:
    static constexpr int kPatienceFrames = 150;

    /// The strand being aimed at, or the next uncut one after it (round and round).
    const Hair* Target(const HairCutting& cutting) {
        const auto& hairs = cutting.hairs;
        const int count = static_cast<int>(hairs.size());
        auto uncut = [&](int i) {
            const Hair* hair = hairs[static_cast<size_t>(i)].Get();
            return hair && !hair->cut && hair->GetGameObject()->ActiveInHierarchy() ? hair : nullptr;
        };
        if (target >= 0 && target < count && uncut(target) && framesOnTarget < kPatienceFrames)
            return uncut(target);
        for (int k = 1; k <= count; ++k) {
            const int i = (std::max(target, -1) + k) % count;
            if (const Hair* hair = uncut(i)) {
                target = i;
                framesOnTarget = 0;
                return hair;
            }
        }
        return nullptr;
    }

    Engine::ObjectId stepId;
    ToolSteering steering;
    int target = -1;
    int framesOnTarget = 0;
};

// Downward strokes over the hair, off the interface, until the step moves on by itself.
class CombHairPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const CombHair*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& comb = static_cast<const CombHair&>(step);
        if (!comb.isActivated || context.StepSeconds() < kSettleSeconds) return;
        const Engine::Vector2 preferred{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.62f};
        const std::optional<Engine::Vector2> from = ToolSteering::PointOffUI(preferred);
        if (!from) return;
        context.Driver().Drag(*from, *from - Engine::Vector2(0.0f, kStrokePixels), kStrokeFrames);
    }

private:
    static constexpr float kStrokePixels = 360.0f;
    static constexpr int kStrokeFrames = 24;
};

}  // namespace

void AddHairPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<CutHairPlaybook>());
    player.AddPlaybook(std::make_unique<CombHairPlaybook>());
}

}  // namespace Glimmora
