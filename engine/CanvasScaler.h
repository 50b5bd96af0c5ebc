#pragma once
// Scales a root canvas: a constant factor, or with the screen size against a reference resolution, so a layout
// authored for 1080x1920 fills any phone. The Canvas on the same object reads it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                       // ConstantPixelSize
    Vector2 referenceResolution{1080.0f, 1920.0f};  // ScaleWithScreenSize
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;                // 0 follows the width, 1 the height
    float referencePixelsPerUnit = 100.0f;

    /// Screen pixels per canvas unit for a screen of `screenSize` pixels; 1 for unusable settings.
    float ComputeScaleFactor(const Vector2& screenSize) const;

private:
    // Every canvas asks for its factor twice a frame, and the blend needs two logarithms and a power.
    struct Inputs {
        ScaleMode mode;
        float scaleFactor;
        Vector2 referenceResolution;
        ScreenMatchMode matchMode;
        float match;
        Vector2 screenSize;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    mutable Inputs lastInputs{};
    mutable float lastFactor = 0.0f;  // 0 until one was worked out
    float WorkOutScaleFactor(const Vector2& screenSize) const;
};

}  // namespace Engine
