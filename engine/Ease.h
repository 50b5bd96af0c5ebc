#pragma once
// Easing curves for tweens: pure functions from linear progress (0 at the start, 1 at the end) to eased progress.
// Every curve answers 0 at 0 and 1 at 1; back and elastic curves overshoot in between.
namespace Engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// Eased progress of `ease` at linear progress `t`; `t` is clamped to 0..1.
float EaseAt(Ease ease, float t);

}  // namespace Engine
