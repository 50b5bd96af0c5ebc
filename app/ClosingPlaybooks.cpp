// Playbooks of a main level's closing steps: posing (drag along each slider the way it points) and the doll box
// (tap a box, swipe it down over the doll, tap to close the lid), played through the input layer alone.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "doll/SelectorInfo.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/UIToggle.h"
#include "minigames/Box.h"
#include "minigames/DollBox.h"
#include "modes/NewPosing.h"

#include <memory>
#include <vector>

namespace Glimmora {

namespace {

// Drag along the slider shown, from its start past its end, one small move a frame: the slider grows while the
// finger moves its way.
class PosingPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const NewPosing*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& posing = static_cast<const NewPosing&>(step);
        const Engine::GameObject* shown = posing.sliderComponents.Get();
        const Engine::RectTransform* start = posing.sliderParent.Get();
        const Engine::RectTransform* end = posing.endPoint.Get();
        if (!posing.IsWaitingForDrag() || !shown || !shown->ActiveInHierarchy() || !start || !end) return;
        const Engine::Vector2 from = start->ScreenCenter();
        const Engine::Vector2 along = end->ScreenCenter() - from;
        if (glm::length(along) < 1.0f) return;
        context.Driver().Drag(from, from + glm::normalize(along) * kDragPixels, kDragFrames, 2);
    }

private:
    static constexpr float kDragPixels = 420.0f;
    static constexpr int kDragFrames = 75;
};

// Choose a box that is not locked (a different one each level, as a player trying them out would), swipe it down
// once it has arrived, then tap to close its lid; the step takes the picture by itself.
class DollBoxPlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const DollBox*>(&step) != nullptr; }
    void Act(const Step& step, PlayerContext& context) override {
        const auto& box = static_cast<const DollBox&>(step);
        if (box.Id() != boxId) {
            boxId = box.Id();
            tappedAt = -100.0f;
            ++levelsPlayed;
        }
        const Box* lid = box.boxScript.Get();
        if (!box.activated) {
            if (context.StepSeconds() - tappedAt < kChoiceSeconds) return;  // an interstitial may be showing
            if (const Engine::RectTransform* cell = FreeCell(box)) {
                context.Driver().Click(*cell);
                tappedAt = context.StepSeconds();
            }
            return;
        }
        if (!box.pullIn) {
            context.Driver().Drag(SwipeStart(), SwipeStart() - Engine::Vector2(0.0f, kSwipePixels), kSwipeFrames, 1);
            return;
        }
        if (box.phase3 && lid && !lid->closed && !lid->tweening && !box.closeLid) context.Driver().Click(SwipeStart());
    }

private:
    static constexpr float kChoiceSeconds = 6.0f;
    static constexpr float kSwipePixels = 420.0f;
    static constexpr int kSwipeFrames = 20;

    /// Above the box row, on the doll: where a finger starts the swipe and taps the lid shut.
    static Engine::Vector2 SwipeStart() {
        return {Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.72f};
    }

    /// A shown, usable box cell without a lock, taking turns over the free ones from level to level.
    const Engine::RectTransform* FreeCell(const DollBox& box) const {
        std::vector<const Engine::RectTransform*> free;
        for (int i = 0;; ++i) {
            const Engine::UI::Toggle* toggle = box.BoxToggle(i);
            if (!toggle) break;
            if (!toggle->IsActiveAndEnabled() || !toggle->IsInteractable()) continue;
            const auto* cell = toggle->GetGameObject()->GetComponent<SelectorInfo>();
            const Engine::GameObject* lock = cell ? cell->theLock.Get() : nullptr;
            if (lock && lock->ActiveInHierarchy()) continue;
            if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(toggle->GetTransform()))
                free.push_back(rect);
        }
        if (free.empty()) return nullptr;
        return free[static_cast<size_t>(levelsPlayed) % free.size()];
    }

    Engine::ObjectId boxId;
    float tappedAt = -100.0f;
    int levelsPlayed = -1;
};

}  // namespace

void AddClosingPlaybooks(ScriptedPlayer& player) {
    player.AddPlaybook(std::make_unique<PosingPlaybook>());
    player.AddPlaybook(std::make_unique<DollBoxPlaybook>());
}

}  // namespace Glimmora
