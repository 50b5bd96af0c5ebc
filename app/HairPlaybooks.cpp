// Playbooks of the hair-care steps, played through the input layer alone: cutting (hold the clipper and bring
// it over each stray strand until the strand falls), combing (downward strokes until every part is smooth) and
// dyeing (a style, then per part a colour from the palette, the brush swept over the part, the finish button).
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "app/ToolSteering.h"
#include "doll/Hair.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "doll/PopulateGroupUI.h"
#include "engine/InputDriver.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "core/ItemList.h"
#include "core/DataContainer.h"
#include "core/StepsManager.h"
#include "doll/SelectorInfo.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIToggle.h"
#include "minigames/ColorHair.h"
#include "minigames/CombHair.h"
#include "minigames/SelectColorStyle.h"
#include "modes/ClientManager.h"
#include "minigames/HairCutting.h"
#include "minigames/MoveRaycaster.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

/// A button under the step's own UI, by its name.
const Engine::UI::Button* StepButton(const Step& step, const char* path) {
    const StepsManager* manager = StepsManager::instance.Get();
    const Engine::Transform* ui = manager ? manager->GetUI(&step) : nullptr;
    const Engine::Transform* found = ui ? ui->Find(path) : nullptr;
    return found ? found->GetGameObject()->GetComponent<Engine::UI::Button>() : nullptr;
}

// A different style each level, as a player trying them out would; then the confirm button.
class HairDyeStylePlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const SelectColorStyle*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        if (step.Id() != stepId) {
            stepId = step.Id();
            chosen = false;
            ++levelsPlayed;
        }
        if (context.StepSeconds() < kSettleSeconds) return;
        if (!chosen) {
            const std::string name = "Style " + std::to_string(levelsPlayed % 3);
            chosen = context.Click(StepButton(step, name.c_str()));
            return;
        }
        context.Click(StepButton(step, "ConfirmStyle"));
    }

private:
    Engine::ObjectId stepId;
    bool chosen = false;
    int levelsPlayed = -1;
};

// Per colouring step: the client's colour when she asked for one (else a free colour, another each step), then
// the brush held and swept in rows over the part's bounds until the sweep is done, then the finish button.
class ColorHairPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const ColorHair*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& dye = static_cast<const ColorHair&>(step);
        if (dye.Id() != stepId) {
            stepId = dye.Id();
            steering.Reset();
            phase = Phase::Colour;
            target = -1;
            waitUntil = 0.0f;
            ++stepsPlayed;
        }
        const Engine::Camera* camera = Engine::Camera::Main();
        const MoveRaycaster* brush = dye.raycasterScript.Get();
        if (context.StepSeconds() < kSettleSeconds || !camera || !brush) return;
        switch (phase) {
            case Phase::Colour:
                ChooseColour(dye, context);
                return;
            case Phase::Taken:
                // A bought or video colour is the brush's once the shop or the video is done with it.
                if (dye.currentColorIndex == target || context.StepSeconds() >= waitUntil) phase = Phase::Sweep;
                return;
            case Phase::Sweep: {
                if (!steering.Stroking()) steering.BeginStroke(SweepPoints(*brush), kTolerancePixels);
                if (steering.Sweep(context, *camera, *brush->GetTransform())) {
                    steering.Release(context);
                    phase = Phase::Finish;
                }
                return;
            }
            case Phase::Finish:
                context.Click(FinishButton(dye));
                return;
        }
    }

private:
    enum class Phase { Colour, Taken, Sweep, Finish };
    static constexpr float kTolerancePixels = 14.0f;
    static constexpr float kRowStep = 0.045f;  // world units between the sweep's rows: under the brush's width
    static constexpr int kPointsPerRow = 7;
    static constexpr int kScrollFrames = 20;
    static constexpr float kWishPatienceSeconds = 8.0f;  // how long she waits for the wished colour to be offered
    static constexpr float kTakeSeconds = 5.0f;          // a rewarded video plays

    /// Scrolls the palette until the chosen colour's cell stands whole in view, then taps it; a cell shown unusable
    /// (a video cell while no video is ready) is waited for a while, then another colour is taken.
    void ChooseColour(const ColorHair& dye, PlayerContext& context) {
        if (context.StepSeconds() < waitUntil) return;
        const Engine::GameObject* palette = dye.parentUI.Get();
        const auto* populate = palette ? palette->GetComponent<PopulateGroupUI>() : nullptr;
        const Engine::GameObject* cells = populate ? populate->modelGroupParent.Get() : nullptr;
        const Engine::GameObject* view = populate ? populate->modelGroupSelector.Get() : nullptr;
        const Engine::Transform* viewport = view && view->GetTransform()->ChildCount() > 0
                                                ? view->GetTransform()->GetChild(0)
                                                : nullptr;
        const auto* viewRect = viewport ? dynamic_cast<const Engine::RectTransform*>(viewport) : nullptr;
        if (!cells || !viewRect || !cells->ActiveInHierarchy()) return;
        if (target < 0) target = ColourIndex(dye, *cells->GetTransform(), context.StepSeconds() < kWishPatienceSeconds);
        if (target < 0 || target >= cells->GetTransform()->ChildCount()) {
            phase = Phase::Sweep;  // nothing to choose: the brush keeps the first colour
            return;
        }
        const Engine::GameObject* cell = cells->GetTransform()->GetChild(target)->GetGameObject();
        const auto* cellRect = dynamic_cast<const Engine::RectTransform*>(cell->GetTransform());
        if (!cellRect) return;
        const Engine::Rect shown = viewRect->ScreenRect();
        const Engine::Rect at = cellRect->ScreenRect();
        if (at.x < shown.x - 0.5f || at.x + at.width > shown.x + shown.width + 0.5f) {
            // Drag the row the way that brings the cell towards the middle, then look again.
            const Engine::Vector2 from = viewRect->ScreenCenter();
            const float shift = std::clamp(from.x - cellRect->ScreenCenter().x, -shown.width * 0.4f, shown.width * 0.4f);
            context.Driver().Drag(from, from + Engine::Vector2(shift, 0.0f), kScrollFrames, 2);
            waitUntil = context.StepSeconds() + 0.5f;
            return;
        }
        if (!Usable(*cell)) {
            target = -1;  // looked at again next time: still awaited, or given up for a free colour
            waitUntil = context.StepSeconds() + 0.5f;
            return;
        }
        context.Driver().Click(*cellRect);
        phase = Phase::Taken;
        waitUntil = context.StepSeconds() + kTakeSeconds;
    }

    static bool Usable(const Engine::GameObject& cell) {
        const auto* toggle = cell.GetComponent<Engine::UI::Toggle>();
        return cell.ActiveInHierarchy() && toggle && toggle->Interactable();
    }

    /// The finish button sits on the step's palette, whatever the palette is named.
    static const Engine::UI::Button* FinishButton(const ColorHair& dye) {
        const Engine::GameObject* palette = dye.parentUI.Get();
        const Engine::Transform* done = palette ? palette->GetTransform()->Find("Done") : nullptr;
        return done ? done->GetGameObject()->GetComponent<Engine::UI::Button>() : nullptr;
    }

    /// Rows from the top of the part's bounds down, alternating in direction, in the brush plane.
    static std::vector<Engine::Vector3> SweepPoints(const MoveRaycaster& brush) {
        std::vector<Engine::Vector3> points;
        const Engine::Transform* plane = brush.GetTransform()->Parent();
        const Engine::Vector2 x = brush.ClampXAxis();
        const Engine::Vector2 y = brush.ClampYAxis();
        int row = 0;
        for (float height = y.y; height >= y.x - 1e-4f; height -= kRowStep, ++row) {
            for (int i = 0; i < kPointsPerRow; ++i) {
                const float k = static_cast<float>(i) / static_cast<float>(kPointsPerRow - 1);
                const float across = row % 2 == 0 ? x.x + (x.y - x.x) * k : x.y - (x.y - x.x) * k;
                const Engine::Vector3 local{across, height, 0.0f};
                points.push_back(plane ? plane->TransformPoint(local) : local);
            }
        }
        return points;
    }

    /// The client's ordered colour when she ordered one (while she still waits for it to be offered), else a free
    /// colour taking turns.
    int ColourIndex(const ColorHair& dye, const Engine::Transform& cells, bool awaitWish) const {
        std::vector<int> free;
        const int wanted = OrderedColour(dye);
        for (int i = 0; i < cells.ChildCount(); ++i) {
            const Engine::GameObject* cell = cells.GetChild(i)->GetGameObject();
            if (!cell->ActiveInHierarchy()) continue;
            if (i == wanted && (awaitWish || Usable(*cell))) return i;
            const auto* info = cell->GetComponent<SelectorInfo>();
            const Engine::GameObject* lock = info ? info->theLock.Get() : nullptr;
            if ((!lock || !lock->ActiveInHierarchy()) && Usable(*cell)) free.push_back(i);
        }
        if (free.empty()) return -1;
        return free[static_cast<size_t>(stepsPlayed) % free.size()];
    }

    /// The position of the colour the client asked for in the palette, or -1.
    static int OrderedColour(const ColorHair& dye) {
        const SelectColorStyle* style = dye.selectScript.Get();
        const ClientManager* clients = ClientManager::instance.Get();
        const DataContainer* container = DataContainer::instance.Get();
        const ItemList* pictures = container ? container->_itemSpriteData.Get() : nullptr;
        if (!style || !style->isGoal || !clients || !pictures) return -1;
        const auto& colours = pictures->hairDyeColorList;
        for (size_t i = 0; i < colours.size(); ++i)
            if (colours[i].Get() == clients->clientGoal.Get()) return static_cast<int>(i);
        return -1;
    }

    Engine::ObjectId stepId;
    ToolSteering steering;
    Phase phase = Phase::Colour;
    int target = -1;  // the palette cell being brought into view and tapped
    float waitUntil = 0.0f;
    int stepsPlayed = -1;
};

}  // namespace

void AddHairPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<CutHairPlaybook>());
    player.AddPlaybook(std::make_unique<CombHairPlaybook>());
    player.AddPlaybook(std::make_unique<HairDyeStylePlaybook>());
    player.AddPlaybook(std::make_unique<ColorHairPlaybook>());
}

}  // namespace Glimmora
