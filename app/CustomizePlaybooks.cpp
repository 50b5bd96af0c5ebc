// Playbook of the clothing steps (hair, top, shoe, jewellery), played through the input layer alone: look over
// the item row as a player would (locks, prices, video labels), choose one cell, scroll the row until that cell
// stands whole inside it, tap it, see what became of it, then press the category bar's next button.
#include "app/Playbooks.h"
#include "app/ScriptedPlayer.h"
#include "doll/CellParts.h"
#include "doll/CustomizeStep.h"
#include "doll/MainSelection.h"
#include "doll/PopulateGroupUI.h"
#include "doll/SelectorInfo.h"
#include "engine/GameObject.h"
#include "engine/InputDriver.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/UIToggle.h"
#include "shop/ShopManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Glimmora {

namespace {

using Engine::GameObject;

/// What a cell shows a player.
struct CellLook {
    int index = 0;
    bool locked = false;
    bool video = false;   // its "Watch" label is up
    bool usable = false;  // it takes a tap (a video cell waiting for a video does not)
    std::optional<int> cost;
};

std::optional<int> ReadNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

CellLook Look(GameObject* cell, int index) {
    CellLook look;
    look.index = index;
    const GameObject* lock = CellParts::Lock(cell);
    look.locked = lock && lock->ActiveSelf();
    const auto* selector = cell->GetComponent<SelectorInfo>();
    const GameObject* label = selector ? selector->rvLabel.Get() : nullptr;
    look.video = look.locked && label && label->ActiveSelf();
    const auto* toggle = cell->GetComponent<Engine::UI::Toggle>();
    look.usable = toggle && toggle->IsActiveAndEnabled() && toggle->IsInteractable();
    const Engine::UI::Text* text = CellParts::CostText(cell);
    if (look.locked && !look.video && text && text->GetGameObject()->ActiveInHierarchy())
        look.cost = ReadNumber(text->GetText());
    return look;
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.x + inner.width <= outer.x + outer.width + 0.5f;
}

class CustomizePlaybook final : public StepPlaybook {
public:
    bool Handles(const Step& step) const override { return dynamic_cast<const CustomizeStep*>(&step) != nullptr; }

    void Act(const Step& step, PlayerContext& context) override {
        const auto& customize = static_cast<const CustomizeStep&>(step);
        // A step begun again (the previous button) gets a fresh grade: it is a new visit. The grades of a level
        // are kept until the level ends, and the next level's steps are new objects, so the pair tells visits apart.
        if (customize.gradeInfo.get() != visit || customize.Id() != visitedStep) {
            visit = customize.gradeInfo.get();
            visitedStep = customize.Id();
            phase = Phase::Choose;
            target = -1;
            waitUntil = 0.5f;  // the row builds and the bar slides in
            videoTried = false;
            failedNote.clear();
            ++visits;
        }
        if (context.StepSeconds() < waitUntil) return;
        switch (phase) {
            case Phase::Choose: Choose(customize, context); break;
            case Phase::Check: Check(customize, context); break;
            case Phase::Next: PressNext(context); break;
        }
    }

private:
    enum class Phase { Choose, Check, Next };
    static constexpr float kAfterTapSeconds = 2.5f;    // an interstitial after a free top opens and closes
    static constexpr float kAfterVideoSeconds = 5.0f;  // a rewarded video plays
    static constexpr int kScrollFrames = 20;

    static GameObject* Row(const CustomizeStep& step, GameObject*& viewport) {
        const GameObject* panel = step.customizeUI.Get();
        const auto* row = panel ? panel->GetComponent<PopulateGroupUI>() : nullptr;
        GameObject* cells = row ? row->modelGroupParent.Get() : nullptr;
        GameObject* view = row ? row->modelGroupSelector.Get() : nullptr;
        viewport = view ? CellParts::Child(view, 0) : nullptr;
        if (!cells || !viewport || !cells->ActiveInHierarchy() || cells->GetTransform()->ChildCount() == 0)
            return nullptr;
        return cells;
    }

    /// Buy what the balance pays (the cheapest such item), else watch a video that is offered, else wear another
    /// free item, taking turns over them from visit to visit.
    int PickTarget(const std::vector<CellLook>& cells, int current) const {
        const ShopManager* shop = ShopManager::instance.Get();
        const int balance = shop ? shop->Balance() : 0;
        const CellLook* cheapest = nullptr;
        std::vector<const CellLook*> free;
        const CellLook* video = nullptr;
        for (const CellLook& cell : cells) {
            if (cell.index == current) continue;
            if (!cell.locked) {
                if (cell.usable) free.push_back(&cell);
            } else if (cell.video) {
                if (!video && cell.usable) video = &cell;  // a greyed video cell has no video to show
            } else if (cell.cost && *cell.cost <= balance && cell.usable) {
                if (!cheapest || *cell.cost < *cheapest->cost) cheapest = &cell;
            }
        }
        if (cheapest) return cheapest->index;
        if (video && !videoTried) return video->index;
        if (!free.empty()) return free[static_cast<size_t>(visits) % free.size()]->index;
        return -1;
    }

    void Choose(const CustomizeStep& step, PlayerContext& context) {
        GameObject* viewport = nullptr;
        GameObject* cells = Row(step, viewport);
        if (!cells) return;
        std::vector<CellLook> looks;
        for (int i = 0; i < cells->GetTransform()->ChildCount(); ++i)
            looks.push_back(Look(cells->GetTransform()->GetChild(i)->GetGameObject(), i));
        if (target < 0 || target >= static_cast<int>(looks.size())) target = PickTarget(looks, step.ChosenIndex());
        if (target < 0) {
            phase = Phase::Next;
            return;
        }
        GameObject* cell = cells->GetTransform()->GetChild(target)->GetGameObject();
        const auto* cellRect = static_cast<const Engine::RectTransform*>(cell->GetTransform());
        const auto* viewRect = static_cast<const Engine::RectTransform*>(viewport->GetTransform());
        const Engine::Rect view = viewRect->ScreenRect();
        if (!Inside(cellRect->ScreenRect(), view)) {
            // Drag the row the way that brings the cell towards the middle, then look again.
            const Engine::Vector2 from = viewRect->ScreenCenter();
            const float shift = std::clamp(from.x - cellRect->ScreenCenter().x, -view.width * 0.4f, view.width * 0.4f);
            context.Driver().Drag(from, from + Engine::Vector2(shift, 0.0f), kScrollFrames, 2);
            waitUntil = context.StepSeconds() + 0.5f;
            return;
        }
        const CellLook& look = looks[static_cast<size_t>(target)];
        if (!look.usable) {
            target = -1;  // its video went away meanwhile: choose again
            return;
        }
        context.Driver().Click(*cellRect);
        tappedVideo = look.video;
        tappedCost = look.cost;
        if (look.video) videoTried = true;
        phase = Phase::Check;
        waitUntil = context.StepSeconds() + (look.video ? kAfterVideoSeconds : kAfterTapSeconds);
    }

    void Check(const CustomizeStep& step, PlayerContext& context) {
        if (step.ChosenIndex() == target && tappedCost) {
            context.Note(fmt::format("{}bought item {} for {}", failedNote, target + 1, *tappedCost));
        } else if (step.ChosenIndex() == target) {
            context.Note(fmt::format("{}wore item {}{}", failedNote, target + 1, tappedVideo ? " (video)" : ""));
        } else if (tappedVideo) {
            // The video did not reward her: she picks something she can have instead.
            failedNote = fmt::format("video for item {} not finished; ", target + 1);
            target = -1;
            phase = Phase::Choose;
            return;
        } else {
            context.Note(fmt::format("item {} stayed locked", target + 1));
        }
        phase = Phase::Next;
    }

    void PressNext(PlayerContext& context) {
        const MainSelection* bar = MainSelection::instance.Get();
        const Engine::UI::Image* next = bar ? bar->nextButtonImage.Get() : nullptr;
        if (next && context.Click(next->GetGameObject()->GetComponent<Engine::UI::Button>()))
            waitUntil = context.StepSeconds() + 1.0f;
    }

    const StepGrade* visit = nullptr;
    Engine::ObjectId visitedStep;
    Phase phase = Phase::Choose;
    int target = -1;
    float waitUntil = 0.0f;
    int visits = 0;
    bool videoTried = false;  // one video a visit: a player who saw it fail does not keep trying
    bool tappedVideo = false;
    std::optional<int> tappedCost;  // the price its cell showed
    std::string failedNote;          // a video that did not reward, told with what came after it
};

}  // namespace

void AddCustomizePlaybooks(ScriptedPlayer& player) { player.AddPlaybook(std::make_unique<CustomizePlaybook>()); }

}  // namespace Glimmora
