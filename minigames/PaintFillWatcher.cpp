/*
 * Polls the counter each frame, passes the progress to the step when it has changed, and shows the
 * done control once per enabling.
 */
#include "minigames/PaintFillWatcher.h"

#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/PaintChangeCounter.h"

#include <algorithm>

namespace Glimmora {

float PaintFillWatcher::Progress() const {
    Engine::PaintChangeCounter* watched = counter.Get();
    if (!watched || threshold <= 0.0f) return watched ? 1.0f : 0.0f;
    const float ratio = watched->Ratio();
    // With threshold 0.5 a ratio of 0.25 gives 0.5; towards the reference the same ratio means
    // 0.75 done, which clamps to 1.
    return std::clamp((towardsReference ? 1.0f - ratio : ratio) / threshold, 0.0f, 1.0f);
}

void PaintFillWatcher::OnEnable() {
    // -1 lies outside 0..1, so the first update after enabling reports even a progress of 0.
    reported = -1.0f;
    shown = false;
    if (Engine::GameObject* done = doneButton.Get()) done->SetActive(false);
}

void PaintFillWatcher::Update() {
    const float progress = Progress();
    if (progress != reported) {
        reported = progress;
        if (Step* owner = step.Get()) owner->UpdateProgress(progress);
    }
    if (shown || progress < 1.0f) return;
    shown = true;
    if (Engine::GameObject* done = doneButton.Get()) done->SetActive(true);
}

}  // namespace Glimmora
