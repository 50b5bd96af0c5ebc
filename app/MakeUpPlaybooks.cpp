// Playbooks of the make-up steps, played through the input layer alone: pick an item from the step's row, then
// rub it on with strokes where the make-up still lacks (read from the layer's picture against the make-up's
// mask), until the step's own end holds; eyeballs are pressed into both sockets, fake eyelashes fitted by swipes
// to the right, and the combined step's phases ended with their own controls.
#include "app/Playbooks.h"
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
constexpr int kStrokeFrames = 8;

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

/// Where texture coordinate `uv` of `object`'s mesh shows on screen, when the camera sees that point itself.
std::optional<Vector2> ScreenPointOf(const Engine::GameObject& object, Vector2 uv) {
    const auto* filter = object.GetComponent<Engine::MeshFilter>();
    const Engine::Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!mesh || !camera) return std::nullopt;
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
        const Vector3 local = vertices[static_cast<size_t>(triangles[t])] * wa +
                              vertices[static_cast<size_t>(triangles[t + 1])] * wb +
                              vertices[static_cast<size_t>(triangles[t + 2])] * wc;
        const Vector3 world = object.GetTransform()->TransformPoint(local);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        if (screen.z <= 0.0f) return std::nullopt;
        const Vector2 point(screen.x, screen.y);
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(camera->ScreenPointToRay(point), hit) || hit.GetGameObject() != &object)
            return std::nullopt;
        return point;
    }
    return std::nullopt;
}

/// Share of the mask's texels that the layer's picture covers, and one it still lacks (chosen by turns).
struct Lack {
    float covered = 0.0f;
    std::optional<Vector2> uv;
};

Lack FindLack(const Engine::PaintableTexture* layer, MakeUpKind kind, int turn) {
    Lack lack;
    const Engine::Texture2D* picture = layer ? layer->Painting() : nullptr;
    const Engine::Texture2D* mask = Scenes::Care::MakeUpMask(kind);
    if (!picture || !mask || picture->Width() != mask->Width() || picture->Height() != mask->Height()) return lack;
    const auto& texels = picture->RawPixels();
    const auto& inside = mask->RawPixels();
    std::vector<size_t> missing;
    size_t total = 0;
    for (size_t i = 0; i < inside.size(); ++i) {
        if (inside[i].a < 128) continue;
        ++total;
        if (texels[i].a < 60) missing.push_back(i);
    }
    if (total == 0) return lack;
    lack.covered = 1.0f - static_cast<float>(missing.size()) / static_cast<float>(total);
    if (!missing.empty()) {
        const size_t i = missing[(static_cast<size_t>(turn) * 7919u) % missing.size()];
        const int w = picture->Width();
        lack.uv = Vector2((static_cast<float>(i % static_cast<size_t>(w)) + 0.5f) / static_cast<float>(w),
                          (static_cast<float>(i / static_cast<size_t>(w)) + 0.5f) / static_cast<float>(picture->Height()));
    }
    return lack;
}

/// One short stroke across a spot the make-up lacks; false when none can be reached.
bool StrokeAt(PlayerContext& context, const Engine::GameObject& head, Vector2 uv) {
    constexpr float kHalf = 0.012f;
    const auto from = ScreenPointOf(head, uv - Vector2(kHalf, 0.0f));
    const auto to = ScreenPointOf(head, uv + Vector2(kHalf, 0.0f));
    const auto middle = ScreenPointOf(head, uv);
    if (from && to) {
        context.Driver().Drag(*from, *to, kStrokeFrames, 1);
        return true;
    }
    if (middle) {
        context.Driver().Drag(*middle, *middle + Vector2(2.0f, 0.0f), 2, 1);
        return true;
    }
    return false;
}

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
        if (makeUp.completed || context.StepSeconds() < kSettleSeconds) return;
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
        const Lack lack = FindLack(makeUp.layer.Get(), KindOf(makeUp), turn++);
        if (head && lack.uv) StrokeAt(context, *head, *lack.uv);
    }

private:
    float tappedAt = -100.0f;
    int turn = 0;
};

/// Press the chosen eyeball into each socket.
bool PressSockets(PlayerContext& context, const Eyeball& eyeball) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return false;
    for (bool right : {true, false}) {
        if (right ? eyeball.rightEyeIn : eyeball.leftEyeIn) continue;
        const Engine::Transform* socket =
            eyeball.GetTransform()->Find(right ? "EyeSocketHitBox (Right)" : "EyeSocketHitBox (Left)");
        if (!socket) return false;
        const Vector3 screen = camera->WorldToScreenPoint(socket->Position());
        if (screen.z <= 0.0f) return false;
        const Vector2 at(screen.x, screen.y);
        context.Driver().Drag(at, at + Vector2(1.0f, 0.0f), 2, 2);
        return true;
    }
    return false;
}

class EyeBallPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const EyeBallOnly*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& eyes = static_cast<const EyeBallOnly&>(step);
        if (eyes.stop || context.StepSeconds() < kSettleSeconds) return;
        const Engine::GameObject* chooser = eyes.eyeball.Get();
        const Eyeball* script = chooser ? chooser->GetComponent<Eyeball>() : nullptr;
        if (!chooser || !chooser->ActiveInHierarchy() || !script) {
            if (context.StepSeconds() - tappedAt < 3.0f) return;
            if (const Engine::RectTransform* cell = FreeCell(eyes.selections.Get(), turn++)) {
                context.Driver().Click(*cell);
                tappedAt = context.StepSeconds();
            }
            return;
        }
        PressSockets(context, *script);
    }

private:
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
        const float w = Engine::Screen::Width();
        const float h = Engine::Screen::Height();
        context.Driver().Drag({w * 0.25f, h * 0.6f}, {w * 0.75f, h * 0.6f}, 30, 1);
    }

private:
    float tappedAt = -100.0f;
    int turn = 0;
};

/// Each phase in turn: pick an item, rub it in to most of its mask, then press the phase's own finish control.
class CombinedMakeUpPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const EyeShadow*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& makeUp = static_cast<const EyeShadow&>(step);
        if (makeUp.Id() != stepId) {
            stepId = makeUp.Id();
            chosenPhase = -1;
        }
        if (makeUp.coroutineRunning || context.StepSeconds() < kSettleSeconds) return;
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
            if (script && PressSockets(context, *script)) return;
            PressDone(context, *control);
            return;
        }
        // Lip paint 0 is taken up as the phase begins.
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
        const Lack lack = FindLack(LayerOf(makeUp, phase), KindOf(phase), turn++);
        const Engine::GameObject* head = makeUp.paintableDollHead.Get();
        if (lack.covered < kEnough && lack.uv && head && StrokeAt(context, *head, *lack.uv)) return;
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
};

}  // namespace

void AddMakeUpPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<SingleMakeUpPlaybook>());
    player.AddPlaybook(std::make_unique<EyeBallPlaybook>());
    player.AddPlaybook(std::make_unique<FakeEyelashPlaybook>());
    player.AddPlaybook(std::make_unique<CombinedMakeUpPlaybook>());
}

}  // namespace Glimmora
