#pragma once
// A sprite on a UI rectangle, optionally filled part way (progress bars fill from 0 to 1).
#include "engine/Sprite.h"
#include "engine/UIGraphic.h"

namespace Engine::UI {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    /// The picture.
    Ref<Sprite> sprite;
    /// Shown instead of `sprite` while set (a selectable's sprite swap sets it).
    Ref<Sprite> overrideSprite;
    /// How a filled image grows with FillAmount (a renderer reads these).
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    /// The sprite shown: the override when set, else `sprite`.
    Sprite* ActiveSprite() const;
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);
    /// The rectangle's size becomes the sprite's size in pixels.
    void SetNativeSize() override;
    /// The part of the rectangle the picture covers (centred and shrunk to its proportions with preserveAspect).
    Rect DrawnRect() const;

private:
    float fillAmount = 1.0f;
};

}  // namespace Engine::UI
