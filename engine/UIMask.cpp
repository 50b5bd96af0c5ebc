/*
 * Tests points against the mask's rectangle; without a rectangle every point counts as inside.
 */
#include "engine/UIMask.h"

#include "engine/RectTransform.h"

namespace Engine::UI {

bool Mask::IsInside(const Vector2& screenPoint) const {
    auto* rect = RectTransform::Of(GetTransform());
    return !rect || rect->ContainsScreenPoint(screenPoint);
}

}  // namespace Engine::UI
