// Playbooks of the limb repairs: drag the way the shown guide slider runs, from a point off the interface, one
// small move a frame, until the slider is done; the step turns the bone back and moves on by itself.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "app/ToolSteering.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/Screen.h"
#include "minigames/FixingBodyPart_DragPoint.h"
#include "minigames/FixingBodyPart_Rotate.h"

#include <memory>
#include <optional>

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

}  // namespace

void AddLimbsPlaybooks(ScriptedPlayer& player) { player.AddPlaybook(std::make_unique<LimbRepairPlaybook>()); }

}  // namespace Glimmora
