/*
 * Resizes its own rectangle, one axis per call, to the minimum or preferred size its layout
 * element reports.
 */
#include "engine/UIContentSizeFitter.h"

#include "engine/RectTransform.h"
#include "engine/UILayoutElement.h"

#include <cmath>

namespace Engine::UI {

void ContentSizeFitter::AppendSettings(std::vector<float>& out) const {
    out.insert(out.end(), {static_cast<float>(horizontalFit), static_cast<float>(verticalFit)});
}

void ContentSizeFitter::MeasureAlong(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* own = GetRectTransform();
    if (mode == FitMode::Unconstrained || !own) return;
    const LayoutElement::Sizes wants = LayoutElement::SizesOf(*own, axis);
    const float size = mode == FitMode::MinSize ? wants.min : wants.preferred;
    // Writes only when the size differs by more than 1e-4, so rounding noise does not cause a
    // write on each pass.
    if (std::fabs(own->GetRect().Size()[axis] - size) > 1e-4f)
        own->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace Engine::UI
