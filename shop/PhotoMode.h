#pragma once
// A photo step: at its start the doll takes the first of its poses; its button moves on.
#include "core/Step.h"
#include "engine/Material.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace Glimmora {

class PhotoMode : public Step {
public:
    std::vector<std::string> poseTriggerNames;
    std::vector<Engine::Ref<Engine::Material>> backdropMaterials;  // held for the scene
    Engine::Ref<Engine::Animator> modelAnim;

    void OnStepStart() override;
    void OnStepEnd() override;
    /// Its button: the next step.
    void NextStep();
};

}  // namespace Glimmora
