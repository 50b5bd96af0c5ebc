#pragma once
// The base of every visible UI widget (image, raw image, text): a colour on a RectTransform that pointer hits can
// land on. Headless, a graphic holds its state for the game and the tests; nothing is drawn.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace Engine {
class Canvas;
}

namespace Engine::UI {

class Graphic : public Component {
public:
    /// The tint of the picture or text.
    Color color = Color::White();
    /// Whether pointer hits land on it (and stop at it).
    bool raycastTarget = true;

    /// Its rectangle (null if the object was not created with a RectTransform).
    RectTransform* GetRectTransform() const;
    /// The canvas it draws on (nearest above), or null.
    Canvas* GetCanvas() const;
    /// The rectangle snapped to whole pixels on a pixel-perfect canvas.
    Rect GetPixelAdjustedRect() const;
    /// An alpha a widget applies over the colour (a toggle fades its check mark); a renderer multiplies it in.
    float RendererAlpha() const { return rendererAlpha; }
    void SetRendererAlpha(float value);
    /// Sizes the rectangle to the picture's own size, where the graphic has one.
    virtual void SetNativeSize() {}

    /// Whether a pointer at `screenPoint` hits it: active and enabled, a raycast target inside its rectangle,
    /// not cut off by a Mask above, and no canvas group above turns raycasts off.
    virtual bool Raycast(const Vector2& screenPoint) const;

private:
    float rendererAlpha = 1.0f;
};

}  // namespace Engine::UI
