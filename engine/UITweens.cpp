/*
 * Builds each tween from a getter, a setter and an end value handed to Tweens::To. Where a class
 * has a matching pair of methods these are passed directly; single components and plain colour
 * fields go through lambdas that hold a Ref to the element.
 */
#include "engine/UITweens.h"

#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Tweens.h"
#include "engine/UIGraphic.h"

namespace Engine {

Tween UITweens::AnchorPos(RectTransform* target, const Vector2& to, float duration) {
    return Tweens::To(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween UITweens::AnchorPosX(RectTransform* target, float to, float duration) {
    Ref<RectTransform> ref(target);
    return Tweens::To(
        target, [ref] { return ref->AnchoredPosition().x; },
        [ref](float x) {
            // The other axis is read afresh at each step, so an AnchorPosX and an AnchorPosY tween
            // can run together on one rectangle without undoing each other.
            Vector2 p = ref->AnchoredPosition();
            ref->SetAnchoredPosition({x, p.y});
        },
        to, duration);
}

Tween UITweens::AnchorPosY(RectTransform* target, float to, float duration) {
    Ref<RectTransform> ref(target);
    return Tweens::To(
        target, [ref] { return ref->AnchoredPosition().y; },
        [ref](float y) {
            Vector2 p = ref->AnchoredPosition();
            ref->SetAnchoredPosition({p.x, y});
        },
        to, duration);
}

Tween UITweens::SizeDelta(RectTransform* target, const Vector2& to, float duration) {
    Ref<RectTransform> ref(target);
    return Tweens::To(
        target, [ref] { return ref->SizeDelta(); }, [ref](Vector2 v) { ref->SetSizeDelta(v); }, to, duration);
}

Tween UITweens::Fade(CanvasGroup* target, float to, float duration) {
    return Tweens::To(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween UITweens::Fade(UI::Graphic* target, float to, float duration) {
    Ref<UI::Graphic> ref(target);
    // Writes alpha alone and leaves red, green and blue to other code; ColorTo writes all four, so
    // both running on one graphic would compete for alpha.
    return Tweens::To(
        target, [ref] { return ref->color.a; }, [ref](float a) { ref->color.a = a; }, to, duration);
}

Tween UITweens::ColorTo(UI::Graphic* target, const Color& to, float duration) {
    Ref<UI::Graphic> ref(target);
    return Tweens::To(
        target, [ref] { return ref->color; }, [ref](Color c) { ref->color = c; }, to, duration);
}

}  // namespace Engine
