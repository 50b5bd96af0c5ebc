/*
 * Each choice restarts a delayed coroutine that copies the chosen option's sprite onto the preview
 * image and sets the check mark.
 */
#include "doll/PreviewSelection.h"

#include "core/Shown.h"
#include "engine/Animator.h"
#include "engine/UIImage.h"

namespace Glimmora {

void PreviewSelection::OnSelection(int32_t index) {
    if (GetGameObject()->ActiveSelf()) {
        if (Engine::Animator* panel = animator.Get()) panel->SetTrigger("trigger");
    } else {
        GetGameObject()->SetActive(true);
    }
    // Without the stop, two quick choices would both write the preview.
    StopAllCoroutines();
    StartCoroutine(DelayedPreview(index));
}

Engine::Routine PreviewSelection::DelayedPreview(int32_t index) {
    co_await Engine::WaitSeconds(delay);
    // An index outside icons, such as 3 with three icons, keeps the old sprite but still sets the
    // check mark.
    const bool known = index >= 0 && index < static_cast<int32_t>(icons.size());
    Engine::UI::Image* shown = preview.Get();
    const Engine::UI::Image* icon = known ? icons[static_cast<size_t>(index)].Get() : nullptr;
    if (shown && icon) shown->sprite = icon->sprite;
    Show(checkIcon, index == correctIndex);
}

}  // namespace Glimmora
