/*
 * Chooses the sprite an image shows and works out the rectangle it covers. SetNativeSize and
 * DrawnRect both ask ActiveSprite, so an override's size counts while it is set.
 */
#include "engine/UIImage.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

Sprite* Image::ActiveSprite() const {
    if (Sprite* shown = overrideSprite.Get()) return shown;
    return sprite.Get();
}

void Image::SetFillAmount(float value) { fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    Sprite* shown = ActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (!shown || !rect) return;
    // Once the anchors meet, the size delta is the whole size; between stretched anchors it would
    // be added to their span.
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(shown->size);
}

Rect Image::DrawnRect() const {
    RectTransform* rectTransform = GetRectTransform();
    if (!rectTransform) return {};
    Rect rect = rectTransform->GetRect();
    Sprite* shown = ActiveSprite();
    if (!preserveAspect || !shown || shown->size.x <= 0.0f || shown->size.y <= 0.0f || rect.width <= 0.0f ||
        rect.height <= 0.0f)
        return rect;
    float spriteRatio = shown->size.x / shown->size.y;
    float rectRatio = rect.width / rect.height;
    Vector2 pivot = rectTransform->Pivot();
    // A 200x100 sprite in a 100x100 rectangle gets height 100 / 2 = 50. The spare 50 is split by
    // the pivot, so a pivot of 0.5 raises y by 25.
    if (spriteRatio > rectRatio) {
        float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

}  // namespace Engine::UI
