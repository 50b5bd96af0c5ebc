// Playbooks of the washing steps, played through the input layer alone: swipe up to cut the dress, wait for the
// soap (tapping through the pump's press), scrub every bubble with the hand, rinse each one off with the shower,
// spray soap on every face bubble and wipe the face clean. Tools are steered in a closed loop with ToolSteering
// until the step's own end holds; the scripted player never sets a value of the game.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "app/ToolSteering.h"
#include "core/Bubble.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "minigames/MoveRaycaster.h"
#include "minigames/RemovingCloth.h"
#include "minigames/Rinsing.h"
#include "minigames/SoapFace.h"
#include "minigames/SoapPrepare.h"
#include "minigames/Soaping.h"
#include "minigames/WipeFace.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Glimmora {

namespace {

using Engine::Vector3;

/// Swipes up the middle of the screen, a finger's length at a time, until the dress is cut through.
class DressCutPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const RemovingCloth*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& cut = static_cast<const RemovingCloth&>(step);
        if (cut.hasEnded || cut.progress >= 1.0f) return;
        const float w = static_cast<float>(Engine::Screen::Width());
        const float h = static_cast<float>(Engine::Screen::Height());
        context.Driver().Drag({w * 0.5f, h * 0.3f}, {w * 0.5f, h * 0.62f}, kSwipeFrames);
    }

private:
    static constexpr int kSwipeFrames = 45;
};

/// The soap prepares itself; a tap once the bottle is empty hurries the pump's press.
class SoapPreparePlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const SoapPrepare*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& prepare = static_cast<const SoapPrepare&>(step);
        if (step.Id() != stepId) {
            stepId = step.Id();
            tapped = false;
        }
        if (prepare.progress < 1.0f || tapped) return;
        const float w = static_cast<float>(Engine::Screen::Width());
        context.Driver().Click({w * 0.5f, static_cast<float>(Engine::Screen::Height()) * 0.2f});
        tapped = true;
    }

private:
    Engine::ObjectId stepId;
    bool tapped = false;
};

/// The bubbles under `parent` still armed with `trigger`, nearest to `from` first.
std::optional<Vector3> NearestArmed(const Engine::GameObject* parent, const char* trigger, const Vector3& from) {
    if (!parent || !parent->ActiveInHierarchy()) return std::nullopt;
    std::optional<Vector3> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Bubble* bubble : parent->GetComponentsInChildren<Bubble>()) {
        if (!bubble->isActivated || bubble->animTrigger != trigger) continue;
        const Vector3 at = bubble->GetTransform()->Position();
        const float d = glm::length(at - from);
        if (d < bestDistance) {
            bestDistance = d;
            best = at;
        }
    }
    return best;
}

/// Holds a tool and brings it over one armed bubble after another until the step says it is done. `offset`
/// is where the tool's touch reaches from its own position (the shower's water falls below its head); the tool
/// stays at its own depth, so only its height and side are steered.
class BubblePlaybook : public StepPlaybook {
public:
    void Act(const Step& step, PlayerContext& context) override {
        if (step.Id() != stepId) {
            stepId = step.Id();
            steering.Reset();
        }
        const Engine::Camera* camera = Engine::Camera::Main();
        const Engine::Transform* tool = Tool(step);
        if (Done(step) || !camera || !tool || !tool->GetGameObject()->ActiveInHierarchy()) {
            if (steering.Held()) steering.Release(context);
            return;
        }
        const Vector3 from = tool->Position() + Offset();
        const std::optional<Vector3> bubble = NearestArmed(Bubbles(step), Trigger(), from);
        if (!bubble) {
            if (steering.Held()) steering.Release(context);
            return;
        }
        const Vector3 target{bubble->x - Offset().x, bubble->y - Offset().y, tool->Position().z};
        steering.SteerTo(context, *camera, *tool, target);
    }

protected:
    virtual const Engine::Transform* Tool(const Step& step) const = 0;
    virtual const Engine::GameObject* Bubbles(const Step& step) const = 0;
    virtual bool Done(const Step& step) const = 0;
    virtual const char* Trigger() const = 0;
    virtual Vector3 Offset() const { return Vector3(0.0f); }

private:
    Engine::ObjectId stepId;
    ToolSteering steering;
};

class SoapingPlaybook final : public BubblePlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const Soaping*>(&step) != nullptr; }

protected:
    static const Soaping& Of(const Step& step) { return static_cast<const Soaping&>(step); }
    const Engine::Transform* Tool(const Step& step) const override {
        return Of(step).leftHandRaycastFollowTarget.Get();
    }
    const Engine::GameObject* Bubbles(const Step& step) const override {
        const Engine::Transform* parent = Of(step).bubblesParent.Get();
        return parent ? parent->GetGameObject() : nullptr;
    }
    bool Done(const Step& step) const override { return Of(step).Ending(); }
    const char* Trigger() const override { return "in"; }
};

class RinsingPlaybook final : public BubblePlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const Rinsing*>(&step) != nullptr; }

protected:
    static const Rinsing& Of(const Step& step) { return static_cast<const Rinsing&>(step); }
    const Engine::Transform* Tool(const Step& step) const override {
        const Engine::Component* shower = Of(step).raycasterObj.Get();
        return shower ? shower->GetTransform() : nullptr;
    }
    const Engine::GameObject* Bubbles(const Step& step) const override {
        const Engine::Transform* parent = Of(step).bubblesParent.Get();
        return parent ? parent->GetGameObject() : nullptr;
    }
    bool Done(const Step& step) const override { return Of(step).ranAlready; }
    const char* Trigger() const override { return "out"; }
    Vector3 Offset() const override { return {0.0f, -0.12f, 0.0f}; }
};

class SoapFacePlaybook final : public BubblePlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const SoapFace*>(&step) != nullptr; }

protected:
    static const SoapFace& Of(const Step& step) { return static_cast<const SoapFace&>(step); }
    const Engine::Transform* Tool(const Step& step) const override {
        const MoveRaycaster* bottle = Of(step).raycaster.Get();
        return bottle && bottle->Enabled() ? bottle->GetTransform() : nullptr;
    }
    const Engine::GameObject* Bubbles(const Step& step) const override { return Of(step).bubblesParent.Get(); }
    bool Done(const Step& step) const override { return Of(step).ranAlready; }
    const char* Trigger() const override { return "in"; }
};

/// Sweeps the sponge over the face row by row, again and again, until the face counts as clean; a Next button
/// shown meanwhile is pressed once the sweep in hand is over.
class WipeFacePlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const WipeFace*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& wipe = static_cast<const WipeFace&>(step);
        if (step.Id() != stepId) {
            stepId = step.Id();
            steering.Reset();
            sweeps = 0;
        }
        const Engine::Camera* camera = Engine::Camera::Main();
        const MoveRaycaster* sponge = wipe.raycastScript.Get();
        const std::optional<Vector3> face = FaceCentre(wipe);
        if (wipe.isDone || !camera || !sponge || !face) {
            if (steering.Held()) steering.Release(context);
            return;
        }
        if (!sponge->Enabled()) return;  // still flying in
        if (!steering.Stroking()) {
            if (steering.Held() && NextShown(wipe)) {
                steering.Release(context);
                return;
            }
            if (!steering.Held() && NextShown(wipe)) {
                context.Click(wipe.nextButton.Get());
                return;
            }
            steering.BeginStroke(FaceRows(*face, sponge->GetTransform()->Position().z), 8.0f);
        }
        steering.Sweep(context, *camera, *sponge->GetTransform());
    }

private:
    static bool NextShown(const WipeFace& wipe) {
        const Engine::UI::Button* next = wipe.nextButton.Get();
        return next && next->IsActiveAndEnabled();
    }
    /// The middle of the face, as the foam on it shows.
    static std::optional<Vector3> FaceCentre(const WipeFace& wipe) {
        const Engine::GameObject* foam = wipe.bubblesParent.Get();
        if (!foam) return std::nullopt;
        const std::vector<Bubble*> bubbles = foam->GetComponentsInChildren<Bubble>(true);
        if (bubbles.empty()) return std::nullopt;
        Vector3 sum(0.0f);
        for (const Bubble* bubble : bubbles) sum += bubble->GetTransform()->Position();
        return sum / static_cast<float>(bubbles.size());
    }
    /// Rows across the face, at the sponge's own depth; each sweep after the first is shifted by half a row, so
    /// what one left between its rows the next one takes.
    std::vector<Vector3> FaceRows(const Vector3& centre, float depth) {
        constexpr int kPoints = 9;
        constexpr float kSpacing = 0.025f;
        const float shift = (sweeps++ % 2) * kSpacing * 0.5f;
        const float half = kSpacing * (kPoints - 1) * 0.5f;
        std::vector<Vector3> points;
        for (int row = 0; row < kPoints; ++row) {
            for (int i = 0; i < kPoints; ++i) {
                const int column = row % 2 == 0 ? i : kPoints - 1 - i;
                points.push_back({centre.x - half + kSpacing * static_cast<float>(column) + shift,
                                  centre.y - half + kSpacing * static_cast<float>(row) + shift, depth});
            }
        }
        return points;
    }

    int sweeps = 0;
    Engine::ObjectId stepId;
    ToolSteering steering;
};

}  // namespace

void AddWashingPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<DressCutPlaybook>());
    player.AddPlaybook(std::make_unique<SoapPreparePlaybook>());
    player.AddPlaybook(std::make_unique<SoapingPlaybook>());
    player.AddPlaybook(std::make_unique<RinsingPlaybook>());
    player.AddPlaybook(std::make_unique<SoapFacePlaybook>());
    player.AddPlaybook(std::make_unique<WipeFacePlaybook>());
}

}  // namespace Glimmora
