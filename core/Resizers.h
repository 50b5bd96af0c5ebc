#pragma once
// Binds one blend shape of a cloth or hair mesh to a slider, authored inside the hair-combing and fake-eyelash
// step data; the step that owns the slider applies the weight.
#include "core/DataEnums.h"
#include "engine/Object.h"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Glimmora {

struct Resizers {
    Engine::Ref<Engine::SkinnedMeshRenderer> clotheMesh;  // the mesh whose shape moves
    int meshBlendShapeIndex = 0;
    DataEnums::BlendShapeDirection direction = DataEnums::BlendShapeDirection::Positive;
    float startAtSliderValue = 0.0f;
    float endAtSliderValue = 1.0f;

    /// The shape's weight (0 to 100) at this slider value: it moves between the two slider values and holds
    /// its end values outside them, in either order of the two; `Negative` runs from 100 down to 0.
    float BlendShapeWeight(float sliderValue) const;
};

}  // namespace Glimmora
