// Playbooks of the painting steps, played through the input layer alone: body paint (choose a colour the player
// owns, then hold on the scene and drag the spray can row by row over the doll until the done control shows, then
// press it), face drawing (choose a design, confirm, colour over the face until the done control shows) and the
// horror ending a wrong design leads to (drag until the card shows, then press on).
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
#include "engine/Camera.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintableTexture.h"
#include "minigames/BodyPaint.h"
#include "minigames/DrawFace.h"
#include "modes/Ending_Halloween.h"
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


// Steps through a list of screen points with the finger down, at most kMaxStep pixels a frame: one stroke.
class Stroke {
public:
    void Start(std::vector<Engine::Vector2> points) {
        path = std::move(points);
        next = 0;
        down = false;
    }
    bool Done() const { return next >= path.size() && !down; }
    /// Queues this frame's part of the stroke.
    void Act(PlayerContext& context) {
        if (path.empty()) return;
        if (!down) {
            if (next >= path.size()) return;
            at = path[next];
            context.Driver().Press(at);
            down = true;
            return;
        }
        if (next >= path.size()) {
            context.Driver().Release(at);
            down = false;
            return;
        }
        Engine::Vector2 to = path[next] - at;
        const float length = std::sqrt(to.x * to.x + to.y * to.y);
        if (length <= kMaxStep) {
            at = path[next++];
        } else {
            at += to * (kMaxStep / length);
        }
        context.Driver().Move(at);
    }

private:
    static constexpr float kMaxStep = 30.0f;
    std::vector<Engine::Vector2> path;
    size_t next = 0;
    bool down = false;
    Engine::Vector2 at{0.0f, 0.0f};
};

// Chooses a design (the sweet one, and on every third face a scary one, as a player trying them out would),
// confirms, then colours the face in rows from the brow to the chin until the done control shows.
class DrawFacePlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const DrawFace*>(&step) != nullptr; }

    void Act(const Step& step, PlayerContext& context) override {
        const auto& face = static_cast<const DrawFace&>(step);
        if (face.Id() != stepId) {
            stepId = face.Id();
            ++facesDrawn;
            tappedAt = -100.0f;
        }
        if (context.StepSeconds() - tappedAt < 0.4f) return;
        const Engine::GameObject* list = face.groupSelectorUI.Get();
        if (list && list->ActiveInHierarchy()) {
            const int wanted = facesDrawn % 3 == 2 ? 0 : face.correctIndex;
            const Engine::Transform* choice = wanted < list->GetTransform()->ChildCount()
                                                  ? list->GetTransform()->GetChild(wanted)
                                                  : nullptr;
            const auto* confirm = face.confirmUIButton.Get();
            if (face.currentIndex != wanted && choice)
                context.Click(choice->GetGameObject()->GetComponent<Engine::UI::Button>());
            else if (confirm)
                context.Click(confirm->GetComponent<Engine::UI::Button>());
            tappedAt = context.StepSeconds();
            return;
        }
        const Engine::GameObject* pen = face.tool.Get();
        if (!pen || !pen->ActiveInHierarchy()) return;
        if (const auto* watcher = pen->GetComponent<PaintFillWatcher>()) {
            const Engine::GameObject* done = watcher->doneButton.Get();
            if (done && done->ActiveInHierarchy() && stroke.Done()) {
                context.Click(done->GetComponent<Engine::UI::Button>());
                tappedAt = context.StepSeconds();
                return;
            }
        }
        if (stroke.Done()) stroke.Start(FaceRows(face));
        stroke.Act(context);
    }

private:
    // Rows across the face on the screen, from the head's centre as the camera shows it.
    static std::vector<Engine::Vector2> FaceRows(const DrawFace& face) {
        std::vector<Engine::Vector2> points;
        const Engine::Camera* camera = Engine::Camera::Main();
        const Engine::PaintChangeCounter* counter = face.changeCounter.Get();
        if (!camera || !counter) return points;
        const Engine::PaintableTexture* layer = counter->paintableTexture.Get();
        if (!layer) return points;
        const Engine::Transform* head = layer->GetTransform();
        const Engine::Vector3 centre = head->TransformPoint({0.0f, kCentreUp, 0.0f});
        const Engine::Vector3 right = head->Right() * kHalfWidth;
        bool leftToRight = true;
        for (float y = kTop; y >= kBottom; y -= kRowSpacing) {
            const Engine::Vector3 row = centre + head->Up() * y;
            const Engine::Vector3 a = camera->WorldToScreenPoint(leftToRight ? row - right : row + right);
            const Engine::Vector3 b = camera->WorldToScreenPoint(leftToRight ? row + right : row - right);
            points.push_back({a.x, a.y});
            points.push_back({b.x, b.y});
            leftToRight = !leftToRight;
        }
        return points;
    }

    // In the head piece's own units (the head's centre, its face's half width, rows from brow to chin).
    static constexpr float kCentreUp = 0.13f;
    static constexpr float kHalfWidth = 0.085f;
    static constexpr float kTop = 0.08f;
    static constexpr float kBottom = -0.1f;
    static constexpr float kRowSpacing = 0.012f;

    Engine::ObjectId stepId;
    int facesDrawn = -1;
    float tappedAt = -100.0f;
    Stroke stroke;
};

// Drags back and forth on the scene until the closing card shows, then presses on.
class HalloweenEndingPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const Ending_Halloween*>(&step) != nullptr; }

    void Act(const Step& step, PlayerContext& context) override {
        const auto& ending = static_cast<const Ending_Halloween&>(step);
        if (const Engine::GameObject* card = ending.failUI.Get(); card && card->ActiveInHierarchy()) {
            if (const Engine::Transform* next = card->GetTransform()->Find("NextButton"))
                context.Click(next->GetGameObject()->GetComponent<Engine::UI::Button>());
            return;
        }
        if (!ending.playTime) return;
        const Engine::Vector2 from{Engine::Screen::Width() * 0.3f, Engine::Screen::Height() * 0.5f};
        context.Driver().Drag(from, from + Engine::Vector2(Engine::Screen::Width() * 0.4f, 0.0f), 40, 0);
    }
};

}  // namespace

void AddPaintPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<BodyPaintPlaybook>());
    player.AddPlaybook(std::make_unique<DrawFacePlaybook>());
    player.AddPlaybook(std::make_unique<HalloweenEndingPlaybook>());
}

}  // namespace Glimmora
