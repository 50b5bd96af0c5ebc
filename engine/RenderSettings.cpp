/*
 * Turns a distance into the visible share of a surface under the chosen fog mode.
 */
#include "engine/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float RenderSettings::FogVisibility(float distance) const {
    if (!fog) return 1.0f;
    float visible = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            // From 0 to 300, distance 75 gives 225 / 300 = 0.75. Without a positive span, fog
            // becomes a step at the end distance.
            visible = span > 0.0f ? (fogEndDistance - distance) / span : (distance < fogEndDistance ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential: visible = std::exp(-fogDensity * distance); break;
        case FogMode::ExponentialSquared: {
            float d = fogDensity * distance;
            visible = std::exp(-d * d);
            break;
        }
    }
    // Linear fog leaves the range outside its two distances.
    return std::clamp(visible, 0.0f, 1.0f);
}

}  // namespace Engine
