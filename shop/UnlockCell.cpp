/*
 * Pushes a cell's pictures, texts and visibility into its UI references. The setters can be called
 * in any order, and those for images and texts do nothing to a widget whose reference is empty.
 */
#include "shop/UnlockCell.h"

#include "core/Shown.h"
#include "engine/GameObject.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

#include <fmt/format.h>

namespace Glimmora {

namespace {

}  // namespace

void UnlockCell::UpdateCellBG(Engine::Sprite* background) {
    if (Engine::UI::Image* image = cellBG.Get()) image->sprite = background;
}

void UnlockCell::UpdateSpriteHolder(Engine::Sprite* targetSprite, bool unlocked) {
    if (Engine::UI::Image* image = spriteHolder.Get()) {
        image->sprite = targetSprite;
        image->preserveAspect = true;
        image->color = unlocked ? unlockedColor : lockedColor;
    }
    // This sits outside the image check, so the day display follows the lock state even in a cell
    // without a picture.
    Show(dayDisplay, !unlocked);
}

void UnlockCell::UpdateDayText(int day) {
    if (Engine::UI::Text* text = dayText.Get()) text->SetText(fmt::format("Day {}", day));
}

void UnlockCell::SetSpriteHolderState(bool shown) {
    // Only the object's activity changes; the sprite and tint set earlier stay on the image.
    if (Engine::UI::Image* image = spriteHolder.Get()) image->GetGameObject()->SetActive(shown);
}

void UnlockCell::SetLightCycleState(bool shown) { Show(lightCycle, shown); }

void UnlockCell::SetBannerState(bool shown) { Show(banner, shown); }

void UnlockCell::UpdateBannerText(const std::string& text) {
    if (Engine::UI::Text* label = labelText.Get()) label->SetText(text);
}

}  // namespace Glimmora
