#pragma once
// The hair dye step: the level's hair-dye model is chosen by the step loader.
#include "core/Step.h"
#include "engine/GameObject.h"
#include "engine/MaterialAsset.h"

namespace Glimmora {

class SelectColorStyle : public Step {
public:
    Engine::Ref<Engine::MaterialAsset> defaultHairColorMat;  // the hair's colour before dyeing
    Engine::Ref<Engine::GameObject> hairModel;               // set by the step loader

    /// Material 0 of the hair model's renderer becomes a new copy of `defaultHairColorMat`.
    void SetDefaultColor();
};

}  // namespace Glimmora
