#pragma once
// Scene-wide drawing settings of the current runtime: ambient light and fog.
#include "engine/Math.h"
#include "engine/Runtime.h"

namespace Engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings : public EngineService {
public:
    explicit RenderSettings(Runtime&) {}
    /// The settings of the current runtime.
    static RenderSettings& Current() { return Runtime::Current().Service<RenderSettings>(); }

    Color ambientLight{0.35f, 0.35f, 0.35f, 1.0f};
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float fogDensity = 0.01f;

    /// How much of a surface at `distance` from the camera shows through the fog: 1 clear, 0 all fog.
    float FogVisibility(float distance) const;
};

}  // namespace Engine
