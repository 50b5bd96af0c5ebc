/*
 * Keeps the wanted index and check mark state, so other code can ask about both without looking at
 * the images.
 */
#include "core/Indicator.h"

namespace Glimmora {

void Indicator::AssignSpriteList(const std::vector<Engine::Ref<Engine::Sprite>>& sprites) { spriteList = sprites; }

void Indicator::ShowSprite(int index) {
    // Stored even without a picture: with 3 sprites, index 3 keeps the old image but CheckIndex(3)
    // is true.
    indicatorIndex = index;
    auto* image = imgComponent.Get();
    if (image && index >= 0 && index < static_cast<int>(spriteList.size()))
        image->sprite = spriteList[static_cast<size_t>(index)];
}

bool Indicator::CheckIndex(int index) const { return index == indicatorIndex; }

void Indicator::ActivateCheckmark() {
    if (activatedCheckmark) return;
    activatedCheckmark = true;
    if (auto* mark = checkmarkObj.Get()) mark->SetActive(true);
}

bool Indicator::CheckIndicatorState() const { return activatedCheckmark; }

}  // namespace Glimmora
