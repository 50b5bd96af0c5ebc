// Playbooks of the painting steps: body paint (choose a colour the player owns, then hold on the scene and drag
// the spray can row by row over the doll until the done control shows, then press it), played through the input
// layer alone.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "doll/PopulateGroupUI.h"
#include "doll/SelectorInfo.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "minigames/BodyPaint.h"
#include "minigames/PaintFillWatcher.h"
#include "minigames/SprayControl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Glimmora {

namespace {

// Steers the spray can in its local plane toward one point of a sweep at a time: each frame the finger moves by
// what the can still lacks, turned into pixels by the can's drag speed (at most kMaxStep pixels), so the can
// arrives whatever the frame time.
class BodyPaintPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const BodyPaint*>(&step) != nullptr; }

    void Act(const Step& step, PlayerContext& context) override {
        const auto& paint = static_cast<const BodyPaint&>(step);
        if (paint.Id() != stepId) Begin(paint);
        const SprayControl* can = paint.sprayScript.Get();
        if (!can || !can->IsActiveAndEnabled()) return;

        // Paints the whole doll once, then finishes as soon as the step lets it.
        const Engine::GameObject* done = DoneButton(paint);
        if (done && done->ActiveInHierarchy() && target >= sweep.size()) {
            if (held) {
                context.Driver().Release(finger);
                held = false;
                return;
            }
            context.Click(done->GetComponent<Engine::UI::Button>());
            return;
        }
        if (!colorChosen) {
            ChooseColor(paint, context);
            return;
        }
        if (!held) {
            finger = PressPoint();
            context.Driver().Press(finger);
            held = true;
            heldFrames = 0;
            return;
        }
        // A press that a passing cover took (a fade) did not reach the can: lift the finger and press again.
        if (!can->isActivated && ++heldFrames > kRetryFrames) {
            context.Driver().Release(finger);
            held = false;
            return;
        }
        Steer(*can, context);
    }

private:
    static constexpr float kMaxStep = 24.0f;     // pixels per frame
    static constexpr float kArrived = 0.02f;     // world units
    static constexpr float kRowSpacing = 0.09f;  // a little more than the brush's radius
    static constexpr int kFreeColors = 3;
    static constexpr int kRetryFrames = 3;

    void Begin(const BodyPaint& paint) {
        stepId = paint.Id();
        ++levelsPlayed;
        colorChosen = false;
        held = false;
        target = 0;
        sweep.clear();
        if (const SprayControl* can = paint.sprayScript.Get()) sweep = Sweep(*can);
    }

    // Rows across the can's whole range, top to bottom, alternating direction.
    static std::vector<Engine::Vector2> Sweep(const SprayControl& can) {
        std::vector<Engine::Vector2> points;
        bool leftToRight = true;
        for (float y = can.clampYAxis.y; y >= can.clampYAxis.x; y -= kRowSpacing) {
            points.push_back({leftToRight ? can.clampXAxis.x : can.clampXAxis.y, y});
            points.push_back({leftToRight ? can.clampXAxis.y : can.clampXAxis.x, y});
            leftToRight = !leftToRight;
        }
        return points;
    }

    static const Engine::GameObject* DoneButton(const BodyPaint& paint) {
        const auto* watcher = paint.GetGameObject()->GetComponent<PaintFillWatcher>();
        return watcher ? watcher->doneButton.Get() : nullptr;
    }

    // One of the free colours, a different one each level.
    void ChooseColor(const BodyPaint& paint, PlayerContext& context) {
        const int wanted = levelsPlayed % kFreeColors;
        if (paint.CurrentColorIndex() == wanted) {
            colorChosen = true;
            return;
        }
        const Engine::GameObject* ui = paint.bodyPaintUI.Get();
        const auto* row = ui ? ui->GetComponent<PopulateGroupUI>() : nullptr;
        const Engine::GameObject* cells = row ? row->modelGroupParent.Get() : nullptr;
        const Engine::Transform* cell =
            cells && wanted < cells->GetTransform()->ChildCount() ? cells->GetTransform()->GetChild(wanted) : nullptr;
        const auto* rect = cell ? dynamic_cast<const Engine::RectTransform*>(cell) : nullptr;
        if (!rect || !cell->GetGameObject()->ActiveInHierarchy()) {
            if (context.StepSeconds() > 3.0f) colorChosen = true;  // no row to choose from: paint in colour 0
            return;
        }
        if (context.StepSeconds() - tappedAt < 0.5f) return;
        context.Driver().Click(*rect);
        tappedAt = context.StepSeconds();
    }

    // Above the colour row, over the doll: the press must land on the scene, not on the UI.
    static Engine::Vector2 PressPoint() {
        return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.45f};
    }

    void Steer(const SprayControl& can, PlayerContext& context) {
        if (sweep.empty()) return;
        const Engine::Vector3 at = can.GetTransform()->LocalPosition();
        Engine::Vector2 goal = sweep[target % sweep.size()];
        if (std::abs(goal.x - at.x) < kArrived && std::abs(goal.y - at.y) < kArrived) {
            ++target;
            goal = sweep[target % sweep.size()];
        }
        const float perPixel = std::max(1e-4f, Engine::Time::DeltaTime() * can.dragSpeed);
        Engine::Vector2 move{(goal.x - at.x) / perPixel, (goal.y - at.y) / perPixel};
        if (can.invertHorizontal) move.x = -move.x;
        if (can.invertVertical) move.y = -move.y;
        const float length = std::sqrt(move.x * move.x + move.y * move.y);
        if (length > kMaxStep) move *= kMaxStep / length;
        finger += move;
        context.Driver().Move(finger);
    }

    Engine::ObjectId stepId;
    int levelsPlayed = -1;
    bool colorChosen = false;
    bool held = false;
    int heldFrames = 0;
    float tappedAt = -100.0f;
    Engine::Vector2 finger{0.0f, 0.0f};
    std::vector<Engine::Vector2> sweep;
    size_t target = 0;
};

}  // namespace

void AddPaintPlaybooks(ScriptedPlayer& player) { player.AddPlaybook(std::make_unique<BodyPaintPlaybook>()); }

}  // namespace Glimmora
