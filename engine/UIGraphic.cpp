/*
 * Answers where a graphic lies, which canvas it belongs to and whether a pointer lands on it. The
 * hit test starts with the graphic's own state and rectangle, then walks up its ancestors, and the
 * first check that fails ends it.
 */
#include "engine/UIGraphic.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/UIMask.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    GameObject* object = GetGameObject();
    return object ? object->GetComponentInParent<Canvas>(true) : nullptr;
}

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->PixelAdjustedRect() : Rect{};
}

void Graphic::SetRendererAlpha(float value) {
    // std::clamp would pass a NaN through, since comparisons with it are false, so NaN becomes 0
    // first.
    rendererAlpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!raycastTarget || !IsActiveAndEnabled() || IsMarkedForDestroy()) return false;
    RectTransform* rect = GetRectTransform();
    if (!rect || !rect->ContainsScreenPoint(screenPoint)) return false;
    // Starts at the graphic's own object, so an enabled Mask on that object cuts it off too.
    for (const Transform* t = rect; t; t = t->Parent()) {
        for (Mask* mask : t->GetGameObject()->GetComponents<Mask>())
            if (mask->IsActiveAndEnabled() && !mask->IsInside(screenPoint)) return false;
    }
    return CanvasGroup::AllowsRaycasts(GetGameObject());
}

}  // namespace Engine::UI
