#pragma once
// Clips the widgets below its object to its rectangle: a scroll view's viewport hides (and stops hits on) cells
// scrolled out of view.
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine::UI {

class Mask : public Component {
public:
    /// Whether the masking graphic itself is shown.
    bool showMaskGraphic = true;

    /// Whether a screen point lies inside the mask's rectangle.
    bool IsInside(const Vector2& screenPoint) const;
};

}  // namespace Engine::UI
