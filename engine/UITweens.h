#pragma once
// Tweens of UI elements: rectangles' anchored positions and sizes, canvas groups' alpha, graphics' colour and
// alpha (images, texts). Thin layers over Tweens::To with the element as target, so a destroyed element is
// never written.
#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {

class RectTransform;
class CanvasGroup;
namespace UI {
class Graphic;
}

class UITweens {
public:
    static Tween AnchorPos(RectTransform* target, const Vector2& to, float duration);
    static Tween AnchorPosX(RectTransform* target, float to, float duration);
    static Tween AnchorPosY(RectTransform* target, float to, float duration);
    static Tween SizeDelta(RectTransform* target, const Vector2& to, float duration);
    static Tween Fade(CanvasGroup* target, float to, float duration);
    static Tween Fade(UI::Graphic* target, float to, float duration);
    static Tween ColorTo(UI::Graphic* target, const Color& to, float duration);
};

}  // namespace Engine
