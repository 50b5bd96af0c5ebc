/*
 * Puts the picked design into both the change counter and the painting brush, and remembers its
 * index for the ending. The index is read when the player confirms: control passes from the
 * confirm handler through a check that both endings are set, then into a coroutine that marks one
 * ending as skipped and has the steps manager drop it.
 */
#include "minigames/DrawFace.h"

#include "core/StepsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PaintChangeCounter.h"
#include "engine/PaintSphere.h"
#include "engine/Texture2D.h"
#include "modes/Ending_Halloween.h"

#include <fmt/format.h>

namespace Glimmora {

void DrawFace::OnStepStart() { Step::OnStepStart(); }

void DrawFace::OnStepEnd() { Step::OnStepEnd(); }

// The index is stored only after the design is found, so a rejected choice leaves the counter, the
// brush and the coming ending on the previous design.
void DrawFace::ChangeMakeup(int32_t index) {
    Engine::Log::Info(fmt::format("Change makeup {}", index));
    Engine::Texture2D* design =
        index >= 0 && index < static_cast<int32_t>(makeups.size()) ? makeups[static_cast<size_t>(index)].Get() : nullptr;
    if (!design) {
        Engine::Log::Warning(fmt::format("DrawFace: no design {} in makeups", index));
        return;
    }
    if (Engine::PaintChangeCounter* counter = changeCounter.Get()) counter->SetReference(design);
    if (Engine::PaintSphere* brush = painterTool.Get()) brush->blendMode.texture = design;
    currentIndex = index;
}

void DrawFace::ShowTool() { Invoke([this] { ActivateTool(); }, 1.0f); }

void DrawFace::ActivateTool() {
    if (Engine::GameObject* shown = tool.Get()) shown->SetActive(true);
}

void DrawFace::OnConfirm() {
    if (Engine::GameObject* confirm = confirmUIButton.Get()) confirm->SetActive(false);
    if (Engine::GameObject* list = groupSelectorUI.Get()) list->SetActive(false);
    ActivateTool();
    CheckIfHorror();
}

void DrawFace::CheckIfHorror() {
    // Without both endings there is nothing to choose between: marking one skipped would leave the level with
    // no ending at all.
    if (!normalGameplayEnding || !halloweenEnding) {
        Engine::Log::Warning("DrawFace: the ending steps are not set; the level keeps its ending");
        return;
    }
    StartCoroutine(ChooseEnding());
}

Engine::Routine DrawFace::ChooseEnding() {
    // With the default correctIndex of 2, design 2 keeps the normal ending, design 0 gives sadako
    // and design 1 gives anabelle. If nothing was picked, currentIndex is still its initial 0.
    if (currentIndex == correctIndex) {
        halloweenEnding->skipStep = true;
        Engine::Log::Info("NORMAL GAMEPLAY");
    } else {
        Engine::Log::Info("HORROR!!!!");
        if (Ending_Halloween* horror = endHalloweenScript.Get())
            horror->endType = currentIndex == 0 ? Ending_Halloween::EndingHalloweenType::sadako
                                                : Ending_Halloween::EndingHalloweenType::anabelle;
        normalGameplayEnding->skipStep = true;
    }
    // The skip flag has to be set before this call, since it is what tells the manager which
    // ending to destroy.
    if (StepsManager* manager = stepsManager()) co_await manager->DestroySkippedSteps();
}

}  // namespace Glimmora
