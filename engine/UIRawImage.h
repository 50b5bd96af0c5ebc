#pragma once
// A texture on a UI rectangle (saved doll pictures, render targets).
#include "engine/Texture.h"
#include "engine/UIGraphic.h"

namespace Engine::UI {

class RawImage : public Graphic {
public:
    /// The picture.
    Ref<Texture> texture;
    /// The part of the texture shown, in normalized texture coordinates.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    /// The rectangle's size becomes the texture's size in pixels.
    void SetNativeSize() override;
};

}  // namespace Engine::UI
