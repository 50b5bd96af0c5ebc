/*
 * Turns the scaler's settings and a screen size into one factor, working it out again only when
 * one of them changed. ComputeScaleFactor compares a snapshot of the inputs with the last one and
 * calls WorkOutScaleFactor when they differ.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    // Whatever WorkOutScaleFactor reads has to be in this snapshot, or a change to it would leave
    // an outdated factor in use.
    const Inputs inputs{uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight, screenSize};
    if (lastFactor == 0.0f || !(inputs == lastInputs)) {
        lastFactor = WorkOutScaleFactor(screenSize);
        lastInputs = inputs;
    }
    return lastFactor;
}

float CanvasScaler::WorkOutScaleFactor(const Vector2& screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Keeps the divisions and logarithms below off zero and negative sizes.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
        return 1.0f;
    float byWidth = screenSize.x / referenceResolution.x;
    float byHeight = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space treats doubling and halving alike.
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With byWidth 2, byHeight 0.5 and match 0.5 the logs 1 and -1 blend to 0, a factor of 1; a
    // plain average would give 1.25.
    float logScale = std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * match;
    return std::exp2(logScale);
}

}  // namespace Engine
