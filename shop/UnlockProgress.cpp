/*
 * Fills the progress bar once, at start, from the range in the container that covers the current
 * level, and switches its own object off when there is none.
 */
#include "shop/UnlockProgress.h"

#include "core/DataContainer.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"

#include <fmt/format.h>

#include <cmath>

namespace Glimmora {

void UnlockProgress::Start() {
    if (const DataContainer* container = DataContainer::instance.Get()) itemUnlocks = container->itemUnlocks;
    const bool fantasy = DataContainer::CurrentLevelIsFantasy();
    const int32_t level = DataContainer::CurrentLevelNumber();
    showUnlock = false;
    for (const UnlockParams& range : itemUnlocks) {
        // Fantasy levels match no range, so the bar is hidden on them.
        if (fantasy || !range.Covers(level)) continue;
        showUnlock = true;
        if (Engine::UI::Image* image = unlockImage.Get()) image->sprite = range.GetToBeUnlockedSprite();
        if (Engine::UI::Text* name = unlockItemNameText.Get()) name->SetText(range.GetTypeName());
        percentage = range.PercentBefore(level);
        temp = range.GetUnlockedSprite();
        if (Engine::UI::Slider* slider = unlockSlider.Get()) slider->SetValue(percentage / 100.0f);
        // The text is cut, not rounded: 66.7 shows as 66%, while the slider stands at 0.667.
        if (Engine::UI::Text* text = unlockPercentageText.Get())
            text->SetText(fmt::format("{}%", static_cast<int>(std::trunc(percentage))));
    }
    if (!showUnlock) GetGameObject()->SetActive(false);
}

}  // namespace Glimmora
