// Playbooks of the limb steps. A repair: drag the way the shown guide slider runs, from a point off the interface,
// one small move a frame, until the slider is done; the step turns the bone back and moves on by itself. A swap:
// hold on the limb until it comes off and let go, tap a new limb in the list, then steer it with the finger onto
// the socket's sensor until it is attached.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "app/ToolSteering.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/InputDriver.h"
#include "engine/Screen.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"
#include "minigames/LimbSwap.h"

#include <memory>
#include <optional>
#include <vector>

namespace Glimmora {

namespace {

/// The screen direction a slider takes its drags, or none while no flag is set.
std::optional<Engine::Vector2> WayOf(bool left, bool right, bool up, bool down) {
    if (right) return Engine::Vector2(1.0f, 0.0f);
    if (left) return Engine::Vector2(-1.0f, 0.0f);
    if (up) return Engine::Vector2(0.0f, 1.0f);
    if (down) return Engine::Vector2(0.0f, -1.0f);
    return std::nullopt;
}

class LimbRepairPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override {
        return dynamic_cast<const FixingBodyPart_DragPoint*>(&step) || dynamic_cast<const FixingBodyPart_Rotate*>(&step);
    }
    void Act(const Step& step, PlayerContext& context) override {
        std::optional<Engine::Vector2> way;
        if (const auto* limb = dynamic_cast<const FixingBodyPart_DragPoint*>(&step)) {
            if (!limb->IsWaitingForDrag() || !Shown(limb->sliderComponents.Get())) return;
            way = WayOf(limb->left, limb->right, limb->up, limb->down);
        } else if (const auto* bone = dynamic_cast<const FixingBodyPart_Rotate*>(&step)) {
            if (!bone->IsWaitingForDrag() || !Shown(bone->sliderComponents.Get())) return;
            way = WayOf(bone->left, bone->right, bone->up, bone->down);
        }
        if (!way) return;
        // Start on the side the drag comes from, so the whole move stays on screen.
        const Engine::Vector2 centre{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
        const std::optional<Engine::Vector2> from = ToolSteering::PointOffUI(centre - *way * (kDragPixels * 0.5f));
        if (!from) return;
        context.Driver().Drag(*from, *from + *way * kDragPixels, kDragFrames, 2);
    }

private:
    static constexpr float kDragPixels = 420.0f;
    static constexpr int kDragFrames = 75;  // over a second of dragging: more than any slider needs

    static bool Shown(const Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
};

class LimbSwapPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const LimbSwap*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& swap = static_cast<const LimbSwap&>(step);
        if (swap.Id() != swapId) {
            swapId = swap.Id();
            steering.Reset();
            ++swapsPlayed;
        }
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!camera || swap.endStep) {
            if (steering.Held()) steering.Release(context);
            return;
        }
        if (!swap.firstStage) {
            // One long hold on the limb; the ring keeps its fill, so a hold cut short is simply held again.
            const Engine::GameObject* socket = swap.rightArmParent.Get();
            const Engine::Vector3 at = SocketCentre(socket);
            const Engine::Vector3 onScreen = camera->WorldToScreenPoint(at);
            const float seconds = swap.progress > 0.0f ? 1.0f / swap.progress : 1.0f;
            const Engine::Vector2 from{onScreen.x, onScreen.y};
            context.Driver().Drag(from, from + Engine::Vector2(-60.0f, -60.0f), static_cast<int>(seconds * 60.0f) + 20, 2);
            return;
        }
        const Engine::GameObject* list = swap.UISelection.Get();
        if (!swap.delay || !list || !list->ActiveInHierarchy()) return;
        const Engine::GameObject* limb = swap.addedLimbs.Get();
        if (!limb) {
            ChooseLimb(*list, context);
            return;
        }
        const Engine::GameObject* sensor = swap.rightCollider.Get();
        if (!sensor) return;
        steering.SteerTo(context, *camera, *limb->GetTransform(), sensor->GetTransform()->Position());
    }

private:
    /// The middle of the socket's box in the world, where a press finds the limb.
    static Engine::Vector3 SocketCentre(const Engine::GameObject* socket) {
        if (!socket) return Engine::Vector3(0.0f);
        const auto* box = socket->GetComponent<Engine::BoxCollider>();
        return socket->GetTransform()->TransformPoint(box ? box->center : Engine::Vector3(0.0f));
    }

    /// Taps a usable button of the list, another one at each swap, as a player trying them out would.
    void ChooseLimb(const Engine::GameObject& list, PlayerContext& context) {
        std::vector<const Engine::UI::Button*> usable;
        for (const Engine::UI::Button* button : list.GetComponentsInChildren<Engine::UI::Button>(false))
            if (button->IsActiveAndEnabled() && button->IsInteractable()) usable.push_back(button);
        if (usable.empty()) return;
        context.Click(usable[static_cast<size_t>(swapsPlayed) % usable.size()]);
    }

    ToolSteering steering;
    Engine::ObjectId swapId;
    int swapsPlayed = -1;
};

}  // namespace

void AddLimbsPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<LimbRepairPlaybook>());
    player.AddPlaybook(std::make_unique<LimbSwapPlaybook>());
}

}  // namespace Glimmora
