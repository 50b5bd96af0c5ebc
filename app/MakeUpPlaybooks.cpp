// Playbooks of the make-up steps, played through the input layer alone: pick an item from the step's row, then
// rub it on with strokes where the make-up still lacks (read from the layer's picture against the make-up's
// mask), until the step's own end holds; eyeballs are pressed into both sockets, fake eyelashes fitted by swipes
// to the right, and the combined step's phases ended with their own controls.
#include "app/LackFinder.h"
#include "app/Playbooks.h"
#include "app/ToolSteering.h"
#include "app/ScriptedPlayer.h"
#include "doll/Eyeball.h"
#include "doll/SelectorInfo.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "engine/Physics.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIToggle.h"
#include "minigames/EyeBallOnly.h"
#include "minigames/EyeBrowOnly.h"
#include "minigames/EyeLashOnly.h"
#include "minigames/EyeShadow.h"
#include "minigames/EyeShadowOnly.h"
#include "minigames/FakeEyelash.h"
#include "minigames/LipPaintOnly.h"
#include "minigames/MoveRaycaster.h"
#include "scenes/DollMeshes.h"
#include "scenes/care/MakeUp.h"

#include <memory>
#include <optional>
#include <vector>

namespace Glimmora {

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Scenes::Care::MakeUpKind;

constexpr float kSettleSeconds = 1.0f;  // the step's camera blends in before the player aims

/// A shown, usable item cell without a lock under `row`, inside the screen; the n-th such cell by turns.
const Engine::RectTransform* FreeCell(const Engine::GameObject* row, int turn) {
    if (!row || !row->ActiveInHierarchy()) return nullptr;
    std::vector<const Engine::RectTransform*> free;
    for (const Engine::UI::Toggle* toggle : row->GetComponentsInChildren<Engine::UI::Toggle>()) {
        if (!toggle->IsActiveAndEnabled() || !toggle->IsInteractable()) continue;
        const auto* cell = toggle->GetGameObject()->GetComponent<SelectorInfo>();
        const Engine::GameObject* lock = cell ? cell->theLock.Get() : nullptr;
        if (lock && lock->ActiveInHierarchy()) continue;
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(toggle->GetTransform());
        if (!rect) continue;
        const Vector2 at = rect->ScreenCenter();
        if (at.x < 40.0f || at.x > Engine::Screen::Width() - 40.0f) continue;
        free.push_back(rect);
    }
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(turn) % free.size()];
}

/// Where on `object`'s mesh (in its own space) texture coordinate `uv` lies, if anywhere.
std::optional<Vector3> MeshPointOf(const Engine::GameObject& object, Vector2 uv) {
    const auto* filter = object.GetComponent<Engine::MeshFilter>();
    const Engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    if (!mesh) return std::nullopt;
    const std::vector<int> triangles = mesh->Triangles();
    const auto& uvs = mesh->Uv();
    const auto& vertices = mesh->Vertices();
    if (uvs.size() != vertices.size()) return std::nullopt;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector2 a = uvs[static_cast<size_t>(triangles[t])];
        const Vector2 b = uvs[static_cast<size_t>(triangles[t + 1])];
        const Vector2 c = uvs[static_cast<size_t>(triangles[t + 2])];
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-9f) continue;
        const float wb = ((uv.x - a.x) * (c.y - a.y) - (c.x - a.x) * (uv.y - a.y)) / area;
        const float wc = ((b.x - a.x) * (uv.y - a.y) - (uv.x - a.x) * (b.y - a.y)) / area;
        const float wa = 1.0f - wb - wc;
        if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
        return vertices[static_cast<size_t>(triangles[t])] * wa + vertices[static_cast<size_t>(triangles[t + 1])] * wb +
               vertices[static_cast<size_t>(triangles[t + 2])] * wc;
    }
    return std::nullopt;
}

/// Where a tool aiming along its forward axis must stand for its aim to meet `surface` (a world point): at the
/// tool's own depth along that axis.
Vector3 AimFrom(const Engine::Transform& tool, const Vector3& surface) {
    const Vector3 forward = tool.Forward();
    const float depth = glm::dot(surface - tool.Position(), forward);
    return surface - forward * depth;
}

/// What `layer`'s picture still lacks of `kind`'s make-up.
Lack FindLack(LackFinder& lacks, const Engine::PaintableTexture* layer, MakeUpKind kind, int turn) {
    return lacks.Find(layer ? layer->Painting() : nullptr, Scenes::Care::MakeUpMask(kind), turn);
}

/// Strokes a tool across spots the make-up lacks: a short sweep over the lacking spot, steered in a closed loop,
/// the finger kept down from one stroke to the next.
class Rubbing {
public:
    /// One frame's input toward covering `layer` of `kind` on `head` with `tool`; false when nothing is left that
    /// the tool can reach.
    bool Act(PlayerContext& context, const Engine::GameObject& tool, const Engine::GameObject& head,
             const Engine::PaintableTexture* layer, MakeUpKind kind) {
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return false;
        if (!steering.Stroking()) {
            const Lack lack = FindLack(lacks, layer, kind, turn++);
            covered = lack.covered;
            if (!lack.uv) return false;
            std::vector<Vector3> points;
            for (float du : {-0.012f, 0.0f, 0.012f}) {
                if (auto local = MeshPointOf(head, *lack.uv + Vector2(du, 0.0f)))
                    points.push_back(AimFrom(*tool.GetTransform(), head.GetTransform()->TransformPoint(*local)));
            }
            if (points.empty()) return false;
            steering.BeginStroke(std::move(points), 6.0f);
        }
        steering.Sweep(context, *camera, *tool.GetTransform(), 60);
        return true;
    }
    void Release(PlayerContext& context) {
        if (steering.Held()) steering.Release(context);
        steering.Reset();
    }
    float Covered() const { return covered; }
    ToolSteering steering;
    LackFinder lacks;

private:
    int turn = 0;
    float covered = 0.0f;
};

MakeUpKind KindOf(const MakeUpOnly& step) {
    switch (step.GetKind().customizeType) {
        case DataEnums::CustomizeTypes::EyeShadow: return MakeUpKind::EyeShadow;
        case DataEnums::CustomizeTypes::EyeBrow: return MakeUpKind::EyeBrow;
        case DataEnums::CustomizeTypes::LipPaint: return MakeUpKind::LipPaint;
        default: return MakeUpKind::EyeLash;
    }
}

/// Pick an item, then rub it in until the step completes it by itself.
class SingleMakeUpPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const MakeUpOnly*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& makeUp = static_cast<const MakeUpOnly&>(step);
        if (makeUp.Id() != stepId) {
            stepId = makeUp.Id();
            rubbing.Release(context);
            tappedAt = -100.0f;
        }
        if (makeUp.completed) {
            rubbing.Release(context);
            return;
        }
        if (context.StepSeconds() < kSettleSeconds) return;
        const Engine::GameObject* tool = makeUp.tool.Get();
        if (!tool || !tool->ActiveInHierarchy()) {
            if (context.StepSeconds() - tappedAt < 3.0f) return;  // an advertisement or the choice may be on its way
            if (const Engine::RectTransform* cell = FreeCell(makeUp.optionSelector.Get(), turn++)) {
                context.Driver().Click(*cell);
                tappedAt = context.StepSeconds();
            }
            return;
        }
        const Engine::GameObject* head = makeUp.paintPartOfHead.Get();
        if (head) rubbing.Act(context, *tool, *head, makeUp.layer.Get(), KindOf(makeUp));
    }

private:
    Engine::ObjectId stepId;
    Rubbing rubbing;
    float tappedAt = -100.0f;
    int turn = 0;
};

/// Carries the eyeball in hand over the next empty socket; false when both are filled or the tool is put away.
bool CarryToSocket(PlayerContext& context, ToolSteering& steering, const Eyeball& eyeball) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const MoveRaycaster* tool = eyeball.raycasterScript.Get();
    if (!camera || !tool || !tool->IsActiveAndEnabled()) return false;
    for (bool right : {true, false}) {
        if (right ? eyeball.rightEyeIn : eyeball.leftEyeIn) continue;
        const Engine::Transform* socket = eyeball.GetTransform()->Find(right ? Eyeball::kRightSocket : Eyeball::kLeftSocket);
        if (!socket) return false;
        steering.SteerTo(context, *camera, *tool->GetTransform(), AimFrom(*tool->GetTransform(), socket->Position()));
        return true;
    }
    return false;
}

class EyeBallPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const EyeBallOnly*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& eyes = static_cast<const EyeBallOnly&>(step);
        if (eyes.Id() != stepId) {
            stepId = eyes.Id();
            Let(context);
            tappedAt = -100.0f;
        }
        if (eyes.stop || context.StepSeconds() < kSettleSeconds) {
            Let(context);
            return;
        }
        const Engine::GameObject* chooser = eyes.eyeball.Get();
        const Eyeball* script = chooser ? chooser->GetComponent<Eyeball>() : nullptr;
        if (chooser && chooser->ActiveInHierarchy() && script && CarryToSocket(context, steering, *script)) return;
        // Nothing in hand (none chosen yet, or the last one dropped in): choose one.
        Let(context);
        if (context.StepSeconds() - tappedAt < 3.0f) return;
        if (const Engine::RectTransform* cell = FreeCell(eyes.selections.Get(), turn++)) {
            context.Driver().Click(*cell);
            tappedAt = context.StepSeconds();
        }
    }

private:
    void Let(PlayerContext& context) {
        if (steering.Held()) steering.Release(context);
        steering.Reset();
    }
    Engine::ObjectId stepId;
    ToolSteering steering;
    float tappedAt = -100.0f;
    int turn = 0;
};

/// Pick a pair, then swipe right across the face until every part is fitted.
class FakeEyelashPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const FakeEyelash*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& lashes = static_cast<const FakeEyelash&>(step);
        if (context.StepSeconds() < kSettleSeconds) return;
        if (!lashes.isActivated) {
            if (context.StepSeconds() - tappedAt < 3.0f) return;
            if (const Engine::RectTransform* cell = FreeCell(lashes.selectionListParent.Get(), turn++)) {
                context.Driver().Click(*cell);
                tappedAt = context.StepSeconds();
            }
            return;
        }
        const auto from = ToolSteering::PointOffUI({Engine::Screen::Width() * 0.3f, Engine::Screen::Height() * 0.6f});
        if (!from) return;
        context.Driver().Drag(*from, *from + Vector2(Engine::Screen::Width() * 0.4f, 0.0f), 30, 1);
    }

private:
    float tappedAt = -100.0f;
    int turn = 0;
};

/// Each phase in turn: pick an item, rub it in over most of its mask, then press the phase's own finish control.
class CombinedMakeUpPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const EyeShadow*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& makeUp = static_cast<const EyeShadow&>(step);
        if (makeUp.Id() != stepId) {
            stepId = makeUp.Id();
            chosenPhase = -1;
            rubbing.Release(context);
        }
        if (makeUp.coroutineRunning || context.StepSeconds() < kSettleSeconds) {
            rubbing.Release(context);
            return;
        }
        using Phase = EyeShadow::Phase;
        const Phase phase = makeUp.phase;
        const int phaseIndex = static_cast<int>(phase);
        const Engine::GameObject* control = ControlOf(makeUp, phase);
        if (!control || !control->ActiveInHierarchy()) return;
        if (phase == Phase::EyeBall) {
            const Engine::GameObject* chooser = makeUp.eyeball.Get();
            const Eyeball* script = chooser ? chooser->GetComponent<Eyeball>() : nullptr;
            if (chosenPhase != phaseIndex) {
                if (const auto* cell = FreeCell(control, turn++)) {
                    context.Driver().Click(*cell);
                    chosenPhase = phaseIndex;
                }
                return;
            }
            if (script && CarryToSocket(context, rubbing.steering, *script)) return;
            rubbing.Release(context);
            if (script && !(script->rightEyeIn && script->leftEyeIn)) {
                chosenPhase = -1;  // the eyeball dropped in: take another for the other eye
                return;
            }
            PressDone(context, *control);
            return;
        }
        // Lip paint 0 is taken up as its phase begins.
        if (chosenPhase != phaseIndex && phase != Phase::LipPaint) {
            if (phase == Phase::Blush) {
                if (const auto* cell = control->GetTransform()->Find("Blush 0")) {
                    context.Click(cell->GetGameObject()->GetComponent<Engine::UI::Button>());
                    chosenPhase = phaseIndex;
                }
                return;
            }
            if (const auto* cell = FreeCell(control, turn++)) {
                context.Driver().Click(*cell);
                chosenPhase = phaseIndex;
            }
            return;
        }
        chosenPhase = phaseIndex;
        const Engine::GameObject* tool = ToolOf(makeUp, phase);
        const Engine::GameObject* head = makeUp.paintableDollHead.Get();
        const Engine::PaintableTexture* layer = LayerOf(makeUp, phase);
        if (tool && head && tool->ActiveInHierarchy() && FindLack(rubbing.lacks, layer, KindOf(phase), 0).covered < kEnough &&
            rubbing.Act(context, *tool, *head, layer, KindOf(phase)))
            return;
        rubbing.Release(context);
        PressDone(context, *control);
    }

private:
    static constexpr float kEnough = 0.8f;

    static void PressDone(PlayerContext& context, const Engine::GameObject& control) {
        if (const Engine::Transform* done = control.GetTransform()->Find("Done"))
            context.Click(done->GetGameObject()->GetComponent<Engine::UI::Button>());
    }
    static const Engine::GameObject* ControlOf(const EyeShadow& s, EyeShadow::Phase phase) {
        switch (phase) {
            case EyeShadow::Phase::EyeShadow: return s.FinishEyeShadowO.Get();
            case EyeShadow::Phase::EyeLash: return s.FinishEyeLashO.Get();
            case EyeShadow::Phase::EyeBrow: return s.FinishEyeBrowO.Get();
            case EyeShadow::Phase::EyeBall: return s.FinishEyeBallO.Get();
            case EyeShadow::Phase::LipPaint: return s.FinishLipPaintO.Get();
            case EyeShadow::Phase::Blush: return s.FinishBlushO.Get();
            default: return nullptr;
        }
    }
    static const Engine::GameObject* ToolOf(const EyeShadow& s, EyeShadow::Phase phase) {
        switch (phase) {
            case EyeShadow::Phase::EyeShadow: return s.EyeShadowTool.Get();
            case EyeShadow::Phase::EyeLash: return s.EyeLashTool.Get();
            case EyeShadow::Phase::EyeBrow: return s.EyeBrowTool.Get();
            case EyeShadow::Phase::LipPaint: return s.lipPaintTool.Get();
            case EyeShadow::Phase::Blush: return s.blushTool.Get();
            default: return nullptr;
        }
    }
    static const Engine::PaintableTexture* LayerOf(const EyeShadow& s, EyeShadow::Phase phase) {
        switch (phase) {
            case EyeShadow::Phase::EyeShadow: return s.eyeShadowLayer.Get();
            case EyeShadow::Phase::EyeLash: return s.eyeLashLayer.Get();
            case EyeShadow::Phase::EyeBrow: return s.eyeBrowLayer.Get();
            case EyeShadow::Phase::LipPaint: return s.lipPaintLayer.Get();
            case EyeShadow::Phase::Blush: return s.blushLayer.Get();
            default: return nullptr;
        }
    }
    static MakeUpKind KindOf(EyeShadow::Phase phase) {
        switch (phase) {
            case EyeShadow::Phase::EyeLash: return MakeUpKind::EyeLash;
            case EyeShadow::Phase::EyeBrow: return MakeUpKind::EyeBrow;
            case EyeShadow::Phase::LipPaint: return MakeUpKind::LipPaint;
            case EyeShadow::Phase::Blush: return MakeUpKind::Blush;
            default: return MakeUpKind::EyeShadow;
        }
    }

    Engine::ObjectId stepId;
    int chosenPhase = -1;
    int turn = 0;
    Rubbing rubbing;
};

}  // namespace

void AddMakeUpPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<SingleMakeUpPlaybook>());
    player.AddPlaybook(std::make_unique<EyeBallPlaybook>());
    player.AddPlaybook(std::make_unique<FakeEyelashPlaybook>());
    player.AddPlaybook(std::make_unique<CombinedMakeUpPlaybook>());
}

}  // namespace Glimmora
