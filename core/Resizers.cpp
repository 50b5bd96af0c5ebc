#include "core/Resizers.h"

#include <algorithm>

namespace Glimmora {

float Resizers::BlendShapeWeight(float sliderValue) const {
    const float span = endAtSliderValue - startAtSliderValue;
    // An empty range switches the shape at its end value instead of dividing by zero; a reversed one (authored
    // to run the shape backwards along the slider) takes the same formula.
    float t = span != 0.0f ? (sliderValue - startAtSliderValue) / span
                           : (sliderValue >= endAtSliderValue ? 1.0f : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    float weight = 100.0f * t;
    return direction == DataEnums::BlendShapeDirection::Negative ? 100.0f - weight : weight;
}

}  // namespace Glimmora
