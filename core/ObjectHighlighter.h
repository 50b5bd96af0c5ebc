#pragma once
// Makes objects glow by pulsing a material value between 0 and 1.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

#include <string>
#include <vector>

namespace Glimmora {

class ObjectHighlighter : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    std::string referenceName = "HighlightLerp";  // the material value pulsed
    float frequency = 10.0f;                      // of the pulse, in radians per second; 0 or less stops it
    bool autoGetRenderersComponentOnStart = false; // collect the renderers on this object at creation

    void Awake() override;
    void LateUpdate() override;

    /// Starts pulsing.
    void StartGlowing();
    /// Writes 0 and stops pulsing.
    void StopGlowing();
    /// Writes 0.
    void ResetLerp();

private:
    void Write(float value);
};

}  // namespace Glimmora
