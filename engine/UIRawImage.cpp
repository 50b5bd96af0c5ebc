/*
 * Sizes the rectangle to the shown part of its texture; collapsing the anchors first makes size
 * delta the whole size.
 */
#include "engine/UIRawImage.h"

namespace Engine::UI {

void RawImage::SetNativeSize() {
    Texture* shown = texture.Get();
    RectTransform* rect = GetRectTransform();
    if (!shown || !rect) return;
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(shown->Width()) * uvRect.width, static_cast<float>(shown->Height()) * uvRect.height});
}

}  // namespace Engine::UI
